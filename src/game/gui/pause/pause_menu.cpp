/*
 * Runs the pause menu from the doors closing to the return to the room or the exit to the main
 * menu. Show stops the game and remembers a finishing scene's speed; Hide undoes this and picks
 * the input menu that fits the game state. The save and load screens replace the doors in between.
 * Two tasks outlast their calls: the delayed opening at the start, which Show cancels, and the
 * exit countdown, which blocks Hide.
 */
#include "game/gui/pause/pause_menu.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/user_interface.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/sound/ui_sounds.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/placement_grid.h"
#include "game/gui/gui_manager.h"
#include "game/gui/pause/options_panel.h"
#include "game/gui/speed_game_gui.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/camera/main_camera.h"

namespace zorvath {
namespace {

constexpr float SHUT_AT_START_SECONDS = 0.2f;
// Long enough for the loading text to reach the screen.
constexpr int EXIT_FRAMES = 6;

bool IsSceneRunning() { return Game::state() == GameState::pre_fatality || Game::IsFatalityNow(); }

}  // namespace

REGISTER_COMPONENT(PauseMenu);

void PauseMenu::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_pauseButton, m_saveRoomButton, m_loadRoomButton, m_doors, m_menuButtons, m_saveMenu,
                 m_loadMenu, m_options);
  DECLARE_ACTIONS(fields, &PauseMenu::Hide, &PauseMenu::OptionsShow, &PauseMenu::ShowSaveRoomMenu,
                  &PauseMenu::HideSaveRoomMenu, &PauseMenu::ShowLoadRoomMenu, &PauseMenu::HideLoadRoomMenu,
                  &PauseMenu::ExitToMainMenu);
}

void PauseMenu::Start() {
  m_pauseButton->clicked.Subscribe(*this, [this] { Show(); });
  m_doors->Play("shut");
  // Kept in a member so that Show can stop it. Otherwise a pause within the first 0.2 seconds
  // would have its doors opened again by this timer.
  m_hideSoon = After(SHUT_AT_START_SECONDS, [this] { OpenDoors(); });
}

void PauseMenu::Show() {
  if (m_showing) return;
  m_showing = true;
  m_hideSoon.Stop();
  if (GameMode::IsHandMode()) HM_WeaponCreater::instance().CreateFreeHand();
  Input::instance().SetMultiTouch(false);
  PlacementGrid::instance().IgnoreSelection();
  PlacementGrid::instance().TrySellSelectedWeapon();

  m_doors->Play("closing");
  MainCamera::instance().GoToMenu();
  GUIManager::instance().FadeHud(false);
  UISounds::PlayGuiButton();
  UISounds::ShowMenu();

  EnableButtons(true);
  // Must follow EnableButtons, because the links are built from which buttons are interactable at
  // this moment.
  LinkButtons();
  UserInterface::instance().Select(nullptr);
  MyInputManager::instance().ChangeMenu(MenuType::PAUSE);

  Game& game = Game::instance();
  // Read before the speed is set to 0, or the scene's speed would be lost. Outside such a scene it
  // stays empty, and Hide takes the speed from SpeedGameGUI instead.
  m_sceneSpeed = IsSceneRunning() ? std::optional(game.GetSpeed()) : std::nullopt;
  game.SetSpeed(0);
  SpeedGameGUI::instance().SetIgnoreKeyboard(true);
  GUIManager::instance().SetButtonEffects(false);
}

void PauseMenu::Hide() {
  // Once the exit has begun the menu can no longer be closed, so the game does not start again
  // during the countdown.
  if (!m_showing || m_exit.IsRunning()) return;
  m_showing = false;
  // Comes before the rest because closing a room screen switches the doors' object back on, which
  // OpenDoors needs, and sets the input menu to PAUSE, which the branch below then replaces.
  for (const auto& screen : {m_saveMenu, m_loadMenu}) {
    if (screen->IsSwitchedOn()) CloseRoomScreen(*screen);
  }
  const GameState state = Game::state();
  if (state == GameState::play) Input::instance().SetMultiTouch(true);
  Game::instance().SetSpeed(m_sceneSpeed.value_or(SpeedGameGUI::instance().currentSpeed()));
  SpeedGameGUI::instance().SetIgnoreKeyboard(false);
  GUIManager::instance().SetButtonEffects(true);

  // A finishing scene keeps the grid deaf and the tutorial where it is.
  if (state == GameState::fatality) {
    MyInputManager::instance().ChangeMenu(MenuType::SPEED);
  } else {
    Tutorial::ReturnToRoom(state == GameState::build ? MenuType::INGAME : MenuType::SPEED);
  }

  UISounds::PlayGuiButton();
  m_options->ShowOptions(false);
  EnableButtons(false);
  OpenDoors();
}

void PauseMenu::OpenDoors() {
  // At the start of a mode the doors are in "shut" and get their own animation; after a pause they
  // open with the ordinary one.
  m_doors->Play(m_doors->IsIn("shut") ? "unveiling" : "opening");
  MainCamera::instance().GoToGame();
  GUIManager::instance().FadeHud(true);
  UISounds::HideMenu();
}

void PauseMenu::OptionsShow() { m_options->OptionsShow(); }

void PauseMenu::SetSelectedElement(std::string_view button) { m_menuButtons->Child(button).Get<Control>().Select(); }

// During a play the weapons are not where the player left them, so rooms can be neither saved nor loaded.
void PauseMenu::EnableButtons(bool enabled) {
  for (Control* button : m_menuButtons->GetAllBelow<Control>()) {
    const bool needsRoom = m_saveRoomButton == button || m_loadRoomButton == button;
    // Disabling applies to all buttons, but enabling leaves out save and load unless the state is
    // build.
    button->SetInteractable(enabled && (!needsRoom || Game::state() == GameState::build));
  }
}

// Up and down lead past the buttons that cannot be used.
void PauseMenu::LinkButtons() {
  // Holds the last usable button passed. With A and C usable and B disabled between them, A leads
  // down to C, C leads up to A, and B gets no links. The first has nothing above and the last
  // nothing below, so the selection does not wrap round.
  Control* above = nullptr;
  for (Control* button : m_menuButtons->GetAllBelow<Control>()) {
    const bool usable = button->IsLive() && button->IsInteractable();
    button->SetNeighbour(Side::up, usable ? above : nullptr);
    // Clears the link from an earlier showing; the next usable button, if there is one, sets it
    // again.
    button->SetNeighbour(Side::down, nullptr);
    if (!usable) continue;
    if (above) above->SetNeighbour(Side::down, button);
    above = button;
  }
}

void PauseMenu::ShowSaveRoomMenu() {
  OpenRoomScreen(*m_saveMenu);
  MyInputManager::instance().ChangeMenu(MenuType::SAVE);
}

void PauseMenu::ShowLoadRoomMenu() {
  OpenRoomScreen(*m_loadMenu);
  MyInputManager::instance().ChangeMenu(MenuType::LOAD);
}

void PauseMenu::OpenRoomScreen(Object& screen) {
  UserInterface::instance().Select(nullptr);
  m_options->ShowOptions(false);
  // Switches off the doors' object while the screen is up. CloseRoomScreen must run to bring it
  // back, which Hide also sees to.
  m_doors->object().SetActive(false);
  screen.SetActive(true);
}

void PauseMenu::CloseRoomScreen(Object& screen) {
  screen.SetActive(false);
  m_doors->object().SetActive(true);
  MyInputManager::instance().ChangeMenu(MenuType::PAUSE);
}

void PauseMenu::ExitToMainMenu() {
  // A second press during the countdown would otherwise launch another exit.
  if (m_exit.IsRunning()) return;
  // The desert run ends with the press, not with the room.
  if (GameMode::IsDesertMode()) DestroyerModeRecords::instance().Reset();
  m_doors->Play("shutting");
  MainCamera::instance().GoToDefaulMask();
  UISounds::PlayGuiButton();
  MyInputManager::instance().ChangeMenu(MenuType::MAIN);
  m_exit = Launch(CountDownToExit());
}

Sequence PauseMenu::CountDownToExit() {
  // The wait is counted in frames, not in game time, which Show has stopped.
  co_await Frames(EXIT_FRAMES);
  Game::instance().LeaveRoom();
}

}  // namespace zorvath
