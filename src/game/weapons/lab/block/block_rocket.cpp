/*
 * Flies a rocket in two stages and blows it up on a live part. Init has to run once the rocket is
 * in place, as it measures the first target from there; PhysicsStep then steers to that point and
 * afterwards to the dummy. When the play ends, the rocket goes without a blast.
 */
#include "game/weapons/lab/block/block_rocket.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/core/geometry.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/weapon_type.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float RISE = 2, BLAST_RADIUS = 3, BLAST_SECONDS = 1.5f;

}  // namespace

REGISTER_COMPONENT(BlockRocket);

void BlockRocket::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_explotionPref, m_impulse, m_damage, m_rotationSpeed, m_speed);
}

void BlockRocket::Init() {
  const Vec2 up = -Normalized(Physics::Gravity());
  m_upPos = Position() + up * RISE;
  object().SetAngle(AngleOf(up));
}

void BlockRocket::PhysicsStep() {
  if (Game::state() != GameState::play || !Game::instance().GetRagdoll()) return object().Destroy();
  // One step covers this distance, so a nearer point could be overshot and the rocket might circle
  // it.
  if (m_upPos && Distance(Position(), *m_upPos) < m_speed * Time::STEP) m_upPos.reset();
  FollowPos(m_upPos.value_or(Game::instance().GetRagdollPos()));
}

void BlockRocket::FollowPos(Vec2 target) {
  // The turn is limited both ways: by default a target 30 degrees off turns it by 2, and one 1.5
  // degrees off by 1.5.
  object().Rotate(MoveTowards(0, AngleBetweenVector(object().Right(), target - Position()), m_rotationSpeed));
  Get<Body>().SetVelocity(object().Right() * m_speed);
}

void BlockRocket::OnTriggerEnter(Collider& other) {
  // It lasts to the end of the frame, and may touch more parts by then.
  if (LivePartOf(other) && !IsDoomed()) Boom();
}

void BlockRocket::Boom() {
  object().Destroy();
  SoundManager::PlayRocketExplosion(1);
  m_explotionPref.Instantiate(Position()).DestroyAfter(BLAST_SECONDS);
  if (Ragdoll* ragdoll = Game::instance().GetRagdoll()) {
    Functions::ExplotionDamageAndImpulse(*ragdoll, Position(), BLAST_RADIUS, m_impulse, m_damage, M_BLOCK, nullptr);
  }
}

}  // namespace zorvath
