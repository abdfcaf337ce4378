/*
 * Turns the rail barrel's launcher by quarter turns and deals its rocket's blast. The direction is
 * kept as a count of quarter turns, and ShowDirection turns it into the angles of the base, the
 * rocket and the sign, so it must run after each change. The blast and the push are both centred
 * on the rocket's nose, not on the holder.
 */
#include "game/weapons/lab/barrel/barrel_holder.h"

#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/barrel/barrel.h"

namespace zorvath {
namespace {

constexpr int DIRECTIONS = 4;
constexpr Vec2 NOSE{1, 0};
constexpr float BLAST_RADIUS = 3;

}  // namespace

REGISTER_COMPONENT(BarrelHolder);

void BarrelHolder::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_rocket, m_base, m_sign, m_distributedImpulse);
}

int BarrelHolder::direction() const {
  // A value outside 0 to 3 counts as right, and a fraction is cut off: a stored 2.5 reads as 2.
  const bool known = m_rotationSpeed >= DIRECTION_RIGHT && m_rotationSpeed <= DIRECTION_DOWN;
  return known ? static_cast<int>(m_rotationSpeed) : DIRECTION_RIGHT;
}

void BarrelHolder::ChangeDirrection() {
  // From down, (3 + 1) % 4 gives 0, which is right again.
  m_rotationSpeed = static_cast<float>((direction() + 1) % DIRECTIONS);
  ShowDirection();
}

void BarrelHolder::ShowDirection() {
  const float angle = 90 * static_cast<float>(direction());
  m_base->SetLocalAngle(angle);
  m_rocket->object().SetLocalAngle(angle);
  // The warning reads upright on a barrel that stands or hangs, and the right way up on one that points left.
  m_sign->SetLocalAngle(-angle);
}

void BarrelHolder::ResetForBuildingMode() { m_rocket->BuildMode(); }

Vec2 BarrelHolder::NosePos() const { return m_rocket->object().ToWorld(NOSE); }

void BarrelHolder::Boom(RagdollPart* rider) {
  const bool inHand = m_rocket->isHandBarrel();
  SoundManager::PlayBarrelExplosion(1);
  DecalManager::instance().SpawnExplotionDecal(m_rocket->Position(), 1);
  if (Ragdoll* ragdoll = Game::instance().GetRagdoll()) {
    Functions::ExplotionDamageAndImpulse(*ragdoll, NosePos(), BLAST_RADIUS, m_impulse, m_damage, BARREL,
                                         inHand ? &object() : nullptr);
  }
  // A killing blast has already ended the play.
  if (rider && !inHand && Game::state() == GameState::play) Shot(*rider, 0, true);
}

void BarrelHolder::SetImpulse(RagdollPart& part) {
  // The push is equally strong at each distance; only its direction differs, along the line from
  // the nose to the part.
  for (const Ref<RagdollPart>& each : part.GetRagdoll().aliveParts()) {
    each->SetImpuls(Normalized(each->GetPosition() - NosePos()) * m_distributedImpulse);
  }
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), Normalized(part.GetPosition() - NosePos()));
}

}  // namespace zorvath
