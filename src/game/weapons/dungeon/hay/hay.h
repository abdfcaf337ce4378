#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "game/grid/base_weapon.h"
#include "game/gui/skins/skin.h"

namespace zorvath {

class Animator;
class Particles;
class PartSensor;
class Sprite;

// A haystack full of blades. It hurts the parts inside it by how fast they move, and falls apart when it is spent.
class Hay : public BaseWeapon {
 public:
  // For its finishing scene: the hay falls away, and the gargoyle under it breathes fire until building mode.
  void FatalityMode();

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;

  void AddPart(RagdollPart& part);
  void DealDamage();
  void CanPlayHit() { m_canPlayHitAnim = true; }
  void EnableFatalityParticles();

  Ref<PartSensor> m_sensor;
  Ref<Animator> m_anim, m_headAnim;
  // The straws that a hit throws up, and the gargoyle's flames.
  Ref<Particles> m_particles;
  Ref<Object> m_flames;
  // The stack's pieces and its blades, which show the worn skin's pictures in play: piece i its picture i, every blade
  // its last.
  std::vector<Ref<Sprite>> m_bloodsBase, m_bloodsSpikes;
  SkinPictures m_dungeonHayBase;
  Clip m_flameSFX;

  std::vector<Ref<RagdollPart>> m_parts;
  // Seconds until it may hurt again.
  float m_atkDelay = 0;
  float m_bloodLvl = 0;
  bool m_canPlayHitAnim = true;
};

}  // namespace zorvath
