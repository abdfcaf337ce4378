/*
 * Runs a piranha through its states. In the water, physics steps steer it towards a random point
 * or a chosen part; out of it, gravity takes over and a timer makes it flop on the floor. Touching
 * a suitable part latches it on, which switches its body off and leaves only the bites, until its
 * ammo is gone. BuildingMode undoes all this and PlayMode starts it afresh. Swimmer tells it when
 * the water changes, and m_waterPool must be set before it does much at all.
 */
#include "game/weapons/environment/water/fish.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/geometry.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/fire_and_frost.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "game/weapons/environment/water/swimmer.h"
#include "game/weapons/environment/water/water.h"
#include "game/weapons/environment/water/water_pool.h"

namespace zorvath {
namespace {

constexpr float IDLE_SPEED_SHARE = 0.5f, STALL_SPEED = 0.1f, ARRIVAL_DISTANCE = 0.15f;
// Seconds between its choices of a part to chase.
constexpr float CHOICE_INTERVAL = 0.5f;
// It comes at a target in the air from this far below, and leaps when it is this near to it and to the surface.
constexpr float RUN_UP = 1.5f, LEAP_DISTANCE = 0.5f, LEAP_DEPTH = 0.25f, LEAP_FACTOR = 3;
// Degrees by which a latched fish may point past its part.
constexpr float LATCH_SLACK = 20;
constexpr float HAND_BLOOD_SCALE = 0.5f;
// A stranded fish throws itself up with this force, and turns over with this torque or not at all.
constexpr float FLOP_FORCE = 20, FLOP_TORQUE = 1.6f;
constexpr int DEAD_ORDER_RISE = 100;
constexpr float ROPE_DELAY = 2, ROPE_LENGTH = 0.727f, ROPE_PULL = 0.01f;

float TimeToFlop() { return static_cast<float>(Random::Int(2, 3)); }

Vec2 RandomPointIn(const Rect& area) {
  return {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)};
}

}  // namespace

REGISTER_COMPONENT(Fish);

void Fish::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_ammoMax, m_speed, m_angleSpeed, m_holder, m_fishAnimator);
}

void Fish::OnCreate() {
  m_ammo = m_ammoMax;
  Get<Swimmer>().waterChanged.Subscribe(*this, [this](bool inWater) { OnWaterChanged(inWater); });
  Get<FireAndFrost>().firstFrozen.Subscribe(*this, [] { Achievement289::ProgressFishes(); });
  Get<Teleportable>().arrived.Subscribe(*this, [this](const Passage&) {
    // The jump between the mouths must not count as distance travelled in TrackDistances.
    m_lastPosition = Position();
    if (GameMode::IsHandMode() && inWater()) Achievement311::Progress(object());
  });
}

// -- Its life cycle

void Fish::Join(WaterPool& pool, int index) {
  m_waterPool = pool;
  // Each fish gets its own depth: index 3 lies at -0.3.
  m_holder->SetLocalDepth(-0.1f * static_cast<float>(index));
}

void Fish::InitForHandMode(WaterPool& pool, float damage) {
  m_waterPool = pool;
  // Having a value here makes Bite deal the damage itself instead of leaving it to the pool.
  m_handDamage = damage;
  SetEnabled(true);
  PlayMode();
}

void Fish::PlayMode() {
  m_ammo = m_ammoMax;
  m_timeToFlop = TimeToFlop();
  m_lastPosition = Position();
  Get<Body>().SetEnabled(true);
  NextTarget();
}

void Fish::BuildingMode(const Rect& localArea) {
  StopSequences();
  Get<Body>().Stop();
  Get<Body>().SetEnabled(false);
  // If it was in the water, this runs OnWaterChanged, which turns gravity on and picks a new
  // target.
  Get<Swimmer>().SetInWater(false);
  Get<FireAndFrost>().StopBurn();
  Get<FireAndFrost>().StopFreez();
  m_ammo = m_ammoMax;
  m_chased = m_bitten = nullptr;
  m_onFloor = 0;
  // Only a dead fish had its sprites raised, so only a dead one has them lowered, and the order
  // doesn't drift from round to round.
  if (std::exchange(m_dead, false)) RaiseSprites(-DEAD_ORDER_RISE);

  // A latched fish hangs under a part of the dummy. It goes back under the pool first, since the
  // scale and position set below are relative to the parent.
  object().SetParent(&m_waterPool->object());
  object().SetActive(true);
  object().SetLocalScale(1);
  object().SetLocalPosition(RandomPointIn(localArea));
  FaceAlong(Random::Chance(0.5f) ? 0 : 180);
  m_fishAnimator->Restart();
  m_fishAnimator->Play("swim", Random::Value());
  latchChanged.Fire(false);
}

bool Fish::inWater() const { return Get<Swimmer>().inWater(); }

void Fish::OnWaterChanged(bool inWater) {
  // Swimming is pure steering, so gravity is off in the water.
  Get<Body>().SetGravityScale(inWater ? 0 : 1);
  if (inWater) return Achievement258::AddFish(object());
  Achievement258::RemoveFish(object());
  m_chased = nullptr;
  // Swimmer can report a change before the fish has a pool, and NextTarget needs one.
  if (m_waterPool) NextTarget();
}

// -- Swimming

void Fish::PhysicsStep() {
  // A latched fish has its body switched off and so stops here.
  if (!m_waterPool || !Get<Body>().IsEnabled() || Get<FireAndFrost>().inFreez()) return;
  if (inWater()) Steer();
  FollowBalloon();
  if (!m_chased && Distance(Position(), m_targetPoint) <= ARRIVAL_DISTANCE) NextTarget();
  // What it chooses now, it steers for from the next step.
  if (inWater()) Chase();
}

void Fish::NextTarget() { m_targetPoint = RandomPointIn(m_waterPool->SwimArea()); }

void Fish::Chase() {
  const RagdollParts& prey = m_waterPool->water().parts();
  // With the last part gone from the water, it drops the chase and picks a point to idle towards,
  // once.
  if (prey.empty() && std::exchange(m_chased, nullptr)) NextTarget();
  // It chooses on a beat of its own, which runs on whether or not there is prey.
  m_timeSinceChoice += Time::STEP;
  // The tolerance keeps a sum of steps that falls a hair short of 0.5 from costing one more step.
  if (m_timeSinceChoice >= CHOICE_INTERVAL - Time::ROUNDING) {
    m_timeSinceChoice = 0;
    if (!prey.empty()) m_chased = Random::Pick(prey);
  }
  // The point follows the part every step. A part that leaves the water while others stay in
  // remains the target until the next choice, so the point can lie above the surface.
  if (m_chased) m_targetPoint = m_chased->Position();
}

void Fish::Steer() {
  const float surface = m_waterPool->Position().y;
  const bool aimsAtAir = m_targetPoint.y > surface;
  Vec2 toTarget = m_targetPoint - Position();
  // For a part in the air 2 units away it heads for a spot 1.5 below it, and within 1.5 units
  // straight for the part.
  if (aimsAtAir && Length(toTarget) > RUN_UP) toTarget.y -= RUN_UP;
  const bool leaps = aimsAtAir && Position().y > surface - LEAP_DEPTH && Length(toTarget) < LEAP_DISTANCE;

  Body& body = Get<Body>();
  // At a near standstill the velocity gives no usable direction, so the way it faces stands in.
  const Vec2 heading = Length(body.Velocity()) < STALL_SPEED ? object().Right() : body.Velocity();
  // With the default of 4 degrees a step, a target 30 degrees off takes eight steps to face.
  const float angle = AngleOf(heading) + std::clamp(AngleBetweenVector(heading, toTarget), -m_angleSpeed, m_angleSpeed);
  // At the default m_speed that is 1 when idling, 2 when chasing and 6 when leaping in a chase.
  body.SetVelocity(Direction(angle) * (m_speed * (m_chased ? 1 : IDLE_SPEED_SHARE) * (leaps ? LEAP_FACTOR : 1)));
  if (m_isInBlackHole) return;
  body.SetAngularVelocity(0);
  FaceAlong(angle);
}

void Fish::FaceAlong(float degrees) {
  object().SetAngle(degrees);
  // At 180 degrees the picture would be upside down; the direction's x is -1 there, so the holder
  // is flipped in y.
  m_holder->SetLocalScale({1, Sign(Direction(degrees).x)});
}

// -- Out of the water

void Fish::Update() {
  // This must come before the test of the body, which is off for as long as the fish is latched.
  if (m_waterPool && m_bitten && !m_dead && Game::state() != GameState::build) BiteStep();
  if (!m_waterPool || !Get<Body>().IsEnabled()) return;
  const bool frozen = Get<FireAndFrost>().inFreez();
  m_fishAnimator->SetSpeed(frozen ? 0 : 1);
  m_fishAnimator->SetBool("chase", static_cast<bool>(m_chased));
  m_fishAnimator->SetBool("stranded", m_onFloor > 0 && !inWater());
  // Freezing holds the countdown where it is, and it goes on after the thaw.
  if (m_onFloor > 0 && !frozen) m_timeToFlop -= Time::Delta();
  if (m_timeToFlop < 0) Flop();
  if (m_onBaloon > 0) m_onBaloonDelay -= Time::Delta();
  TrackDistances();
}

void Fish::Flop() {
  m_timeToFlop = TimeToFlop();
  Body& body = Get<Body>();
  body.AddTorque(FLOP_TORQUE * static_cast<float>(Random::Int(-1, 0)));
  const Vec2 jump = FLOP_FORCE * Vec2{Random::Range(-1, 1), Random::Range(2, 3)};
  // The jump is taken against gravity, whichever way it pulls.
  body.AddForce(Rotated(jump, AngleBetweenVector({0, 1}, -Physics::Gravity())));
}

// The tag test adds 0 or 1. Contacts are counted because a fish in a corner touches two walls and
// is off the floor only when both contacts end.
void Fish::OnContactBegin(const Contact& contact) { m_onFloor += contact.other.object().HasTag("walls"); }

void Fish::OnContactEnd(const Contact& contact) {
  // BuildingMode zeroes the count, so the end of an older contact must not make it negative.
  if (contact.other.object().HasTag("walls") && m_onFloor > 0) --m_onFloor;
}

void Fish::SetOnBaloon(bool tied, Object* ropeEnd) {
  // Only the first balloon starts the 2 s delay; more of them don't prolong it, though the newest
  // rope end is the one followed.
  if (tied && m_onBaloon == 0) m_onBaloonDelay = ROPE_DELAY;
  m_onBaloon += tied ? 1 : -1;
  if (tied) m_baloonRopePos = ropeEnd;
  if (m_onBaloon <= 0) m_baloonRopePos = nullptr;
}

void Fish::FollowBalloon() {
  if (!m_baloonRopePos || m_onBaloonDelay >= 0) return;
  const Vec2 rope = m_baloonRopePos->Position() - Position();
  // Only the excess over the rope's length pulls, 1% of it a step: at 1.727 units away the fish
  // moves 0.01.
  if (Length(rope) > ROPE_LENGTH) object().Move(Normalized(rope) * ((Length(rope) - ROPE_LENGTH) * ROPE_PULL));
}

void Fish::TrackDistances() {
  // Stores the new position and measures from the old one in a single step.
  const float moved = Distance(std::exchange(m_lastPosition, Position()), Position());
  if (GameMode::IsHandMode() && !inWater()) Achievement254::Update(m_notInWaterDistance += moved);
  if (m_onSaw) Achievement314::UpdateFish(object(), m_onSawDistance += moved);
}

// -- Biting

void Fish::OnTriggerEnter(Collider& other) {
  if (!m_waterPool || IsLatched() || Game::state() == GameState::build) return;
  RagdollPart* part = PartOf(other);
  // A dead part is ignored, and so is any part while the fish is frozen. Triggers that are no part
  // go on to the saw test.
  if (part && (part->isDead() || Get<FireAndFrost>().inFreez())) return;
  // Set afresh by each trigger that gets this far, so touching something else ends the count of
  // distance on the saw.
  m_onSaw = other.object().HasTag("saw");
  if (m_onSaw) Achievement314::AddFish(object(), m_onSawDistance);
  if (part && part->GetPartType() != T_BODY_2) Latch(*part);
}

void Fish::Latch(RagdollPart& part) {
  if (GameMode::IsHandMode()) {
    // Asked before the removal below, after which the answer would be lost.
    if (Achievement264::HaveFish(object()) && !part.IsBoxPartType()) Achievement265::Fish();
    Achievement264::RemoveFish(object(), true);
  }
  if (!part.IsBoxPartType()) part.IncWaterFishes();
  m_bitten = part;
  // With the body off, PhysicsStep and most of Update stop, and the part carries the fish along.
  Get<Body>().SetEnabled(false);
  Get<Swimmer>().SetInWater(false);

  const Vec2 toPart = part.Position() - Position();
  // A part 15 degrees off its nose leaves the fish as it is; at 35 degrees it turns to face the
  // part.
  if (std::abs(AngleBetweenVector(object().Right(), toPart)) > LATCH_SLACK) FaceAlong(AngleOf(toPart));
  object().SetParent(&part.object());
  // Update no longer reaches the animator once the body is off, so a speed of 0 from a freeze
  // would stick.
  m_fishAnimator->SetSpeed(1);
  m_fishAnimator->SetBool("attack", true);
  latchChanged.Fire(true);
}

// The time to the next bite gathers only while it hangs on.
void Fish::BiteStep() {
  // With one bite, the default, the fish bites after the delay and dies in the same call. One that
  // latches on already spent dies without biting.
  if (!IsSpent()) {
    m_sinceBite += Time::Delta();
    if (m_sinceBite < m_waterPool->fishAttackDelay() - Time::ROUNDING) return;
    m_sinceBite = 0;
    Bite(*m_bitten);
    --m_ammo;
  }
  if (IsSpent()) Die();
}

// A spent fish hangs on in front of the live ones.
void Fish::Die() {
  // This also keeps Update from calling BiteStep again, so the sprites are raised only once.
  m_dead = true;
  RaiseSprites(DEAD_ORDER_RISE);
  m_fishAnimator->SetBool("wait", true);
}

void Fish::RaiseSprites(int by) {
  for (Sprite* sprite : object().GetAllBelow<Sprite>()) sprite->SetOrder(sprite->Order() + by);
}

void Fish::Bite(RagdollPart& part) {
  // This asks whether a value is set, not how large it is: a damage of 0 still counts as a fish
  // the player let go.
  if (!m_handDamage) return m_waterPool->AttackRagdoll(part);
  // Hanging on a box, it may outlive the dummy by a few frames.
  if (!part.HasRagdoll()) return;
  part.GetRagdoll().DealDamage(part.GetPartType(), *m_handDamage, WATER_POOL, &object());
  SoundManager::PlayPiranhas(1);
  DecalManager::instance().SpawnAllBlood(&part, Position(), object().Right(), HAND_BLOOD_SCALE);
}

}  // namespace zorvath
