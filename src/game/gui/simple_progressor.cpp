/*
 * Shows a count as the width of a bar, and recolours the bar on request.
 */
#include "game/gui/simple_progressor.h"

#include "engine/render/sprite.h"

namespace zorvath {

REGISTER_COMPONENT(SimpleProgressor);

void SimpleProgressor::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_bar); }

void SimpleProgressor::SetVals(int curr, int max) {
  // The share stays within 0 and 1: 15 of 60 gives 0.25, 80 of 60 gives 1, and a max of 0 gives 0
  // without dividing.
  const Vec2 scale(max > 0 ? Clamp01(static_cast<float>(curr) / static_cast<float>(max)) : 0, 1);
  if (m_bar->LocalScale() != scale) m_bar->SetLocalScale(scale);
}

void SimpleProgressor::SetBarColorMoreAmmo() { m_bar->Get<Sprite>().SetColor(MY_RED); }

void SimpleProgressor::SetGreenBarColor() { m_bar->Get<Sprite>().SetColor(MY_GREEN); }

}  // namespace zorvath
