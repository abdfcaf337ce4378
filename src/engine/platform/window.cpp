/*
 * Opens the game's window with its OpenGL ES context, and links SDL to the engine. Video, window,
 * context and input devices are built in that order and released in reverse, once the renderer has
 * shut down. In a frame, PumpEvents passes on the events and the current size before the engine
 * runs, and Present draws and swaps the buffers afterwards. The data folder and the locale come
 * from SDL first, with fallbacks of their own.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/input_devices.h"
#include "engine/render/gl/fill_threads.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_image.h"
#include "engine/render/texture.h"

namespace zorvath {
namespace {

constexpr Vec2 FALLBACK_SIZE{1920, 1080};
constexpr glm::ivec2 SMALLEST_SIZE{640, 360};
// Of the desktop, whose shape the window takes: the room and the bars make use of any shape.
constexpr float STARTING_SHARE = 0.85f;

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

glm::ivec2 StartingSize() {
  SDL_DisplayMode desktop{};
  SDL_Rect usable{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) return FALLBACK_SIZE;
  return StartingWindowSize({desktop.w, desktop.h}, {usable.w, usable.h});
}

// Left to itself SDL settles for a driver that shows nothing, and Wayland's library complains aloud outside a session.
// $SDL_VIDEODRIVER still overrides this.
const char* VideoDrivers() { return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm"; }

SDL_Window* Open(const std::string& title, bool fullscreen) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 size = StartingSize();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

}  // namespace

glm::ivec2 StartingWindowSize(glm::ivec2 desktop, glm::ivec2 usable) {
  const Vec2 shape(desktop);
  // The tighter side sets the scale for both, which keeps the shape: 1920 by 1080 with 1920 by
  // 1030 usable gives 0.954 * 0.85 = 0.811, and so 1556 by 875.
  const float scale = std::min(Vec2(usable).x / shape.x, Vec2(usable).y / shape.y) * STARTING_SHARE;
  const glm::ivec2 size(shape * scale);
  // The sides are raised separately, so a tiny desktop can lose its shape: on 640 by 480, a width
  // of 544 becomes 640 while the height stays.
  return {std::max(size.x, SMALLEST_SIZE.x), std::max(size.y, SMALLEST_SIZE.y)};
}

Window::Video::Video() {
  gl::LeaveCoresForTheGame();
  // Otherwise SDL would send mouse events for touches as well, and a finger would reach Input
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers());
  if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
  // The destructor does not run when the constructor throws, so SDL is shut down here.
  SDL_Quit();
  Fail("There is no display to open a window on.");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, bool fullscreen)
    : m_window(Open(title, fullscreen), SDL_DestroyWindow),
      m_context(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr, SDL_GL_DeleteContext) {
  // The context is also null when the window could not be opened, so this one check covers both.
  if (!m_context) Fail("The graphics driver does not offer OpenGL ES 3.0 ({}).", SDL_GetError());
  SDL_SetWindowMinimumSize(m_window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
  // The game paces itself; waiting for the display as well would make it skip.
  SDL_GL_SetSwapInterval(0);
  // SDL sends the typed text that InputDevices passes on while text input is started.
  SDL_StartTextInput();
  m_devices = std::make_unique<InputDevices>(*m_window);
  Renderer::SetContinuous(true);
}

// This runs before the members are destroyed, while the renderer's context still exists.
Window::~Window() { Renderer::Shutdown(); }

void Window::SetIcon(const SpriteImage& icon) {
  Picture picture = icon.GetTexture()->Read();
  // The surface borrows the picture's pixels, so the picture must outlive it. A row is four bytes
  // for each pixel.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                            picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(m_window.get(), surface);
  SDL_FreeSurface(surface);
}

Vec2 Window::Size() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::PumpEvents() {
  Engine& engine = Engine::instance();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) engine.RequestQuit();
    m_devices->Feed(event);
  }
  // Taken after the events, so that a resize among them counts for the coming frame.
  engine.SetScreenSize(Size());
  m_devices->UpdateVibration();
}

void Window::Present() {
  Renderer::DrawToWindow();
  SDL_GL_SwapWindow(m_window.get());
}

std::filesystem::path DefaultDataFolder(const std::string& program) {
  if (const SdlMemory<char> folder(SDL_GetPrefPath("", program.c_str()), SDL_free); folder) return folder.get();
  // A folder that cannot be made is one that cannot be written to: the game plays on, and says so at its first save.
  if (const char* data = SDL_getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / program;
  // An empty variable counts as unset, or the path would be relative to the working folder.
  if (const char* home = SDL_getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share" / program;
  Fail("There is no folder to keep the game's data in ({}); name one with --data.", SDL_GetError());
}

std::string SystemLocale() {
  const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL lists the preferred locale first and ends the list with a null language, so an empty list
  // gives the engine's default.
  if (!locales || !locales->language) return EngineOptions().locale;
  return locales->country ? Format("{}_{}", locales->language, locales->country) : locales->language;
}

}  // namespace zorvath
