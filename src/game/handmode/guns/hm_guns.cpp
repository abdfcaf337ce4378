// The held weapons that hit what they aim at, with nothing that flies.

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/sound/weapon_sound.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/sleeve.h"

namespace zorvath {

// Pays, and plays its animation "attack", whose events are DealDamage and the ejector's CreateSleeve.
class HM_Gun : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_muzzle, m_bloodScale, m_sleevePoint, m_sleeveLayer);
    DECLARE_ACTIONS(fields, &HM_Gun::DealDamage, &HM_Gun::EjectSleeve);
  }

  void Update() override {
    HM_BaseRangedWeapon::Update();
    // The delay to the next shot runs from the moment this one lands.
    if (m_inDelay && m_waitsForTheShot) m_currAttackDelay = 0;
  }

 protected:
  virtual void OnShot() = 0;

  // Whether the delay waits while the animation leads up to the shot.
  bool m_waitsForTheShot = false;

 private:
  void Attack() override {
    if (!IsCanBeBought()) return;
    Buy();
    m_inDelay = true;
    Get<Animator>().Play("attack");
  }

  void DealDamage() {
    m_inDelay = false;
    m_muzzle->Play();
    if (!m_target) return;
    OnShot();
    HM_BaseRangedWeapon::Attack();
    DecalManager::instance().SpawnAllBlood(m_target.get(), m_target->GetPosition(), m_aim, m_bloodScale);
    m_target->GetRagdoll().DealDamage(m_target->GetPartType(), m_damage, HandModeToPlacementWeaponId(m_type));
  }

  // Thrown up out of the port, and a random way backwards; it lies about for a few seconds.
  void EjectSleeve() {
    Sleeve& sleeve = Get<SleeveEjector>().CreateSleeve();
    sleeve.m_lifeTime = SLEEVE_LIFE;
    sleeve.Get<Body>().AddImpulse(m_sleevePoint->Matrix().Vector({Random::Range(-1, -0.2f), 0}));
    if (!m_sleeveLayer.empty()) sleeve.object().SetLayerOfSubtree(Layer(m_sleeveLayer));
  }

  static constexpr float SLEEVE_LIFE = 3;

  Ref<Particles> m_muzzle;
  Ref<Object> m_sleevePoint;
  // Empty for the casing's own.
  std::string m_sleeveLayer;
  float m_bloodScale = 0.5f;
  bool m_inDelay = false;
};

class HM_Minigun : public HM_Gun {
  void OnShot() override { WeaponSound::PlayMinigun(audioSource(), 1); }
};

class HM_Shotgun : public HM_Gun {
 public:
  HM_Shotgun() { m_waitsForTheShot = true; }

 private:
  void OnShot() override {
    WeaponSound::PlayShootgun(audioSource(), 0.9f);
    if (!m_target->IsBoxPartType()) Achievement234::Progress();
  }
};

REGISTER_COMPONENT(HM_Minigun);
REGISTER_COMPONENT(HM_Shotgun);

}  // namespace zorvath
