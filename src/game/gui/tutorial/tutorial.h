#pragma once

#include "engine/scene/component.h"
#include "game/gamepad/my_input_manager.h"

namespace zorvath {

// The stages of the tutorial that the lab and the dungeon share. The progress file stores them.
namespace lab_stage {
constexpr int WELCOME = 0;
constexpr int BUY_MINE = 1;
constexpr int PLACE_MINE = 2;  // shown, but never stored
constexpr int PRESS_PLAY = 3;
constexpr int PRESS_STOP = 4;
constexpr int OPEN_DAMAGE = 5;
constexpr int DAMAGE_OPEN = 6;
constexpr int MONEY_AND_WEAPONS = 7;
constexpr int EARN_CRYSTAL = 8;
constexpr int OPEN_UPGRADES = 9;
constexpr int DONE = 10;
}  // namespace lab_stage

// The hand mode's progress. Up to MONEY_AND_WEAPONS, a stage shows the step of the same number.
namespace armory_stage {
constexpr int NO_STEP = -1;
constexpr int WELCOME = 0;
constexpr int PRESS_PLAY = 1;
constexpr int OPEN_PICKER = 2;  // shown, but never stored
constexpr int ATTACK = 3;
constexpr int PRESS_STOP = 4;
constexpr int MONEY_AND_WEAPONS = 5;
constexpr int EARN_WEAPONS = 6;
constexpr int ADD_WEAPONS = 10;
constexpr int DONE = 11;
constexpr int ADD_WEAPONS_STEP = 6;
}  // namespace armory_stage

// Guides a newcomer with an overlay that shows one step at a time. The game tells it what has happened, and it decides
// what follows. In the modes without a tutorial every operation does nothing.
class Tutorial : public Component, public Single<Tutorial> {
 public:
  // These show a step, and leave the progress as it is.
  static void SetTutorialStage2(int stage);
  static void SetArmoryTutorialStage(int step);

  // Whether the lab's tutorial belongs to this mode and stands there.
  static bool IsAt(int stage);
  // Move on to a stage, store it and show it, if the tutorial stands at `from`.
  static bool Advance(int from, int to);
  static bool AdvanceArmory(int from, int to, int step);
  // For a screen that closes over the room: the grid listens again and `then` is in front, unless a step waits for
  // its button.
  static void ReturnToRoom(MenuType then = MenuType::INGAME);

  // -- The play cycle

  static void OnDummyCreated();
  // The lab's steps belong to building, and the hand mode's to play.
  static void OnPanelsChanged(bool playing);
  static void OnPlayStarted();
  static void OnDummyLanded();
  static void OnRoundEnd();
  static void OnStop();
  static void OnRoomCleared();
  // Leaving the mode while the money step is shown counts as pressing its button.
  static void PassMoneyStep();
  // The hand mode's last lesson, and its end.
  static void TeachAddingWeapons();
  static void OnWeaponInfoShown();

  void Declare(Fields& fields) override;

 private:
  Object& CreateTutorial();
  void ShowOnly(std::string_view step);
  // The buttons of the first and of the money step.
  void Begin();
  void FinishMoneyStep();

  Template m_labOverlay, m_armoryOverlay;
  Ref<Object> m_tutorial;
};

}  // namespace zorvath
