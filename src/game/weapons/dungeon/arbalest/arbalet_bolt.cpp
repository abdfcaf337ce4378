/*
 * Flies a bolt under physics, turning it along its velocity, until its first contact with a wall
 * or a ragdoll part. Both endings go through Stick, which strips the bolt of its physics and fixes
 * its tip; a wall then gets a crack, while a part becomes the bolt's parent and is hurt through
 * the arbalest.
 */
#include "game/weapons/dungeon/arbalest/arbalet_bolt.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/dungeon/arbalest/arbalet.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {
namespace {

constexpr float BLOOD_SCALE = 0.6f;
// The blow has moved the part by the time that it is reported, so the tip is drawn in this close to its middle.
constexpr float GRIP_RADIUS = 0.12f;

}  // namespace

REGISTER_COMPONENT(ArbaletBolt);

void ArbaletBolt::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_trail, m_crack, m_cracks); }

void ArbaletBolt::Init(mArbalet& arbalet, float force) {
  m_arbalet = arbalet;
  Get<Body>().AddForce(object().Right() * force);
}

void ArbaletBolt::PhysicsStep() {
  if (m_stuck) return;
  // At zero velocity there is no direction to take, so the last angle stays.
  if (const Vec2 velocity = Get<Body>().Velocity(); velocity != Vec2{}) object().SetAngle(AngleOf(velocity));
}

void ArbaletBolt::OnContactBegin(const Contact& contact) {
  if (m_stuck) return;
  // Whatever it touches, its streak is gone at once.
  m_trail->object().SetActive(false);
  if (contact.other.object().HasTag("walls")) {
    HitWall(contact.point);
  } else if (RagdollPart* part = PartOf(contact.other)) {
    HitPart(*part, contact.point);
  }
}

void ArbaletBolt::Stick(Vec2 tip) {
  // From here on PhysicsStep and OnContactBegin return at once; PhysicsStep would otherwise ask
  // for the Body that is removed below.
  m_stuck = true;
  for (Component* flight : std::array<Component*, 3>{&Get<Teleportable>(), &Get<Collider>(), &Get<Body>()}) {
    flight->SetEnabled(false);
    flight->Remove();
  }
  object().SetPosition(tip);
  Get<Animator>().Play("stuck");
}

void ArbaletBolt::HitWall(Vec2 point) {
  Stick(point);
  m_crack->SetImage(Random::Pick(m_cracks));
  m_crack->object().SetActive(true);
  SoundManager::PlaySoundWeapon(Get<SoundSource>(), WeaponSoundType::CROSSBOW_HIT_WALL);
  Achievement170::Progress();
}

void ArbaletBolt::HitPart(RagdollPart& part, Vec2 point) {
  // Read first, while the bolt still points along its flight; the blood is thrown this way after
  // the part has been hit.
  const Vec2 heading = object().Right();
  // A contact 0.3 from the part's middle puts the tip 0.12 from it, in the same direction; one at
  // 0.05 stays where it is.
  Stick(part.GetPosition() + ClampLength(point - part.GetPosition(), GRIP_RADIUS));
  object().SetParent(&part.object());
  // Without its arbalest the bolt deals no damage, but still sticks, bleeds and sounds.
  if (m_arbalet) m_arbalet->DeadDamage(part, object());
  DecalManager::instance().SpawnAllBlood(&part, Position(), heading, BLOOD_SCALE);
  SoundManager::PlaySoundWeapon(Get<SoundSource>(), WeaponSoundType::CROSSBOW_HIT_RAGDOLL);
  Achievement169::Progress();
}

}  // namespace zorvath
