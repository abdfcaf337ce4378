#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// The wind, which rises with the dummy's speed. It plays the loop of the sound source beside it.
class DesertSounds : public Component, public Single<DesertSounds> {
 public:
  void SetTargetWindVolume(float volume) { m_targetVolume = Clamp01(volume); }
  void SetActiveIdleWind(bool on);

  void Update() override;

 private:
  float m_targetVolume = 0;
  float m_currentVolumeWind = 0;
  bool m_idleWindPlay = false;
};

}  // namespace zorvath
