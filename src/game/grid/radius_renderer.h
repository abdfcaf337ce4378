#pragma once

#include "engine/render/drawable.h"

namespace zorvath {

// The ring that shows how far the weapon in hand reaches. Its object marks the weapon's centre.
class RadiusRenderer : public Drawable {
 public:
  void Declare(Fields& fields) override;
  void Draw(Batch& batch) const override;

  // In world units; 0 draws nothing.
  void SetRadius(float radius) { m_radius1 = radius; }
  void SetDegreToDraw(float degrees) { m_degreesToDraw = std::clamp(degrees, 0.f, 360.f); }

 private:
  float m_radius1 = 0;
  float m_width = 0.04f;
  float m_degreesToDraw = 360, m_degreesOffset = 0;
};

}  // namespace zorvath
