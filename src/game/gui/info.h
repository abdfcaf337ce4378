#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zorvath {

class Text;

// A panel of explanation that buttons open and close. The first text in it shows the key `m_textID`.
class Info : public Component {
 public:
  void Declare(Fields& fields) override;
  void Start() override;

  void Show() { m_infoObj->SetActive(true); }
  void Hide() { m_infoObj->SetActive(false); }

 private:
  void UpdateText();

  Ref<Object> m_infoObj;
  std::string m_textID;
};

// Makes the box of its object as tall as the lines that are written into a text.
class SimpleTextResizer : public Component {
 public:
  void Declare(Fields& fields) override;
  void Start() override { UpdateSize(); }

  void UpdateSize();

 private:
  Ref<Text> m_text;
  float m_lineHeight = 45;
};

}  // namespace zorvath
