/*
 * Sends lines to standard error through one logger, made at the first write.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace zorvath::Log {

void Write(Level level, std::string_view line) {
  static const auto logger = [] {
    auto made = spdlog::stderr_color_mt("zorvath");
    made->set_pattern("%^%l%$: %v");
    return made;
  }();
  // Indexed by Level, so the order must match its enumerators.
  constexpr std::array LEVELS{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  logger->log(LEVELS[static_cast<std::size_t>(level)], line);
}

}  // namespace zorvath::Log
