/*
 * Shows how far a mode has got as a text and a bar fill, and whether it is open. Both progress
 * setters go through Show, so the fill is limited in one place. Update decides afresh each time
 * whether the reset button is out, and keeps no state of its own for it.
 */
#include "game/gui/main_menu/menu_button_progress.h"

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zorvath {
namespace {

constexpr Color SANBOX_ACTICE_COLOR{0, 1, 0.2157f, 1};
constexpr Color SANDBOX_INACTIVE_COLOR{1, 1, 1, 0.2392f};

bool HasAttention(const Control& control) { return control.IsHovered() || control.IsSelected(); }

}  // namespace

REGISTER_COMPONENT(MenuButtonProgress);

void MenuButtonProgress::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_bar, m_text, m_clearProgress, m_lock); }

void MenuButtonProgress::Update() {
  if (!m_clearProgress) return;
  // A finger cannot hover without entering the mode, so on a touch screen the button stays out.
  const bool wanted =
      Input::instance().IsTouchScreen() || HasAttention(Get<Control>()) || HasAttention(*m_clearProgress);
  // The reset button's own hover or selection counts too. Without it the button would vanish as
  // the pointer left the card to reach it.
  m_clearProgress->object().SetActive(wanted);
}

void MenuButtonProgress::SetProgress(int val, int max) {
  Show(Format("{}/{}", val, max), static_cast<float>(val) / static_cast<float>(max));
}

void MenuButtonProgress::SetFProgress(float val, float max) {
  // The text is truncated, not rounded, so it never shows more than was reached: 12.37 gives
  // 123.7, then 123, and reads "12.3 m". The bar uses the uncut value.
  Show(Format("{} m", std::trunc(val * 10) / 10), val / max);
}

void MenuButtonProgress::SetOpen(bool open) {
  Get<Control>().SetInteractable(open);
  m_bar->SetColor(open ? SANBOX_ACTICE_COLOR : SANDBOX_INACTIVE_COLOR);
  m_lock->SetActive(!open);
}

void MenuButtonProgress::Show(std::string text, float share) {
  m_text->SetText(std::move(text));
  // A result past the maximum, such as 5 of 4, fills the bar at 1 while the text still says "5/4".
  m_bar->SetFill(std::clamp(share, 0.f, 1.f));
}

}  // namespace zorvath
