#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zorvath {

// Keeps the Text or WorldText beside it in the player's language. Fields: `key`, and `upper` for capitals.
// Without a key it leaves the text alone.
class LocalizedText : public Component {
 public:
  void Declare(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;

  const std::string& Key() const { return m_key; }
  bool Upper() const { return m_upper; }
  void SetKey(std::string key);
  void UpdateText();

 private:
  std::string m_key;
  bool m_upper = false;
};

}  // namespace zorvath
