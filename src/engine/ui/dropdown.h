#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace zorvath {

class ScrollView;
class Text;

// Picks one of several texts. A click opens the `list` object, whose scroll view gets one copy of the `item` template
// for each option, named by its index. An item is a button with the children "Text" and "mark".
class Dropdown : public Button {
 public:
  void Declare(Fields& fields) override;
  void Validate() override;
  void OnCreate() override { ShowValue(); }
  void OnDeactivate() override;

  // `languages` may give each option's language, so that it is drawn with that language's letter forms.
  void SetOptions(std::vector<std::string> options, std::vector<std::string> languages = {});
  int Value() const { return m_value; }
  // Tells the listeners if the value changes, as a choice does.
  void SetValue(int index);
  void SetValueSilently(int index);

  bool IsOpen() const { return m_list->IsSwitchedOn(); }
  void Open();
  void Close();

  Event<int> changed;

 protected:
  void OnClick() override { IsOpen() ? Close() : Open(); }

 private:
  void MakeItems();
  void ShowValue();
  std::string LanguageOf(std::size_t option) const;

  std::vector<std::string> m_options, m_languages;
  int m_value = 0;
  Ref<Text> m_label;
  Ref<Object> m_list;
  Ref<ScrollView> m_view;
  Template m_item;
  Action m_onChange;
  std::vector<Ref<Button>> m_items;
};

}  // namespace zorvath
