/*
 * Hands a web address to the system through SDL, and does nothing for other text or while SDL's
 * video is not running.
 */
#include "engine/platform/browser.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace zorvath {

bool IsWebAddress(const std::string& address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

void OpenInBrowser(const std::string& address) {
  if (!IsWebAddress(address) || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("could not open {}: {}", address, SDL_GetError());
}

}  // namespace zorvath
