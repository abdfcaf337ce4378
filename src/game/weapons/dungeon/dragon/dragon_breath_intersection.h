#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

struct DragonBreathRay {
  Vec2 startRay, endRay;
};

// Puts steam where the breaths of two dragons cross, and takes it away as soon as they no longer do. All dragons share
// one, and hand it their rays every frame.
class DragonBreathIntersection : public Component {
 public:
  // The one that there is, or else a new one from the template, which survives scene loads.
  static DragonBreathIntersection& Shared(const Template& tracker);
  // Rays that only touch cross; parallel ones never do.
  static std::optional<Vec2> PointOfIntersection(const DragonBreathRay& a, const DragonBreathRay& b);

  // Two are compared at the end of the frame and forgotten; more are dropped. A lone ray waits for the next one, so a
  // lone dragon's breath of one frame meets that of a later frame: it crosses itself where it has turned.
  void SetRay(const DragonBreathRay& ray) {
    if (m_rays.size() < 2) m_rays.push_back(ray);
  }

  void Declare(Fields& fields) override;
  void AfterUpdate() override;

 private:
  static inline Ref<DragonBreathIntersection> m_shared;

  Template m_intersectionObjectPref;
  Ref<Object> m_intersectionObject;
  std::vector<DragonBreathRay> m_rays;
};

}  // namespace zorvath
