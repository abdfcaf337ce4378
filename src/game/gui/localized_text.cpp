/*
 * Looks up a key's text and writes it into the TextBlock beside it: on creation, on a new key and
 * on each change of language.
 */
#include "game/gui/localized_text.h"

#include "engine/text/text_block.h"
#include "game/core/localization.h"

namespace zorvath {

REGISTER_COMPONENT(LocalizedText);

void LocalizedText::Declare(Fields& fields) {
  fields.Add("key", m_key);
  fields.Add("upper", m_upper);
}

void LocalizedText::Validate() {
  if (!m_key.empty() && !Localization::HasText(m_key)) Fail("there is no text \"{}\"", m_key);
}

void LocalizedText::OnCreate() {
  Localization::OnChangeLang.Subscribe(*this, [this] { UpdateText(); });
  UpdateText();
}

void LocalizedText::SetKey(std::string key) {
  m_key = std::move(key);
  UpdateText();
}

void LocalizedText::UpdateText() {
  if (m_key.empty()) return;
  const std::string text = Localization::GetText(m_key);
  // Capitals are made from the looked-up text, so the key itself keeps its case.
  Get<TextBlock>().SetText(m_upper ? ToUpper(text) : text);
}

}  // namespace zorvath
