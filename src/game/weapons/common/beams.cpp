/*
 * Aims beams and shows where they burn. CastToWall finds the point where a beam ends, and
 * WallSparks::ShowAt takes that result as it is, so a beam that meets nothing also puts its sparks
 * out. Headings are set in world terms here, whatever the parent's own turn.
 */
#include "game/weapons/common/beams.h"

#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "game/grid/grid_element.h"

namespace zorvath {

void SetHeading(Object& object, Vec2 worldDirection) {
  const Object* parent = object.Parent();
  // A local angle counts in the parent's frame, so the direction is taken there first; under a
  // turned or mirrored parent the raw world angle would point elsewhere.
  object.SetLocalAngle(AngleOf(parent ? parent->Matrix().Inverse().Vector(worldDirection) : worldDirection));
}

std::optional<RayHit> CastToWall(const Object& beam) {
  for (const RayHit& hit : Physics::RaycastAll(beam.Position(), HeadingOf(beam), BEAM_RANGE)) {
    const Object& struck = hit.collider->object();
    const auto* element = struck.TryGetAbove<GridElement>();
    // Asked before the tags, since the block can be tagged "walls" too and would end the beam.
    if (element && element->GetWeaponType() == BLOCK) continue;
    if (struck.HasTag("walls") || struck.HasTag("wallsForDisco") || struck.HasTag("wallsForDiscoRay")) return hit;
  }
  return std::nullopt;
}

REGISTER_COMPONENT(WallSparks);

void WallSparks::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_onLevel, m_onUpright); }

void WallSparks::ShowAt(const std::optional<RayHit>& hit) {
  if (!hit) return Stop();
  object().SetPosition(hit->point);
  SetHeading(object(), hit->normal);
  // A normal of (0, 1) is level and (1, 0) upright; an exact diagonal counts as upright.
  const bool level = std::abs(hit->normal.y) > std::abs(hit->normal.x);
  (level ? m_onLevel : m_onUpright)->Play();
  (level ? m_onUpright : m_onLevel)->Stop();
}

void WallSparks::Stop() {
  m_onLevel->Stop();
  m_onUpright->Stop();
}

}  // namespace zorvath
