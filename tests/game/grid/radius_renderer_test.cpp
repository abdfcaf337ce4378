/*
 * Draws a ring in a small window and reads pixels back, testing 120 directions for a gap in the
 * band or a filled middle.
 */
#include "game/grid/radius_renderer.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

// A screen of 200 x 200 pixels that shows the world from -1 to 1.
class RadiusRing : public EngineTest {
 protected:
  RadiusRing() {
    m_engine->SetScreenSize({200, 200});
    Spawn("Camera: {size: 1, layers: [Default]}");
  }

  static bool IsLit(Vec2 world) {
    // A screenshot's rows run opposite to screen y, hence 199 - y for 200 rows.
    const glm::ivec2 point = Camera::Main().WorldToScreen(world);
    return Renderer::Screenshot().At(point.x, 199 - point.y).g > 200;
  }
};

TEST_F(RadiusRing, IsOneUnbrokenBandFromTheRadiusOutwards) {
  // The band runs from 0.6 to 0.8, so 0.7 is its middle and 0.5 lies inside the hole.
  Spawn("RadiusRenderer: {m_radius1: 0.6, m_width: 0.2, color: '#00ff00'}");
  RunFrames(1);
  for (int degrees = 0; degrees < 360; degrees += 3) {
    const Vec2 way = Direction(static_cast<float>(degrees));
    EXPECT_TRUE(IsLit(way * 0.7f)) << degrees << " degrees";
    EXPECT_FALSE(IsLit(way * 0.5f)) << degrees << " degrees, inside";
  }
}

}  // namespace
}  // namespace zorvath
