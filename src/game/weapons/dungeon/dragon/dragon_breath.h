#pragma once

#include "engine/scene/component.h"
#include "game/weapons/dungeon/dragon/dragon_type.h"

namespace zorvath {

class DragonMaterialChanger;
struct RayHit;

// The jet from a dragon's mouth, placed or held, along its object's x axis. While it is on it burns or freezes the
// creatures in its way, splashes where it meets a wall, and may leave patches there. Hurting the dummy, and the sound,
// are its owner's business. The templates are fire_breath and frost_breath.
class DragonBreath : public Component {
 public:
  // Fades the jet in or out.
  void ParticlesOn(bool on);
  // Off at once, splash and all.
  void Clear();
  bool particlesOn() const { return m_particlesOn; }
  DragonType type() const { return m_type; }

  bool m_leavesPatches = false;
  // Once its dragon has attacked, the jet is taken to reach a near wall sooner than a far one.
  bool m_needFindDelayTime = false;

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { Clear(); }

 private:
  void UpdateRay();
  bool HasReached(const RayHit& wall);
  void Splash(const RayHit& wall);
  void HideSplash();

  DragonType m_type = DragonType::FIRE;
  Ref<DragonMaterialChanger> m_breath;
  Template m_wallParticlePref, m_particleOnWall;
  // The crossing tracker. A breath without one crosses nothing.
  Template m_intersectionObjectPref;
  // Seconds until it reaches the far wall.
  float m_particleDelay = 1.4f;
  // Of each hit of a patch.
  float m_particleDamage = 10;

  Ref<DragonMaterialChanger> m_wallParticle;
  float m_currentParticleDelay = 0;
  bool m_particlesOn = false;
};

}  // namespace zorvath
