#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

// Keeps the dragons from laying their fire and frost over a weapon. It counts while it is live, wherever it stands.
class WallMarker : public Component {
 public:
  // Boxes that only touch overlap.
  static bool AnyOverlaps(const Rect& box);

  void Declare(Fields& fields) override;
  void OnActivate() override { m_weaponsOnWalls.push_back(this); }
  void OnDeactivate() override { std::erase(m_weaponsOnWalls, this); }

 private:
  Rect Bounds() const;

  static inline std::vector<const WallMarker*> m_weaponsOnWalls;

  // In its object's space. Without one, it is the footprint of the weapon that it is on.
  std::optional<Rect> m_box;
};

}  // namespace zorvath
