#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/lab/lightning/lighting.h"

namespace zorvath {

// Strikes every part in its zone at once, for one price. With nothing in reach it only sparks, which is free.
class HM_Tesla : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_lightningPref, m_particles);
  }

  void OnCreate() override { Achievement292::SetDelay(m_attackDelay); }

  // From the zone's trigger: a part of the dummy, alive or dead, is listed while it stays in it.
  void Stays(RagdollPart& part) {
    if (std::ranges::find(m_attackingBodies, &part, &Ref<RagdollPart>::get) == m_attackingBodies.end()) {
      m_attackingBodies.emplace_back(part);
    }
  }
  void Leaves(RagdollPart& part) { std::erase(m_attackingBodies, &part); }

 private:
  static constexpr int BOLT_DIVISIONS = 5;
  static constexpr float BOLT_LIFE = 0.6f, EMPTY_VOLUME = 0.4f, STRIKE_VOLUME = 0.7f;

  void Attack() override {
    if (!IsCanBeBought()) return;
    std::erase(m_attackingBodies, nullptr);
    if (m_attackingBodies.empty()) {
      m_particles->Play();
      SoundManager::PlayMTeslaAttack(audioSource(), EMPTY_VOLUME);
      return;
    }
    // A dead part is not hurt, but it is pushed and struck all the same; a kill ends the strikes.
    for (const Ref<RagdollPart>& part : RagdollParts(m_attackingBodies)) {
      Ragdoll& ragdoll = part->GetRagdoll();
      if (!part->isDead()) ragdoll.DealDamage(part->GetPartType(), m_damage, LIGHTNING);
      if (ragdoll.isDead()) break;
      Strike(*part);
    }
    Buy();
    Get<Animator>().Play("go");
    SpawnLightningHit(Position());
    SoundManager::PlayMTeslaAttack(audioSource(), STRIKE_VOLUME);
  }

  void Strike(RagdollPart& part) {
    part.SetImpuls(Normalized(part.GetPosition() - Position()) * m_damageImpulse);
    const Vec2 point = part.GetRandomPosOnPart();
    Object& bolt = m_lightningPref.Instantiate(&object());
    bolt.Child("B").SetPosition(point);
    auto& lightning = bolt.Get<Lighting>();
    lightning.singleStrike = true;
    lightning.Init(BOLT_DIVISIONS);
    lightning.Continue();
    bolt.DestroyAfter(BOLT_LIFE);
    if (part.CanBeElectrified()) SpawnLightningHit(point);
    part.Electrify();
  }

  Template m_lightningPref;
  Ref<Particles> m_particles;
  RagdollParts m_attackingBodies;
};

// On the coil's zone, a child with a circle trigger.
class HM_TeslaZone : public Component {
 public:
  void OnTriggerStay(Collider& other) override {
    if (RagdollPart* part = PartOf(other)) object().GetAbove<HM_Tesla>().Stays(*part);
  }
  void OnTriggerExit(Collider& other) override {
    if (RagdollPart* part = PartOf(other)) object().GetAbove<HM_Tesla>().Leaves(*part);
  }
};

REGISTER_COMPONENT(HM_Tesla);
REGISTER_COMPONENT(HM_TeslaZone);

}  // namespace zorvath
