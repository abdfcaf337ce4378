#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class LocalizedText;
class TextField;

// Asks for a name, and keeps the room and its picture under it.
class SaveRoomGUI : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnActivate() override;

  // Returns straight to the game, or stays open and says what went wrong.
  void SaveRoom();

 private:
  void Complain(const char* key);
  void HideComplaint();

  Ref<TextField> m_input;
  Ref<LocalizedText> m_complaint;
};

}  // namespace zorvath
