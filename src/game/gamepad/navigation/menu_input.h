#pragma once

#include "game/gamepad/navigation.h"

namespace zorvath {

class MainMenuGUI;
class OptionsPanel;
class PauseMenu;
class Slider;
class Text;

// The button column of the main menu or of the pause menu, whichever `m_type` names.
class MainMenuControolerInput : public navigation::ScreenInput {
 public:
  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

 protected:
  void UpdateInput(InputType type) override;

 private:
  void UpdateMenu(MenuType type);
  bool IsOpen() const;
  void TakeOverNavigation();

  MenuType m_type = MenuType::MAIN;
  float m_offset = 0;
  Controller::StickLatch m_move;
};

// B closes the authors' page, with any device.
class AuthorControllerInput : public Component {
 public:
  void Update() override;
};

// The options of either menu: B closes them, with any device, and the stick moves between their controls.
class OptionsControllerInput : public Component {
 public:
  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  // The menu button that opened them, selected again when they close.
  std::string m_opener = "option";
  Controller::StickLatch m_move;
};

// The page that shows what the pad's buttons do, in three pages that the bumpers turn.
class ControllerOptionControllerInput : public Component {
 public:
  static constexpr std::string_view CATEGORY_NAMES[] = {"building", "test", "menu"};

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void OnActivate() override;
  void Update() override;
  void AfterUpdate() override;

  int currentPage() const { return m_currentCategoriesIndex; }
  void ShowPage(int page);

 private:
  void PlaceMarks();

  Ref<Object> m_lines, m_history, m_lb, m_rb;
  navigation::Guard m_exit{0.5f};
  int m_currentCategoriesIndex = 0;
  Controller::ButtonLatch m_bumper;
  bool m_needUpdate = true;
};

// Shows each text below it by the key that its object is named after, in capitals.
class ControllerSettingTranslator : public Component {
 public:
  void OnCreate() override;
  void UpdateText();
};

// The d-pad's left and right change a selected slider by a tenth of its range, every tenth of a second while held.
class SliderControllerInput : public Component {
 public:
  void Update() override;

 private:
  // A step waits a while after the press that asks for it; the next can be asked for in the frame after it.
  bool m_waiting = false;
  float m_waited = 0;
};

// A question that B answers with `m_func`, with any device. It opens on "no".
class ResetProgressControllerInput : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnActivate() override { Show(); }
  void Update() override;
  void Show();

 private:
  Action m_func;
  Controller::StickLatch m_move;
};

}  // namespace zorvath
