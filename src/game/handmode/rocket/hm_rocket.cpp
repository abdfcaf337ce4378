#include <array>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/core/pool_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/weapon_sound.h"
#include "game/handmode/box/hm_box.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/flight.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {

// Flies straight on, and explodes at a live part, a wall, or the end of its life.
class HM_Rocket : public Component {
 public:
  void Go(float damage) {
    m_damage = damage;
    m_lastPos = Position();
    Get<Body>().SetVelocity(object().Right() * m_speed);
    Get<Teleportable>().arrived.Subscribe(*this, [this](const Passage&) { m_teleported = true; });
    After(m_life, [this] { Boom(); });
  }

  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_speed, m_life, m_radius, m_damageImpulse); }

  // The way it really went since the last frame, through a teleport too.
  void Update() override { Achievement280::Progress(Distance(std::exchange(m_lastPos, Position()), Position())); }

  void OnTriggerEnter(Collider& other) override {
    const RagdollPart* part = LivePartOf(other);
    if (IsDoomed() || (!part && !IsWall(other))) return;
    if (part && !part->IsBoxPartType() && m_teleported) Achievement283::Progress();
    Boom();
  }

 private:
  void Boom() {
    DecalManager::instance().SpawnExplotionDecal(Position(), 1);
    Object& blast = PoolManager::instance().SpawnEffect(PoolId::rocketBulletExplosion, Position(), 0);
    if (Ragdoll* ragdoll = Game::instance().GetRagdoll()) {
      Functions::ExplotionDamageAndImpulse(*ragdoll, Position(), m_radius, m_damageImpulse, m_damage, ROCKET,
                                           &object());
      blast.SetLayerOfSubtree(ragdoll->isDead() ? "fatality" : "Default");
    }
    SoundManager::PlayRocketExplosion(1);
    object().Destroy();
  }

  float m_speed = 10, m_life = 6, m_radius = 4, m_damageImpulse = 0, m_damage = 0;
  Vec2 m_lastPos{};
  bool m_teleported = false;
};

// Two tubes that fire in turn. A tube is loaded again when its animation has ended.
class HM_RocketLauncher : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_rocketPref, m_tubes);
  }

 private:
  void Attack() override {
    if (!IsCanBeBought()) return;
    HM_BaseRangedWeapon::Attack();
    // A tube that is still loading lets the attack go by, unpaid.
    Animator& tube = *m_tubes.front();
    if (!tube.IsIn("loaded")) return;
    Buy();
    tube.Play("attack");
    Object& rocket = m_rocketPref.Instantiate(tube.Child("rocket_pos").Position(), object().Angle());
    rocket.Get<HM_Rocket>().Go(m_damage);
    HM_Box::AddEyeTarget(rocket);
    WeaponSound::PlayRocketLaunch(audioSource(), 0.9f);
    std::swap(m_tubes.front(), m_tubes.back());
  }

  Template m_rocketPref;
  // The next to fire comes first.
  std::array<Ref<Animator>, 2> m_tubes;
};

REGISTER_COMPONENT(HM_Rocket);
REGISTER_COMPONENT(HM_RocketLauncher);

}  // namespace zorvath
