// A part as a rigid body: its joints, its constraints and what it runs into.

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game_mode.h"
#include "game/core/sound/weapon_sound.h"
#include "game/grid/base_weapon.h"
#include "game/grid/wall_manager.h"
#include "game/grid/weapon_type.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/part_looks.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_achievements.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/bullet_stat.h"

namespace zorvath {
namespace {

// The flat part of a wall hit; Ragdoll::SlamDamage adds a part that grows with the square of the
// speed, or nothing.
constexpr float WALL_DAMAGE = 1.3f;
// Speeds of impact: from which a wall hurts, ice splinters, and the knock is at its loudest.
constexpr float WALL_DAMAGE_SPEED = 2.7f;
// Lower than the speed that hurts, so a frozen part that lands at 2.6 splinters without wall
// damage.
constexpr float ICE_SPARK_SPEED = 2.5f;
constexpr float LOUDEST_HIT_SPEED = 3;

// The floor's collider is told from the other walls by this offset alone. IsFloor compares it
// exactly, so a floor set to any other value would stop counting for m_onFloor.
constexpr float FLOOR_OFFSET_Y = -6.3f;

bool IsFloor(const Collider& wall) { return wall.Offset().y == FLOOR_OFFSET_Y; }

bool IsBuildingBlock(const Object& object) {
  const auto* weapon = object.TryGet<BaseWeapon>();
  return weapon && IsBlock(weapon->GetWeaponType());
}

}  // namespace

Vec2 RagdollPart::GetRandomPosOnPart() const {
  // Taken to both sides, 0.4 of the size spans 80% of it: a width of 1 gives offsets from -0.4 to
  // 0.4.
  const Vec2 reach = Get<Collider>().Bounds().Size() * 0.4f;
  return object().ToWorld({Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)});
}

void RagdollPart::SetImpuls(Vec2 impulse) { m_rigidbody->AddImpulse(impulse); }
void RagdollPart::SetGravityScale(float scale) { m_rigidbody->SetGravityScale(scale); }
void RagdollPart::SetDrag(float drag) { m_rigidbody->SetDrag(drag); }
void RagdollPart::ResetSpeed() { m_rigidbody->SetVelocity({}); }

void RagdollPart::FreezAll() { m_rigidbody->SetFrozen(Freeze::all); }
void RagdollPart::FreezPos() { m_rigidbody->SetFrozen(Freeze::position); }
void RagdollPart::FreezRotation() { m_rigidbody->SetFrozen(Freeze::rotation); }
void RagdollPart::FixX() { m_rigidbody->SetFrozen(Freeze::x); }
void RagdollPart::UnfreezPos() { m_rigidbody->SetFrozen(Freeze::none); }

void RagdollPart::UseJointLimits(bool use) {
  if (m_joint) m_joint->UseLimits(use);
}

void RagdollPart::DestroyJoint() {
  // The joint is switched off rather than removed, so RemoveNotBaseJoint still recognises it.
  if (m_baseJoint) m_baseJoint->SetEnabled(false);
  if (auto* weld = TryGet<FixedJoint>()) weld->SetEnabled(false);
}

void RagdollPart::RemoveNotBaseJoint() {
  for (Joint* joint : object().GetAll<Joint>()) {
    // With no base joint the test holds for each joint, so all of them go.
    if (m_baseJoint != joint) joint->Remove();
  }
}

void RagdollPart::HideSprite() { m_looks->SetVisible(false); }
void RagdollPart::ShowSprite() { m_looks->SetVisible(true); }

void RagdollPart::TeleportBalloon(Vec2 target) {
  balloonsLeaving.Fire();
  balloonsArriving.Fire(target);
}

void RagdollPart::OnContactBegin(const Contact& contact) {
  // A weapon that is stuck in the part shares its body, but its contacts are its own.
  if (!m_ragdoll || &contact.own.object() != &object()) return;

  Object& other = contact.other.object();
  // A block can carry the walls tag too, so this stands outside the chain below. It also runs
  // first, because HitWall makes its own attempt at a web and drops the result that the
  // achievement needs.
  if (GameMode::IsDungeonMode() && IsBuildingBlock(other)) {
    m_collisionWithBlock = true;
    if (!m_isDead && TryCreateWebOnWall(contact)) Achievement209::Complete();
  }

  if (other.HasTag("bullet")) {
    HitByBullet(other);
  } else if (other.HasTag("saw")) {
    if (!m_isDead) Achievement14::Stop();
    PlayHitSound(Length(contact.relativeVelocity));
  } else if (other.HasTag("walls")) {
    m_collisionWithWalls = true;
    if (IsLowerLimbType(m_type) && IsFloor(contact.other)) {
      m_onFloor = true;
      Tutorial::OnDummyLanded();
    }
    // The contact flags are kept for dead parts too; only what HitWall does needs a living one.
    if (!m_isDead) HitWall(contact);
  }
}

void RagdollPart::OnContactEnd(const Contact& contact) {
  // Unlike OnContactBegin, this does not ask for m_ragdoll: a box that has lost its dummy must
  // still clear its flags.
  if (&contact.own.object() != &object()) return;

  const Object& other = contact.other.object();
  if (other.HasTag("walls")) {
    m_collisionWithWalls = false;
    if (IsFloor(contact.other)) m_onFloor = false;
  }
  if (IsBuildingBlock(other)) m_collisionWithBlock = false;
}

void RagdollPart::HitByBullet(Object& bullet) {
  auto* stat = bullet.TryGet<BulletStat>();
  // The exchange spends the bullet on the first part it touches; a second contact finds it
  // inactive and does nothing.
  if (!stat || !std::exchange(stat->m_isActive, false)) return;
  SetImpuls(Normalized(GetPosition() - bullet.Position()) * stat->m_impulse);
  m_ragdoll->DealDamage(m_type, static_cast<float>(stat->m_damage), stat->m_type);
}

void RagdollPart::HitWall(const Contact& contact) {
  if (!IsBoxPartType()) m_ragdoll->m_inHookFlight = false;
  RagdollAchievements::OnWallTouched(*this);

  const float speed = Length(contact.relativeVelocity);
  if (speed > WALL_DAMAGE_SPEED) {
    Object& other = contact.other.object();
    Object& fakeWall = WallManager::fakeWall();
    // This one shared object is passed as the weapon for a plain wall, so it has to be moved to
    // the wall that was hit before DealDamage gets it.
    fakeWall.SetPosition(contact.other.Bounds().Centre());
    const float damage = WALL_DAMAGE + m_ragdoll->SlamDamage(speed);
    if (IsBuildingBlock(other)) {
      m_ragdoll->DealDamage(m_type, damage, BLOCK, &other);
    } else {
      m_ragdoll->DealDamage(m_type, damage, WALLS_WEAPONS, &fakeWall);
    }
    DecalManager::instance().SpawnAllBlood(this, GetPosition(), m_rigidbody->Velocity());
  }
  if (speed > ICE_SPARK_SPEED && IsFrozen()) m_ragdoll->CreateIceSpark(GetPosition());
  TryCreateWebOnWall(contact);
  PlayHitSound(speed);
}

void RagdollPart::PlayHitSound(float speed) const {
  // A box plays from its own child source, while the dummy's parts share one.
  SoundSource& source = IsBoxPartType() ? Child("audioSource").Get<SoundSource>() : m_ragdoll->audioSourceMain();
  // A speed of 1.5 gives 0.5, and from 3 up it stays at 1.
  WeaponSound::PlayRagdollHit(&source, IsFrozen(), std::min(speed / LOUDEST_HIT_SPEED, 1.f));
}

}  // namespace zorvath
