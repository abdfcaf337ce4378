#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// The motes and the hum that fill the room while the dummy is weightless.
class ZeroGEffect : public Component, public Single<ZeroGEffect> {
 public:
  // Only the first of several starts anything, and one Stop ends them all.
  void Play();
  void Stop();
  // Takes away the motes that are still in the air.
  void Clear();
  bool IsPlaying() const { return m_playing; }

  // Every Stop is told, also one without a Play.
  Event<> started, stopped;

 private:
  bool m_playing = false;
};

// Gives a body its own gravity scale back when weightlessness ends. `m_isMonstro` counts it for the achievements.
class ZeroGAffected : public Component {
 public:
  void Declare(Fields& fields) override;
  void Start() override;

 private:
  void ZeroG() const;

  bool m_isMonstro = false;
};

}  // namespace zorvath
