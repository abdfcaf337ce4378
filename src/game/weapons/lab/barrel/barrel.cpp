/*
 * Carries the dummy from a grab through a flight to an explosion. A touch leads to Grab and, in
 * the lab, to StartEngine, whose animation ends in EndActivate and so in Go. Update then runs the
 * fuse and steers a hand barrel, while PhysicsStep weaves a lab barrel and looks ahead for walls.
 * Boom ends the flight and either resets the rocket for the next round or destroys the holder.
 * Release and SetInFlight may be called at any stage, as they do nothing harmful when there is no
 * rider or flight.
 */
#include "game/weapons/lab/barrel/barrel.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/achievements/hand_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/geometry.h"
#include "game/core/pool_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/lab/barrel/barrel_holder.h"
#include "game/weapons/lab/block/block.h"

namespace zorvath {
namespace {

// How far it weaves to either side.
constexpr float MAX_Y_OFFSET = 0.2f;
constexpr float WALL_DISTANCE = 0.75f;
// Three parallel rays, so that a wall ahead of either flank counts as well as one ahead of the
// nose.
constexpr float WALL_RAY_OFFSETS[] = {-0.5f, 0, 0.5f};
constexpr Vec2 FIRE_SENSOR_POS{-2.64f, 0};
constexpr float BURN_CLOCK = 1.5f;
constexpr float GRAB_VOLUME = 0.8f;
constexpr int FRONT_ORDERS = 30;
constexpr float STEERING_RATE = 60;
constexpr float BLAST_SECONDS = 1.5f;

}  // namespace

REGISTER_COMPONENT(Barrel);

void Barrel::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_speed, m_speedY, m_timeToBoom, m_angleSpeed, m_holder, m_rocketAnim, m_baseAnim, m_tail,
                 m_fireSensor);
  DECLARE_ACTIONS(fields, &Barrel::EndActivate);
}

void Barrel::OnCreate() {
  m_handBarrel = GameMode::IsHandMode();
  // A hand barrel's box stays off until Go enables it.
  Get<BoxCollider>().SetEnabled(!m_handBarrel);
  const auto burn = [](RagdollPart& part) { part.StartBurn(BURN_CLOCK); };
  m_fireSensor->entered.Subscribe(*this, burn);
  m_fireSensor->stayed.Subscribe(*this, burn);
}

void Barrel::OnDestroy() {
  // A barrel can be destroyed in mid-flight, and the count is shared by all barrels, so it has to
  // be taken off here.
  SetInFlight(false);
  Release();
}

// -- The rider

void Barrel::OnTriggerEnter(Collider& other) {
  RagdollPart* part = LivePartOf(other);
  if (!part || Game::state() != GameState::play || m_partOnRocket || IsDoomed()) return;
  // A black hole's pull would tear the dummy against the rocket's flight, as a hold would.
  const Ragdoll& ragdoll = part->GetRagdoll();
  if (ragdoll.isHanging() || ragdoll.m_inBlackhole || !m_holder->HaveAmmo()) return;
  Grab(*part);
  // A hand barrel is lit from outside, so a grab alone doesn't start it.
  if (!m_handBarrel) StartEngine();
}

void Barrel::Grab(RagdollPart& part) {
  m_partOnRocket = part;
  Get<HingeJoint>().Connect(&part.rigidbody());
  Get<HingeJoint>().SetEnabled(true);
  part.FreezRotation();

  Ragdoll& ragdoll = part.GetRagdoll();
  ragdoll.m_isOnRocket = true;
  ragdoll.m_rocket = object();
  // Target boxes ride along too, but the barrel isn't entered as a weapon holding the dummy for
  // them.
  if (!part.IsBoxPartType()) {
    if (m_handBarrel && !ragdoll.HaveCollisionWithWalls()) Achievement296::Progress();
    ragdoll.AddHoldingWeapon(*m_holder);
  }
  SoundManager::PlayHookAttach(GRAB_VOLUME);
}

void Barrel::Release() {
  Get<HingeJoint>().SetEnabled(false);
  const Ref<RagdollPart> part = std::exchange(m_partOnRocket, nullptr);
  if (part) part->UnfreezPos();

  // While the game shuts down, its instance may be gone before the barrel.
  Ragdoll* ragdoll = Game::TryInstance() ? Game::instance().GetRagdoll() : nullptr;
  if (!ragdoll) return;
  ragdoll->RemoveHoldingWeapon(*m_holder);
  // The dummy may be on another barrel by now, whose mark has to stay.
  if (ragdoll->m_rocket.get() != &object()) return;
  ragdoll->m_rocket = nullptr;
  ragdoll->m_isOnRocket = false;
}

// -- The flight

void Barrel::StartEngine() {
  // The fuse runs from here, so the start animation uses up some of its time.
  m_lit = true;
  m_rocketAnim->SetTrigger("start");
  m_tail->Play();
  SoundManager::PlaySoundWeapon(m_holder->audioSource(), WeaponSoundType::BARREL_ROCKET_FLY);
}

void Barrel::Go(bool enableFire) {
  if (Game::state() != GameState::play) return;
  SetInFlight(true);
  PutOnFront();
  if (enableFire) m_fireSensor->object().SetActive(true);
  // The line that Weave swings about starts here. After a teleport Go runs again, so the weaving
  // is measured from the exit; the fuse keeps its time.
  m_basePos = Position();
  Get<BoxCollider>().SetEnabled(true);
  // Facing right with the default speeds, a lab barrel leaves at 8 along the row and 0.5 upwards.
  Get<Body>().SetVelocity(object().Right() * m_speed + (m_handBarrel ? Vec2{} : FirstDrift() * m_speedY));
}

// A flight along a row first drifts up, and one along a column to the right, whichever way it goes.
Vec2 Barrel::FirstDrift() const {
  const Vec2 side = object().Up();
  // Flying left, Up points down, with a sum of -1, and is turned to point up. Flying upwards, it
  // points left and is turned to the right.
  return side.x + side.y < 0 ? -side : side;
}

void Barrel::LeaveTeleport(Vec2 direction) {
  object().SetAngle(AngleOf(direction));
  Go(false);
}

void Barrel::Update() {
  if (Game::state() == GameState::build || !m_lit) return;
  if (m_handBarrel && m_inFlight) SteerToPointer();
  m_currentTimeToBoom += Time::Delta();
  if (m_currentTimeToBoom >= m_timeToBoom) Boom(Blast::inMidAir, Position(), object().Angle());
}

void Barrel::SteerToPointer() {
  const Vec2 pointer = Camera::Main().ScreenToWorld(Input::instance().Pointer());
  const float wanted = AngleBetweenVector(object().Right(), pointer - Position());
  // The turn is capped for each frame: at a sixtieth of a second and the default speed, a pointer
  // 30 degrees off turns the nose by 8. The velocity is then set anew, as it doesn't follow the
  // angle by itself.
  object().SetAngle(object().Angle() + MoveTowards(0, wanted, m_angleSpeed * STEERING_RATE * Time::Delta()));
  Get<Body>().SetVelocity(object().Right() * m_speed);
}

void Barrel::PhysicsStep() {
  if (m_partOnRocket && m_partOnRocket->isDead()) Achievement49::Progress();
  if (!m_inFlight) return;
  // The sensor isn't under the rocket, so it has to be moved along by hand in each step.
  m_fireSensor->object().SetPose(object().ToWorld(FIRE_SENSOR_POS), object().Angle());
  if (!m_handBarrel) Weave();
  CheckCollisionWithWall();
}

void Barrel::Weave() {
  // The signed distance from the line of flight. At 0.25 the sideways speed is set against Up, and
  // it stays so until the offset passes -0.2. Between the limits the velocity is left alone.
  const float offset = Dot(Position() - m_basePos, object().Up());
  if (std::abs(offset) <= MAX_Y_OFFSET) return;
  Get<Body>().SetVelocity(object().Right() * m_speed - object().Up() * (Sign(offset) * m_speedY));
}

void Barrel::CheckCollisionWithWall() {
  for (const float offset : WALL_RAY_OFFSETS) {
    for (const RayHit& hit : Physics::RaycastAll(object().ToWorld({0, offset}), object().Right(), WALL_DISTANCE)) {
      const Object& wall = hit.collider->object();
      if (!wall.HasTag("walls")) continue;
      // The first hit tagged "walls" ends the whole check: a lab block lets the barrel fly on, and
      // anything else blows it up. Returning also keeps the other rays from setting off a second
      // explosion.
      if (!Block::IsLabBlock(wall)) Boom(Blast::onWall, hit.point, AngleOf(-hit.normal));
      return;
    }
  }
}

// -- The end

void Barrel::Boom(Blast blast, Vec2 position, float facing) {
  // Kept before Release clears the member, as the holder still needs to know who was riding.
  RagdollPart* rider = m_partOnRocket.get();
  m_lit = false;
  SetInFlight(false);
  Release();
  if (m_handBarrel) Achievement277::Reset();
  m_holder->Boom(rider);

  const PoolId pool = blast == Blast::onWall ? PoolId::rocketBig180 : PoolId::rocketBig360;
  const Ragdoll* ragdoll = Game::instance().GetRagdoll();
  // On a floor the normal points up, so facing is -90 and the explosion stands at 0.
  Object& explosion = PoolManager::instance().Spawn(pool, position, facing + 90, BLAST_SECONDS);
  explosion.SetLayerOfSubtree(ragdoll && ragdoll->isDead() ? "fatality" : "Default");

  if (m_handBarrel) {
    m_holder->object().Destroy();
  } else {
    ResetRocet();
    // Asked after the holder's Boom, so that the picture shows whether another rocket is left.
    m_rocketAnim->Play(m_holder->HaveAmmo() ? "rocket_in_queue" : "rocket_gone");
    m_baseAnim->Play("rocket_base_take_new");
  }
  // Fired last, when a lab barrel is already back at its holder.
  exploded.Fire();
}

void Barrel::ResetRocet() {
  m_currentTimeToBoom = 0;
  m_fireSensor->object().SetActive(false);
  m_tail->Stop();
  // A start still pending would otherwise launch the next rocket without a rider.
  m_rocketAnim->ResetTrigger("start");
  SetOnFront(false);
  Get<Body>().Stop();
  // The holder's direction counts quarter turns: 3 gives 270 degrees.
  object().SetPose(m_holder->GetCenterPos(), 90 * static_cast<float>(m_holder->direction()));
}

void Barrel::BuildMode() {
  // The sound is stopped only if this rocket's engine was running.
  if (std::exchange(m_lit, false)) m_holder->audioSource()->Stop();
  SetInFlight(false);
  Release();
  ResetRocet();
  m_tail->Clear();
  m_rocketAnim->Play("rocket_appear");
}

void Barrel::SetInFlight(bool inFlight) {
  // Only a real change touches the count, so Boom followed by OnDestroy takes the barrel off once.
  if (std::exchange(m_inFlight, inFlight) != inFlight) m_barrelsInFlight += inFlight ? 1 : -1;
}

void Barrel::SetOnFront(bool onFront) {
  // The orders are shifted relative to what they are, so a repeated call must not get through: 5
  // becomes 35 and then 5 again, never 65.
  if (std::exchange(m_onFront, onFront) == onFront) return;
  for (Sprite* sprite : object().GetAllBelow<Sprite>()) {
    sprite->SetOrder(sprite->Order() + (onFront ? FRONT_ORDERS : -FRONT_ORDERS));
  }
}

}  // namespace zorvath
