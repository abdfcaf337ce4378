/*
 * Sizes a row of child dots on demand and colours it by progress.
 */
#include "game/gui/upgrades/upgrades_progressor.h"

#include "engine/ui/image.h"

namespace zorvath {
namespace {

constexpr Color OPENED_COLOR{0, 1, 1, 1};
constexpr Color CLOSED_COLOR{0, 0, 0, 1};

}  // namespace

REGISTER_COMPONENT(UpgradesProgressor);

void UpgradesProgressor::SetProgress(int progress, int maxDots) {
  // The reference sees each added dot, which ends the loop. Surplus dots stay.
  const std::vector<Object*>& dots = object().Children();
  while (std::ssize(dots) < maxDots) m_dot.Instantiate(&object());
  for (int i = 0; i < maxDots; ++i) {
    dots[i]->Child("quad").Get<Image>().SetColor(i < progress ? OPENED_COLOR : CLOSED_COLOR);
  }
}

}  // namespace zorvath
