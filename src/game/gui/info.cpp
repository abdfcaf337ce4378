/*
 * Opens and closes a panel whose first text follows the player's language, and fits the height of
 * a box to the line breaks in a text.
 */
#include "game/gui/info.h"

#include "engine/ui/text.h"
#include "game/core/localization.h"

namespace zorvath {

REGISTER_COMPONENT(Info);
REGISTER_COMPONENT(SimpleTextResizer);

void Info::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_infoObj, m_textID);
  DECLARE_ACTIONS(fields, &Info::Show, &Info::Hide);
}

void Info::Start() {
  Localization::OnChangeLang.Subscribe(*this, [this] { UpdateText(); });
  UpdateText();
  Hide();
}

void Info::UpdateText() { m_infoObj->GetAllBelow<Text>().at(0)->SetText(Localization::GetText(m_textID)); }

void SimpleTextResizer::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_text, m_lineHeight); }

void SimpleTextResizer::UpdateSize() {
  if (!m_text) return;
  const std::string& text = m_text->GetText();
  // The last line has no break after it, so it is added: "a\nb\nc" has two breaks and three lines,
  // 135 high at the default line height of 45.
  const auto lines = std::ranges::count(text, '\n') + (text.size() > 1 ? 1 : 0);
  auto& box = Get<Widget>();
  box.SetSize({box.Size().x, m_lineHeight * static_cast<float>(lines)});
}

}  // namespace zorvath
