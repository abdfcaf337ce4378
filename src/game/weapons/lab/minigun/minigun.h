#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Particles;
class Sprite;

// A stream of instant hits, each with its shell. The dungeon's crank gun also lights its lamps, rattles in one long
// loop, and glows hotter the longer it fires.
class MiniganFake : public BaseWeapon {
 public:
  void InitLevel(int level) override;
  void FatalityWaitMode() override;
  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void OnShot(RagdollPart& part, float distance) override;
  void StopAttaking() override;
  void ResetForBuildingMode() override;

  void SetLit(bool lit);
  void StartLoop();
  // Returns whether it was playing.
  bool StopLoop();

  // However many crank guns fire, one loop is heard.
  static inline Ref<MiniganFake> m_loopOwner;

  Ref<Animator> m_animator;
  Ref<Particles> m_muzzle;
  // What only one of the levels shows.
  std::vector<Ref<Object>> m_lvl1Objects, m_lvl2Objects;

  // -- The dungeon's

  Ref<Particles> m_shotParticles;
  std::vector<Ref<Object>> m_lightsObjects;
  Clip m_shotSFX, m_shotEndSFX;
  // One glow for each stage of heat, and the alpha at which each stage lets the next one rise.
  std::vector<Ref<Sprite>> m_heatingSprites;
  std::vector<float> m_heatingLevels;
  // The alpha that the first stage gains in a second.
  float m_heatingSpeed = 0.1f;
};

}  // namespace zorvath
