#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class Control;
class OptionsPanel;

// The pair of doors that shuts on the room and freezes it. A mode begins behind them, and is left through them.
class PauseMenu : public Component, public Single<PauseMenu> {
 public:
  void Declare(Fields& fields) override;
  void Start() override;

  void Show();
  void Hide();
  bool isShowing() const { return m_showing; }
  OptionsPanel& options() const { return *m_options; }
  void SetSelectedElement(std::string_view button);

  // The room screens take the place of the doors while they are open.
  void ShowSaveRoomMenu();
  void HideSaveRoomMenu() { CloseRoomScreen(*m_saveMenu); }
  void ShowLoadRoomMenu();
  void HideLoadRoomMenu() { CloseRoomScreen(*m_loadMenu); }

  // Shows the loading text, and a few frames later saves and takes the mode down.
  void ExitToMainMenu();

 private:
  void OptionsShow();
  void OpenDoors();
  void EnableButtons(bool enabled);
  void LinkButtons();
  void OpenRoomScreen(Object& screen);
  void CloseRoomScreen(Object& screen);
  Sequence CountDownToExit();

  Ref<Control> m_pauseButton, m_saveRoomButton, m_loadRoomButton;
  Ref<Animator> m_doors;
  Ref<Object> m_menuButtons, m_saveMenu, m_loadMenu;
  Ref<OptionsPanel> m_options;

  bool m_showing = false;
  // The slow motion of the finishing scene that the menu has interrupted.
  std::optional<float> m_sceneSpeed;
  Task m_hideSoon, m_exit;
};

}  // namespace zorvath
