#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "engine/render/ribbon.h"

namespace zorvath {

class Hand;
class RagdollPart;

// One strand of the hand's magic: a straight line from its object to the target, along which small waves run.
class HandRay : public Ribbon {
 public:
  // `freshWaves` spreads waves over the whole length at the next Flow.
  void SetTarget(RagdollPart* target, bool freshWaves);
  // Once a frame: lays the line anew and moves the waves. Nothing happens without a target.
  void Flow(const Hand& hand, float alpha);
  void Reset();
  // The centre line, with x towards the target.
  const std::vector<Vec2>& points() const { return m_points; }

  void Declare(Fields& fields) override;
  void Draw(Batch& batch) const override;

 private:
  struct Wave {
    // The point that it is on, and its progress to the next.
    std::size_t index;
    float lerpOffset = 0;
    float maxHeight, height;
    // Points, and units, in a sixtieth of a second.
    float speed, verticalSpeed;
  };

  void LayLine(float length);
  void AddWave(std::size_t index);
  void StartWaveIfDue();
  void MoveWaves(const Hand& hand);
  void ShapeWave(Wave& wave, const Hand& hand) const;

  int m_smoothCount = 1;
  float m_segmentLength = 0.1f;
  Interval m_height{1, 1}, m_speed{1, 1}, m_timeToNextWave{1, 1};

  Ref<RagdollPart> m_target;
  float m_aim = 0, m_untilNextWave = 0;
  bool m_needPrespawn = false;
  std::vector<Vec2> m_points;
  std::vector<Wave> m_waves;
};

// A strand that sets out from somewhere else than the palm.
class HandSubRay : public HandRay {
 public:
  void NewStartPos(Vec2 localPoint) { object().SetLocalPosition(localPoint); }
};

}  // namespace zorvath
