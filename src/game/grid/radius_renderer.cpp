#include "game/grid/radius_renderer.h"

#include <array>

#include "engine/render/batch.h"

namespace zorvath {
namespace {

// Points along the ring; the band then goes back to the first, which closes a whole ring.
constexpr int DOTS_COUNT = 50;

}  // namespace

REGISTER_COMPONENT(RadiusRenderer);

void RadiusRenderer::Declare(Fields& fields) {
  Drawable::Declare(fields);
  DECLARE_FIELDS(fields, m_radius1, m_width, m_degreesToDraw, m_degreesOffset);
}

// A band from the radius outwards, as wide as `m_width`.
void RadiusRenderer::Draw(Batch& batch) const {
  const Affine frame = object().DrawMatrix();
  std::array<RibbonPoint, DOTS_COUNT + 1> band;
  for (int p = 0; p <= DOTS_COUNT; ++p) {
    const float degrees = m_degreesOffset + static_cast<float>(p % DOTS_COUNT) * m_degreesToDraw / DOTS_COUNT;
    const Vec2 outward = Normalized(frame.Vector(Direction(degrees)));
    band[static_cast<std::size_t>(p)] = {frame.origin + outward * (m_radius1 + m_width / 2), m_width};
  }
  batch.Ribbon({}, band, GetColor());
}

}  // namespace zorvath
