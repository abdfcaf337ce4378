/*
 * Draws a frame to the window or to a hidden texture that is kept between calls. DrawFrame first
 * lets the picture loader start on what is expected, then renders live cameras that have a target,
 * and last draws the main camera's look, so that their textures are up to date by then.
 */
#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/picture_loader.h"
#include "engine/render/texture.h"

namespace zorvath::Renderer {
namespace {

int drawCalls = 0;
bool drawsEveryFrame = false;
std::shared_ptr<Texture> hiddenScreen;

// Onto the window if there is no target.
void DrawFrame(Texture* target) {
  gl::Device& device = gl::Device::instance();
  if (PictureLoader* loader = PictureLoader::TryInstance()) {
    loader->BeforeDraw([&device](const Texture& texture) { return device.Holds(texture); });
  }
  for (Camera* camera : Camera::All()) {
    if (camera->IsLive() && camera->Target()) camera->Render();
  }
  const Camera* main = Camera::TryMain();
  // Without a main camera an empty list is still drawn, and the count is still replaced.
  drawCalls = device.DrawFrame(main ? main->Look() : DrawList(), target, Engine::instance().ScreenSize());
}

}  // namespace

void DrawToWindow() { DrawFrame(nullptr); }

void DrawOffscreen() {
  const glm::ivec2 size = Engine::instance().ScreenSize();
  // Made at the first call, and again only when the screen size has changed.
  if (!hiddenScreen || hiddenScreen->width() != size.x || hiddenScreen->height() != size.y) {
    hiddenScreen = Texture::RenderTarget(size.x, size.y);
  }
  DrawFrame(hiddenScreen.get());
}

Picture Screenshot() {
  DrawOffscreen();
  // DrawOffscreen has just made sure that hiddenScreen is not null.
  return hiddenScreen->Read();
}

int DrawCalls() { return drawCalls; }

bool IsContinuous() { return drawsEveryFrame; }

void SetContinuous(bool continuous) { drawsEveryFrame = continuous; }

void Shutdown() { gl::Device::Release(); }

}  // namespace zorvath::Renderer
