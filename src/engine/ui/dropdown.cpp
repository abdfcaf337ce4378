/*
 * Holds the options and the index of the chosen one, and shows that option in the label. The item
 * buttons are built at the first opening and kept until SetOptions replaces the options. Clicking
 * an item closes the list and then goes through SetValue, which tells the listeners if the index
 * changed.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace zorvath {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Declare(Fields& fields) {
  Button::Declare(fields);
  fields.Add("options", m_options);
  fields.Add("value", m_value);
  fields.Add("label", m_label);
  fields.Add("list", m_list);
  fields.Add("view", m_view);
  fields.Add("item", m_item);
  fields.Add("onChange", m_onChange);
  fields.AddAction("CloseList", this, &Dropdown::Close);
}

void Dropdown::Validate() {
  Button::Validate();
  m_onChange.Validate(object());
}

void Dropdown::OnDeactivate() {
  Button::OnDeactivate();
  if (m_list) m_list->SetActive(false);
}

void Dropdown::SetOptions(std::vector<std::string> options, std::vector<std::string> languages) {
  // Closing comes first, while the old items still exist, so that a selection on one of them
  // returns to the dropdown.
  Close();
  for (const Ref<Button>& item : std::exchange(m_items, {})) {
    item->object().SetActive(false);
    item->object().Destroy();
  }
  m_options = std::move(options);
  m_languages = std::move(languages);
  // Fits the old index to the new options without telling anyone: index 4 becomes 2 when three
  // options are left.
  SetValueSilently(m_value);
}

void Dropdown::SetValue(int index) {
  const int before = m_value;
  SetValueSilently(index);
  if (m_value == before) return;
  m_onChange.Invoke(object());
  changed.Fire(m_value);
}

void Dropdown::SetValueSilently(int index) {
  // With no options the upper limit is -1, and the outer max turns that into 0. The size becomes
  // an int before the subtraction, since an unsigned 0 - 1 would wrap round.
  m_value = std::max(0, std::min(index, static_cast<int>(m_options.size()) - 1));
  ShowValue();
}

void Dropdown::Open() {
  if (m_options.empty()) return;
  if (m_items.empty()) MakeItems();
  m_list->SetActive(true);
  Button& current = *m_items.at(static_cast<std::size_t>(m_value));
  for (const Ref<Button>& item : m_items) item->Child("mark").SetActive(item == &current);
  m_view->Reveal(current.object());
  // The selection enters the list only if the dropdown had it.
  if (IsSelected()) current.Select();
}

void Dropdown::Close() {
  // Takes the selection back before the list goes off, because a control that is not live no
  // longer counts as selected.
  if (std::ranges::any_of(m_items, [](const Ref<Button>& item) { return item->IsSelected(); })) Select();
  m_list->SetActive(false);
}

void Dropdown::MakeItems() {
  for (const std::string& option : m_options) {
    // The count of items so far is the index of this option; the click handler keeps its own copy.
    const int index = static_cast<int>(m_items.size());
    auto& item = m_item.Instantiate(&m_view->Contents()).Get<Button>();
    item.object().SetName(std::to_string(index));
    Text& text = item.Child("Text").Get<Text>();
    text.SetText(option);
    text.SetLanguage(LanguageOf(static_cast<std::size_t>(index)));
    item.clicked.Subscribe(*this, [this, index] {
      Close();
      SetValue(index);
    });
    // Links each item both ways with the one before it: of items 0, 1 and 2, item 1 gets 0 above
    // and 2 below.
    if (!m_items.empty()) {
      item.SetNeighbour(Side::up, m_items.back().get());
      m_items.back()->SetNeighbour(Side::down, &item);
    }
    m_items.emplace_back(item);
  }
}

std::string Dropdown::LanguageOf(std::size_t option) const {
  return option < m_languages.size() ? m_languages[option] : std::string();
}

void Dropdown::ShowValue() {
  const auto value = static_cast<std::size_t>(m_value);
  m_label->SetText(m_options.empty() ? "" : m_options.at(value));
  m_label->SetLanguage(LanguageOf(value));
}

}  // namespace zorvath
