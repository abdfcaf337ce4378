/*
 * Drives a door through animator triggers and leaves the later steps to events of its animation.
 * Open shows the figure and its number; CreateRagdoll then hides the figure and sees that a real
 * ragdoll exists. The other two events may offer the start button and switch off the weapon
 * collider.
 */
#include "game/core/background_door.h"

#include "engine/animation/animator.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/sound/ui_sounds.h"
#include "game/grid/building_gui.h"
#include "game/grid/placement_grid.h"
#include "game/gui/gui_manager.h"
#include "game/gui/skins/helmet_manager.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/ragdoll/ragdoll_number.h"

namespace zorvath {
namespace {

constexpr auto NEED_OPEN = "need_open";
constexpr auto NEED_CLOSE = "need_close";

}  // namespace

REGISTER_COMPONENT(BackgroundDoor);

void BackgroundDoor::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_anim, m_figure, m_ragdollNumber);
  DECLARE_ACTIONS(fields, &BackgroundDoor::CreateRagdoll, &BackgroundDoor::ShowStartGameButton,
                  &BackgroundDoor::DisableWeaponCollider);
}

void BackgroundDoor::Open() {
  // A close request that is still pending could otherwise shut the door that is about to open.
  m_anim->ResetTrigger(NEED_CLOSE);
  m_anim->SetTrigger(NEED_OPEN);
  m_figure->SetActive(true);
  HelmetManager::instance().SetCurrentHelmet(true);
  m_ragdollNumber->UpdateNumber(Game::instance().GetRagdollNumber());
  UISounds::OpenRagdollDoor();
}

void BackgroundDoor::Close() {
  m_anim->SetTrigger(NEED_CLOSE);
  UISounds::CloseRagdollDoor();
}

void BackgroundDoor::CreateRagdoll() {
  m_figure->SetActive(false);
  // A ragdoll that is already there is kept, so a repeated event does not make a second one.
  if (!Game::instance().GetRagdoll()) Game::instance().CreateRagdoll();
}

void BackgroundDoor::ShowStartGameButton() {
  // Until then the tutorial decides when the player may start.
  const bool guided = GameSave::GetTutorialProgress() < lab_stage::MONEY_AND_WEAPONS;
  // Sandbox and hand mode show the button even below that tutorial stage.
  if (!guided || GameMode::GetInSandbox() || GameMode::IsHandMode()) {
    GUIManager::instance().GetBuildingGUI().ShowStartGame();
  }
}

void BackgroundDoor::DisableWeaponCollider() { PlacementGrid::instance().DisableWeaponCollider(); }

}  // namespace zorvath
