#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace zorvath {

class Animator;
class LocalizedText;
class MenuButtonProgress;
class OptionsPanel;

// The game's front door: the six modes with the player's progress in each, the options, the authors' page and the
// questions that reset a mode. It is the only way into a mode.
class MainMenuGUI : public Component, public Single<MainMenuGUI> {
 public:
  enum class ResetMode { NONE, LAB, DUNGEON, HAND };

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  // Shuts the doors, and enters the mode a moment later. Only the first choice counts.
  void PlayMode(int mode);
  // Hides or shows the whole menu, for what plays in front of it.
  void ShowMainMenu(bool shown);
  void SetSelectedElement(std::string_view button);

  OptionsPanel& options() const { return *m_options; }
  bool isAuthorShow() const { return m_showAuthors; }
  void AutorsShow(bool shown);

 private:
  void UpdateButtonsProgress();
  void ShowTip();
  // The cartoon lies over the menu, and goes with it.
  void CreateCartoon();
  void OptionsShow();
  void AuthorsClick();
  void ShowResetProgressMenu(ResetMode mode);
  void HideResetProgressMenu();
  void ResetStoryProgress();
  void OpenTranslateURL();
  void ExitToDesktop();

  static inline bool m_cartoonWasCreated = false;

  Template m_cartoon;
  Ref<Animator> m_doors;
  Ref<Object> m_mainMenuButtons, m_progressResetMenu, m_translateButton;
  Ref<MenuButtonProgress> m_lab, m_dungeon, m_armory, m_sandbox, m_desert, m_master;
  Ref<OptionsPanel> m_options;
  Ref<LocalizedText> m_resetGameText, m_tip;

  bool m_showAuthors = false;
  bool m_inLoadGameMode = false;
  ResetMode m_resetMode = ResetMode::NONE;
};

}  // namespace zorvath
