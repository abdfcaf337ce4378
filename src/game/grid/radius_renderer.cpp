#include "game/grid/radius_renderer.h"

#include "engine/render/batch.h"

namespace zorvath {
namespace {

// From the start of one dash to that of the next, in world units.
constexpr float DASH_SPACING = 0.3f;
constexpr float DASH_SHARE = 0.65f;

}  // namespace

REGISTER_COMPONENT(RadiusRenderer);

void RadiusRenderer::Declare(Fields& fields) {
  Drawable::Declare(fields);
  DECLARE_FIELDS(fields, m_radius1, m_width, m_degreesToDraw, m_degreesOffset);
}

void RadiusRenderer::Draw(Batch& batch) const {
  const Affine frame = object().DrawMatrix();
  const auto pointAt = [&](float degrees) {
    const Vec2 outward = Normalized(frame.Vector(Direction(m_degreesOffset + degrees)));
    return RibbonPoint{frame.origin + outward * m_radius1, m_width};
  };

  const int dashes = static_cast<int>(Radians(m_degreesToDraw) * m_radius1 / DASH_SPACING);
  for (int i = 0; i < dashes; ++i) {
    const float step = m_degreesToDraw / static_cast<float>(dashes);
    const float start = step * static_cast<float>(i);
    batch.Ribbon({}, std::array{pointAt(start), pointAt(start + step * DASH_SHARE)}, GetColor());
  }
}

}  // namespace zorvath
