#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zorvath {

// Takes the picture that the list of saved rooms shows for each.
class ScreenshotCamera : public Component, public Single<ScreenshotCamera> {
 public:
  // Writes <roomName>.png into the data folder, replacing any other. A room does without its picture, so a failure is
  // only logged and returned.
  bool SaveScreenshot(const std::string& roomName);
};

}  // namespace zorvath
