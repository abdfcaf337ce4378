// How a goblin gets about: its states, what it senses, and how it steers.

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/trail.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/fire_and_frost.h"
#include "game/weapons/dungeon/goblin/goblin.h"

namespace zorvath {
namespace {

using enum GoblinState;

// Heights above the floor.
constexpr float LANDED = 0.2f, ON_FLOOR = 0.3f, NEAR_POOL_BOTTOM = 2.5f, NEAR_FLOOR = 3, NO_FLOOR = 999;
// It turns round outside this box.
const Rect RUNNING_AREA{{-9, -3.9f}, {9, 3.4f}};
constexpr float SAW_SIGHT = 0.2f, BLOCK_SIGHT = 0.4f, EYE_HEIGHT = 0.3f;
// Degrees: of a frame's roll, and how near to upright will do.
constexpr float ROLL_STEP = 9.46f, UPRIGHT = 5;
// A jump's force shows in the velocity only after a physics step. Without the minimum time,
// UpdateJump could take a goblin that has not left the floor for a falling one.
constexpr float MIN_JUMP_TIME = 0.05f, SWIM_UP_TIME = 0.6f;

// Zero without gravity.
Vec2 Down() { return Normalized(Physics::Gravity()); }

bool IsSaw(int weaponType) { return weaponType == SAW || weaponType == SAW_DUNGEON; }

bool IsWeaponOf(const RayHit& hit, bool (*isWanted)(int weaponType)) {
  // The collider may sit on a child of the weapon, so the search goes upwards from it.
  const BaseWeapon* weapon = hit.collider->object().TryGetAbove<BaseWeapon>();
  return weapon && isWanted(weapon->GetWeaponType());
}

bool SeesSaw(Vec2 from, Vec2 direction, float length) {
  return std::ranges::any_of(Physics::RaycastAll(from, direction, length),
                             [](const RayHit& hit) { return IsWeaponOf(hit, IsSaw); });
}

// The nearest hit that is wanted, unless it is the ray's very first: then the goblin stands inside it, and there is
// none to count.
template <class Wanted>
const RayHit* FirstBeyondTheStart(const std::vector<RayHit>& hits, Wanted isWanted) {
  // This relies on the hits being ordered from near to far. If the first hit is wanted the answer
  // is null, even when a later one would match too.
  const auto found = std::ranges::find_if(hits, isWanted);
  return found == hits.end() || found == hits.begin() ? nullptr : &*found;
}
// The answer points into the hits, which must outlive it.
template <class Wanted>
const RayHit* FirstBeyondTheStart(std::vector<RayHit>&& hits, Wanted isWanted) = delete;

}  // namespace

// -- The states. Having a target leads each of them to the attack, at its own point.

void Goblin::ChangeState(GoblinState state) {
  // Asking for the current state does nothing: neither the timer nor the gravity flag starts
  // afresh. UpdateFallDown has to allow for that.
  if (state == m_state) return;
  m_state = state;
  m_timeInState = 0;
  m_isGravityChanged = false;
  m_canSetOnFloor = false;
  // Both flags are only ever set here, so they outlast the state that set them. Landing also ends
  // the trail for good, as m_landed is not cleared.
  m_landed |= state == RUN || state == JUMP || state == SWIM_DOWN;
  m_jumpedFromWater |= state == SWIM_UP;
  if (m_landed || state == ATTACK) Child("trail").Get<Trail>().SetEmitting(false);

  switch (state) {
    case RUN: return SetAnim("run", true);
    case FALL_DOWN: return SetAnim("jump", false);
    case JUMP:
      m_needJump = false;
      // Without gravity Down() is zero, and the jump has no push.
      SetForce(-Down() * m_jumpForce);
      return SetAnim("jump", true);
    // ClingToTarget uses m_target unchecked, so a caller must have tested it before asking for
    // ATTACK.
    case ATTACK: return ClingToTarget();
    case SWIM_DOWN:
    case SWIM_UP: return SetAnim("swim_up", state == SWIM_UP);
    case FLY_TO_ATTACK:
    case CHANGE_ANGLE: return;
  }
}

void Goblin::UpdateState() {
  m_timeInState += Time::Delta();
  switch (m_state) {
    case RUN: return UpdateRun();
    case FALL_DOWN: return UpdateFallDown();
    case JUMP: return UpdateJump();
    case FLY_TO_ATTACK: return UpdateFlyToAttack();
    case CHANGE_ANGLE: return UpdateChangeAngle();
    case SWIM_DOWN:
    case SWIM_UP: return UpdateSwim();
    case ATTACK: return;
  }
}

void Goblin::UpdateFlyToAttack() {
  if (IsGravityChanged()) return ChangeState(FALL_DOWN);
  // The floor is tested before the target: at a height of 3 or less, a goblin that has touched the
  // dummy goes to CHANGE_ANGLE first and attacks from there.
  if (DistanceToFloor() <= NEAR_FLOOR) return ChangeState(CHANGE_ANGLE);
  if (m_target) return ChangeState(ATTACK);
  if (IsSawUnderGoblin()) ChangeState(CHANGE_ANGLE);
}

void Goblin::UpdateChangeAngle() {
  if (IsGravityChanged()) return ChangeState(FALL_DOWN);
  // m_canSetOnFloor comes from an earlier frame's roll, so the goblin starts to run at least one
  // frame after it is upright.
  if (m_canSetOnFloor && DistanceToFloor() < ON_FLOOR) {
    m_direction = object().Right() * Facing();
    return ChangeState(RUN);
  }
  if (m_needJump) ChangeState(JUMP);
  if (!m_canSetOnFloor) m_canSetOnFloor = UpdateAngle();
  if (m_target) return ChangeState(ATTACK);
  SteerInAir();
  if (IsSawUnderGoblin()) ChangeState(JUMP);
}

void Goblin::UpdateFallDown() {
  // Asking for FALL_DOWN again would leave the gravity flag set. Passing through RUN clears it,
  // and UpdateRun sends the goblin back to falling if the floor is more than 0.3 away.
  if (IsGravityChanged()) return ChangeState(RUN);
  SteerInAir();
  const float height = DistanceToFloor();
  // By height: up to 0.2 it runs at once, up to 3 it first rolls upright, and above that it goes
  // on falling.
  if (height <= LANDED) return ChangeState(RUN);
  if (m_target) return ChangeState(ATTACK);
  if (height <= NEAR_FLOOR) return ChangeState(CHANGE_ANGLE);
  if (IsSawUnderGoblin()) ChangeState(JUMP);
}

void Goblin::UpdateRun() {
  if (m_needJump) return ChangeState(JUMP);
  if (m_target) return ChangeState(ATTACK);
  if (DistanceToFloor() > ON_FLOOR) return ChangeState(FALL_DOWN);

  // The cap looks at the whole velocity and replaces all of it, so any movement across m_direction
  // is lost as well. Below the cap the goblin is pushed, with no force while it is frozen.
  if (Length(m_rigBody->Velocity()) > m_maxSpeed) {
    m_rigBody->SetVelocity(m_direction * m_maxSpeed);
  } else {
    SetForce(m_direction * SpeedOnFloor());
  }
  CheckCollisionWithWall();

  // This timer runs on across states, as ChangeState does not reset it; only running unfrozen adds
  // to it. The jump itself follows in the next frame's step.
  if (!m_fireAndFrost->inFreez()) m_currentTimeToJump += Time::Delta();
  if (m_currentTimeToJump < m_timeToJump) return;
  m_currentTimeToJump = 0;
  m_needJump = true;
}

void Goblin::UpdateJump() {
  // Falling means not moving against gravity. With down at (0, -1), a velocity of (1, 3) gives -3
  // and is still rising, while (1, -0.5) gives 0.5 and falls. Without gravity it never counts as
  // falling.
  const bool falling = Down() != Vec2{} && Dot(m_rigBody->Velocity(), Down()) >= 0;
  if (m_timeInState > MIN_JUMP_TIME && (falling || IsGravityChanged())) return ChangeState(FALL_DOWN);
  if (m_target) return ChangeState(ATTACK);
  SteerInAir();
}

void Goblin::UpdateSwim() {
  // Rising lasts 0.6 seconds, then it sinks until the bottom is within 2.5 or a saw is close
  // below, which sends it up again.
  if (m_state == SWIM_UP && m_timeInState > SWIM_UP_TIME) return ChangeState(SWIM_DOWN);
  if (m_target) return ChangeState(ATTACK);
  if (m_state == SWIM_DOWN && (DistanceToFloor() <= NEAR_POOL_BOTTOM || IsSawUnderGoblin())) {
    return ChangeState(SWIM_UP);
  }
  UpdateAngle();
  CheckCollisionWithWall();
}

// -- Sensing

float Goblin::DistanceToFloor() const {
  // The hits are kept in a local because the pointer found below points into them.
  const std::vector<RayHit> hits = Physics::RaycastAll(Position(), Down(), NO_FLOOR);
  const RayHit* floor =
      FirstBeyondTheStart(hits, [](const RayHit& hit) { return hit.collider->object().HasTag("walls"); });
  // Finding no floor gives 999, which fails every "near" test and so reads as high in the air.
  return floor ? floor->distance : NO_FLOOR;
}

bool Goblin::IsSawUnderGoblin() const { return SeesSaw(Position(), Down(), SAW_SIGHT); }

// -- Steering

bool Goblin::CheckCollisionWithWall() {
  // The axis along the floor: with gravity to the left or right it is y, held between -3.9 and
  // 3.4; otherwise it is x, between -9 and 9.
  const int axis = Down().x != 0 ? 1 : 0;
  if (Position()[axis] < RUNNING_AREA.min[axis]) RunTowards(1);
  if (Position()[axis] > RUNNING_AREA.max[axis]) RunTowards(-1);

  for (const float side : {1.f, -1.f}) {
    const auto hits = Physics::RaycastAll(Position() + Vec2{0, EYE_HEIGHT}, {side, 0}, BLOCK_SIGHT);
    if (!FirstBeyondTheStart(hits, [](const RayHit& hit) { return IsWeaponOf(hit, IsBlock); })) continue;
    RunTowards(-side);
    return true;
  }
  return false;
}

void Goblin::SteerInAir() {
  // Turning at the room's edge gives no push here, because only a block returns true. The push is
  // half of that on the floor.
  if (CheckCollisionWithWall()) SetForce(m_direction * SpeedOnFloor() / 2.f);
}

void Goblin::RunTowards(float sign) {
  const Vec2 uprightRight = Perpendicular(Down());
  m_direction = Vec2{std::abs(uprightRight.x), std::abs(uprightRight.y)} * sign;
  // With gravity pointing up, an upright goblin's own right is the room's left, so running to the
  // room's right needs an x scale of -1.
  object().SetLocalScale({Sign(Dot(m_direction, uprightRight)), 1});
}

bool Goblin::UpdateAngle() {
  if (Down() == Vec2{}) return true;
  const float upright = AngleOf(Perpendicular(Down()));
  const bool done = std::abs(DeltaAngle(object().Angle(), upright)) <= UPRIGHT;
  object().SetAngle(done ? upright : object().Angle() + ROLL_STEP * Facing());
  return done;
}

float Goblin::SpeedOnFloor() const { return m_fireAndFrost->inFreez() ? 0 : m_speedOnFloor; }

}  // namespace zorvath
