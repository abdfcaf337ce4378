#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// For a device without a console: shows whatever has been logged to it in the Text beside it.
class LogOutput : public Component {
 public:
  static void LogAdd(std::string_view text) { m_log += text; }

  void Update() override;

 private:
  static inline std::string m_log;
};

}  // namespace zorvath
