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
// A face that is further than this from its line is not the room's, but the block's.
constexpr float MAX_GAP_TO_LINE = 0.3f;
constexpr float MAX_TILT = 0.5f;
// The side of the square that a new patch needs.
constexpr float FIRE_ROOM = 1, FROST_ROOM = 0.25f;

std::optional<Vec2> PlaceOnWallLine(Vec2 point, Vec2 normal) {
  const float tilt = std::remainder(AngleOf(normal), 90.f);
  if (std::abs(tilt) > MAX_TILT) return std::nullopt;
  const int axis = std::abs(normal.x) > std::abs(normal.y) ? 0 : 1;
  const float line = normal[axis] > 0 ? PATCH_LINES.min[axis] : PATCH_LINES.max[axis];
  if (std::abs(point[axis] - line) > MAX_GAP_TO_LINE) return std::nullopt;
  point[axis] = line;
  return point;
}

}  // namespace

void WallPatch::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_maxTimeWork, m_delay, m_maxActivationCount); }

void WallPatch::CreateParticlesOnWall(Vec2 point, Vec2 normal, DragonType type, const Template& patch, float damage) {
  const std::optional<Vec2> place = PlaceOnWallLine(point, normal);
  const Vec2 room(type == DragonType::FIRE ? FIRE_ROOM : FROST_ROOM);
  if (!place || !MakeRoom(Rect::Around(*place, room), type)) return;
  patch.Instantiate(*place, AngleOf(normal)).Get<WallPatch>().m_damage = damage;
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
