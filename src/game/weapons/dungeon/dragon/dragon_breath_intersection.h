#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class DragonMaterialChanger;

struct DragonBreathRay {
  Vec2 startRay, endRay;
};

// Shows steam where the breaths of two dragons cross. All dragons share one, and hand it their rays every frame.
class DragonBreathIntersection : public Component {
 public:
  // The one that there is, or else a new one from the template, which survives scene loads.
  static DragonBreathIntersection& Shared(const Template& tracker);
  // Rays that only touch cross; parallel ones never do.
  static std::optional<Vec2> PointOfIntersection(const DragonBreathRay& a, const DragonBreathRay& b);

  // The first two of a frame are compared. None is kept for the next, so a dragon never crosses its own breath.
  void SetRay(const DragonBreathRay& ray) { m_rays.push_back(ray); }

  void Declare(Fields& fields) override;
  void AfterUpdate() override;

 private:
  static inline Ref<DragonBreathIntersection> m_shared;

  Ref<DragonMaterialChanger> m_intersectionObject;
  std::vector<DragonBreathRay> m_rays;
};

}  // namespace zorvath
