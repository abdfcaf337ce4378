#include "game/weapons/dungeon/dragon/wall_patch.h"

#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/common/wall_marker.h"

namespace zorvath {
namespace {

// Patches lie on the edges of this box, just inside the room.
const Rect PATCH_LINES{{-9.1f, -4.2f}, {9.15f, 3.7f}};
// Only a face that looks straight along an axis takes a patch; a slope takes none.
constexpr float MAX_TILT = 0.5f;
// The side of the square that a new patch needs.
constexpr float FIRE_ROOM = 1, FROST_ROOM = 0.25f;

struct Placing {
  Vec2 point;
  float angle = 0;
};

// A breath stopped by any face that looks along an axis, the block's included, leaves its patch on the room's line
// on that side, level with the hit. With no face to go by, it stays at the hit.
std::optional<Placing> PlaceOnWallLine(Vec2 point, Vec2 normal) {
  if (normal == Vec2{}) return Placing{point};
  const float tilt = std::remainder(AngleOf(normal), 90.f);
  if (std::abs(tilt) > MAX_TILT) return std::nullopt;
  const int axis = std::abs(normal.x) > std::abs(normal.y) ? 0 : 1;
  point[axis] = normal[axis] > 0 ? PATCH_LINES.min[axis] : PATCH_LINES.max[axis];
  return Placing{point, AngleOf(normal) - tilt};
}

}  // namespace

void WallPatch::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_maxTimeWork, m_delay, m_maxActivationCount); }

void WallPatch::CreateParticlesOnWall(Vec2 point, Vec2 normal, DragonType type, const Template& patch, float damage) {
  const std::optional<Placing> place = PlaceOnWallLine(point, normal);
  const Vec2 room(type == DragonType::FIRE ? FIRE_ROOM : FROST_ROOM);
  if (!place || !MakeRoom(Rect::Around(place->point, room), type)) return;
  patch.Instantiate(place->point, place->angle).Get<WallPatch>().m_damage = damage;
}

// A patch that has been told to go goes, even if a later one is in the way.
bool WallPatch::MakeRoom(const Rect& box, DragonType type) {
  if (WallMarker::AnyOverlaps(box)) return false;
  for (WallPatch* patch : m_particlesOnWalls) {
    if (!patch->Get<Collider>().Bounds().Overlaps(box)) continue;
    if (patch->m_type == type || patch->m_isDisappearing) return false;
    patch->StartDisappear();
  }
  return true;
}

void WallPatch::DestroyAll() {
  for (WallPatch* patch : m_particlesOnWalls) patch->object().Destroy();
}

void WallPatch::StartDisappear() {
  if (!std::exchange(m_isDisappearing, true)) Disappear();
}

void WallPatch::Update() {
  m_currentTimeWork += Time::Delta();
  if (m_currentTimeWork >= m_maxTimeWork) StartDisappear();
}

void WallPatch::OnTriggerEnter(Collider& other) {
  RagdollPart* part = LivePartOf(other);
  if (!part || IsDoomed() || m_currentTimeWork < m_nextHitTime) return;
  m_nextHitTime = m_currentTimeWork + m_delay;
  part->GetRagdoll().DealDamage(part->GetPartType(), m_damage, WeaponTypeOf(m_type));
  const bool last = ++m_currentActivationCount >= m_maxActivationCount;
  OnHit(*part, last);
  if (last) object().Destroy();
}

}  // namespace zorvath
