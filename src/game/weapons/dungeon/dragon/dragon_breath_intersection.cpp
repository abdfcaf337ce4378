/*
 * Keeps one tracker for all breaths, which compares two rays after the updates and makes, moves or
 * destroys the steam to suit.
 */
#include "game/weapons/dungeon/dragon/dragon_breath_intersection.h"

namespace zorvath {

REGISTER_COMPONENT(DragonBreathIntersection);

void DragonBreathIntersection::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_intersectionObjectPref); }

DragonBreathIntersection& DragonBreathIntersection::Shared(const Template& tracker) {
  if (!m_shared) {
    m_shared = tracker.Instantiate().Get<DragonBreathIntersection>();
    m_shared->object().SurviveSceneLoads();
  }
  return *m_shared;
}

// Each share tells how far along its ray the crossing lies, from 0 to 1. For a from (0, 0) to (4,
// 0) and b from (2, -1) to (2, 3), turn is 16 and the shares are 0.5 and 0.25, which gives (2, 0).
std::optional<Vec2> DragonBreathIntersection::PointOfIntersection(const DragonBreathRay& a, const DragonBreathRay& b) {
  const Vec2 alongA = a.endRay - a.startRay, alongB = b.endRay - b.startRay, between = b.startRay - a.startRay;
  const float turn = Cross(alongA, alongB);
  // Parallel rays, or one of no length, would divide by zero below.
  if (turn == 0) return std::nullopt;
  const float shareOfA = Cross(between, alongB) / turn, shareOfB = Cross(between, alongA) / turn;
  if (shareOfA != Clamp01(shareOfA) || shareOfB != Clamp01(shareOfB)) return std::nullopt;
  return a.startRay + alongA * shareOfA;
}

void DragonBreathIntersection::AfterUpdate() {
  std::optional<Vec2> point;
  if (m_rays.size() == 2) {
    point = PointOfIntersection(m_rays[0], m_rays[1]);
    m_rays.clear();
  }
  if (!point) {
    if (m_intersectionObject) m_intersectionObject->Destroy();
    return;
  }
  if (!m_intersectionObject) m_intersectionObject = m_intersectionObjectPref.Instantiate();
  m_intersectionObject->SetPosition(*point);
}

}  // namespace zorvath
