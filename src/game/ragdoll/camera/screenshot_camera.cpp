/*
 * Checks the name, renders the view afresh and writes it as a PNG.
 */
#include "game/ragdoll/camera/screenshot_camera.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/core/save/data_folder.h"

namespace zorvath {

REGISTER_COMPONENT(ScreenshotCamera);

bool ScreenshotCamera::SaveScreenshot(const std::string& roomName) {
  const std::filesystem::path file = roomName + ".png";
  // The name must be a bare file name: "a/b" has the parent "a" and is refused, as is an embedded
  // null character.
  if (file.has_parent_path() || roomName.find('\0') != std::string::npos) {
    Log::Warning("\"{}\" is no name for a room's picture", roomName);
    return false;
  }
  Camera& camera = Get<Camera>();
  camera.Render();
  return WriteFileAtomically(DataFolder() / file, EncodePng(camera.Target()->Read()));
}

}  // namespace zorvath
