#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace zorvath {

class InputDevices;
class SpriteImage;

// A window's first size on a desktop of that many pixels, of which `usable` are left beside the panels: the desktop's
// shape, within the usable part.
glm::ivec2 StartingWindowSize(glm::ivec2 desktop, glm::ivec2 usable);

// The game's resizable window, with the graphics context that the renderer draws on.
class Window {
 public:
  // Throws, with a sentence for the player, when there is no display or no OpenGL ES 3.
  Window(const std::string& title, bool fullscreen);
  ~Window();

  void SetIcon(const SpriteImage& icon);
  // In pixels.
  Vec2 Size() const;
  bool IsMinimized() const;

  // Hands what has happened since the last call to the engine and its input.
  void PumpEvents();
  // Draws the frame and shows it.
  void Present();

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video m_video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
  std::unique_ptr<void, void (*)(void*)> m_context;
  std::unique_ptr<InputDevices> m_devices;
};

// Where this platform keeps a program's files for the player. It is created if need be; one that cannot be is still
// named, and the saves there fail.
std::filesystem::path DefaultDataFolder(const std::string& program);
// The player's language and region, such as "de" or "zh_TW".
std::string SystemLocale();

}  // namespace zorvath
