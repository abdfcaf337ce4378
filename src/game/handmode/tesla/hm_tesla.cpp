#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/lightning/lighting.h"

namespace zorvath {

// Strikes every part in reach at once, for one price. With nothing in reach it only sparks, which is free.
class HM_Tesla : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_lightningPref, m_particles);
  }

  void OnCreate() override { Achievement292::SetDelay(m_attackDelay); }

 private:
  static constexpr int BOLT_DIVISIONS = 5;
  static constexpr float BOLT_LIFE = 0.6f;

  void Attack() override {
    if (!IsCanBeBought()) return;
    Ragdoll& ragdoll = m_target->GetRagdoll();
    RagdollParts inReach = ragdoll.GetPartsOfRagdoll(true);
    std::erase_if(inReach, [this](const Ref<RagdollPart>& part) {
      return !part || part->isDead() || Distance(part->GetPosition(), Position()) > m_attackRange;
    });
    m_particles->Play();
    SoundManager::PlayMTeslaAttack(audioSource(), inReach.empty() ? 0.4f : 0.7f);
    if (inReach.empty()) return;

    Buy();
    Get<Animator>().Play("go");
    SpawnLightningHit(Position());
    for (const Ref<RagdollPart>& part : inReach) {
      if (!part->isDead()) ragdoll.DealDamage(part->GetPartType(), m_damage, LIGHTNING);
      if (ragdoll.isDead()) return;
      Strike(*part);
    }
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
};

REGISTER_COMPONENT(HM_Tesla);

}  // namespace zorvath
