/*
 * Takes a star from flight to a wall and on to its end, driven by its trigger callbacks. Both
 * enter and stay arrive at OnTriggerStay, so an overlap is tested again while it lasts. Live parts
 * go first and are cut, with the damage left to the launcher; a wall stops the star, which sticks
 * at launcher level 2 and breaks otherwise. Init must come first, as contacts without a launcher
 * are ignored.
 */
#include "game/weapons/lab/sawgun/suriken.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/weapon_sound.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/flight.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleport.h"
#include "game/weapons/lab/sawgun/sawgun.h"

namespace zorvath {
namespace {

constexpr float WALL_VOLUME = 0.5f;
constexpr float DEPTH_SCATTER = 0.18f;
// A collider whose middle lies beyond this is one of the room's sides.
constexpr Vec2 ROOM_REACH{10, 5};
constexpr Vec2 TELEPORT_CLEARANCE{2.1f, 5};

// Into the room; none for the block.
Vec2 NormalOf(const Rect& wall) {
  const Vec2 centre = wall.Centre();
  // A wall centred at x = 12 gives {-1, 0}; a centre within both limits gives zero.
  if (std::abs(centre.x) > ROOM_REACH.x) return {-Sign(centre.x), 0};
  if (std::abs(centre.y) > ROOM_REACH.y) return {0, -Sign(centre.y)};
  return {};
}

}  // namespace

REGISTER_COMPONENT(Suriken);

void Suriken::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_ammo); }

void Suriken::Init(Sawgun& sawgun) { m_sawgun = sawgun; }

void Suriken::OnTriggerStay(Collider& other) {
  if (m_state == State::broken || !m_sawgun) return;
  if (RagdollPart* part = LivePartOf(other)) return Cut(*part);
  if (m_state != State::normal || !IsWall(other) || CheckIgnoreCollision(other.object())) return;

  StickSuriken(other.Bounds());
  ChangeState(m_sawgun->GetLevel() == 2 ? State::stick : State::broken);
  WeaponSound::PlayShurikenHitWall(Get<SoundSource>(), WALL_VOLUME);
}

void Suriken::Cut(RagdollPart& part) {
  WeaponSound::PlayShurikenHit(Get<SoundSource>(), 1);
  const bool stuck = m_state == State::stick;
  // In flight a star gets one damaging cut, however many parts it passes through.
  if (!stuck && std::exchange(m_damageInFlyDealed, true)) return;

  DecalManager::instance().SpawnAllBlood(nullptr, Position(), stuck ? object().Up() : Get<Body>().Velocity());
  m_sawgun->DealDamage(part, stuck);
  if (!stuck) return;
  Achievement66::Progress();
  if (--m_ammo <= 0) ChangeState(State::broken);
}

// Before a teleport it flies on, into the mouth.
bool Suriken::CheckIgnoreCollision(const Object& wall) const {
  if (wall.Parent()) return true;
  return std::ranges::any_of(PlacementGrid::instance().WeaponsOf<Teleport>(), [this](const auto& teleport) {
    return Rect::Around(teleport->GetAnchorPos(), TELEPORT_CLEARANCE).Contains(Position());
  });
}

void Suriken::StickSuriken(const Rect& wall) {
  EndFlight(object());
  const Vec2 normal = NormalOf(wall);
  if (normal == Vec2{}) return;
  // The point is pushed out by the wall's whole size and clamped back, which lands it on the inner
  // face. In a wall from x = 10.5 to 13.5, a star at 11 goes to 8 and back to 10.5.
  const Vec2 onFace = wall.Clamp(Position() + normal * wall.Size());
  const float height = Get<CircleCollider>().Radius() + Random::Range(-DEPTH_SCATTER, DEPTH_SCATTER);
  // On the floor the normal is at 90 degrees and the star at 0, so its Up points into the room;
  // Cut sprays the blood that way.
  object().SetPose(onFace + normal * height, AngleOf(normal) - 90);
}

void Suriken::ChangeState(State state) {
  m_state = state;
  Get<CircleCollider>().SetEnabled(state != State::broken);
  // The animations are found by the enumerators' names, so renaming a State means renaming its
  // animation.
  Get<Animator>().Play(EnumName(state));
}

}  // namespace zorvath
