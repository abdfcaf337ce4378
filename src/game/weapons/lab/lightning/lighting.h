#pragma once

#include <array>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite_image.h"

namespace zorvath {

// One jagged line of a bolt, with its branches and the clock of its strike. Points are in the bolt's frame.
struct LightingSegment {
  using Dots = std::vector<Vec2>;

  Dots m_currDots;
  std::vector<Dots> m_branches;
  // Seconds until its clock runs, and seconds left of the strike.
  float m_delayTime = 0, m_currTime = 0;

  bool ended() const { return m_currTime <= 0; }
  // Pulls the shape along its own axis until it ends at `end`.
  void StretchDots(Vec2 end);
};

// An electric arc between the children "A" and "B". Two lines take turns to strike, each time in a new shape, and fade.
// It is only a picture: whoever owns it does the damage. Extend weapons/lab/lightning/bolt.
class Lighting : public Drawable {
 public:
  static constexpr int DEFAULT_DIVISIONS = 8;

  // Whether strikes go on. Set in a template, the bolt strikes as soon as it is built.
  bool m_continue = false;
  // Brings the second line in sooner, so that the two read as one blow.
  bool singleStrike = false;

  // Reads the ends and builds lines of 2^(divisions - 1) pieces. Only the first call counts, and Start makes one.
  void Init(int divCountInSegment = DEFAULT_DIVISIONS);
  // Strikes for m_maxStopAfterTime from now, or for ever if m_infinite.
  void Continue();
  // The present strike still fades out.
  void Stop() { m_continue = false; }
  // Stops, and shows nothing from now on.
  void Clear();
  // Reads the ends again, for the next strike.
  void Regenerate();
  // Moves "B" to a point of the world, and strikes there.
  void StrikeAt(Vec2 target);
  // Makes the present strike follow "B".
  void Stretch();
  // Both lines are dark. The bolt is over when m_continue is clear as well.
  bool GetEnded() const;
  const std::array<LightingSegment, 2>& segments() const { return m_segments; }

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;
  void Draw(Batch& batch) const override;

 private:
  void Advance(LightingSegment& segment) const;
  void Generate(LightingSegment& segment) const;
  void GenerateDots(LightingSegment::Dots& dots, Vec2 from, Vec2 to, int depth) const;
  void AddDot(LightingSegment::Dots& dots, Vec2 from, Vec2 to, int depth) const;
  void DrawLine(Batch& batch, const LightingSegment::Dots& dots, float size, float alpha, bool tapers) const;

  // Lies across the halo.
  SpriteImage m_glow;
  // Seconds that one strike lasts.
  float m_waitTime = 1;
  float m_startDelay = 0, m_maxStopAfterTime = 0.7f;
  // Half the width, and how far each midpoint is thrown, as a share of its piece's length.
  float m_baseSize = 0.2f, m_offset = 0.1f;
  float m_branchSizeMultipler = 0.5f, m_branchColorMultipler = 0.5f;
  // The chance is in percent, for each point.
  int m_maxBranches = 10, m_branchChance = 3;
  bool m_infinite = false, m_inFatality = false;

  std::array<LightingSegment, 2> m_segments;
  Vec2 m_A{}, m_B{};
  int m_divideCount = 0;
  float m_stopAfterTime = 0;
  // The second is m_continue as the lines last saw it.
  bool m_inited = false, m_striking = false;
};

// The flash and the sparks where a bolt lands.
void SpawnLightningHit(Vec2 position);

}  // namespace zorvath
