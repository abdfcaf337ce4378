/*
 * Shows the tutorial's steps and moves its stored progress on as the game reports events. The lab
 * and the dungeon share one set of stages, and the hand mode has its own; checks on the mode keep
 * the two apart, so an event can be reported to both. Advance and AdvanceArmory store a stage and
 * show it, while the SetStage functions only show. Some steps are shown without being stored, so
 * the progress can lag behind the screen, and the event handlers allow for that.
 */
#include "game/gui/tutorial/tutorial.h"

#include "engine/engine.h"
#include "engine/ui/widget.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/player_money.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gamepad/my_input_manager.h"
#include "game/gamepad/navigation/screens_input.h"
#include "game/grid/building_gui.h"
#include "game/grid/placement_grid.h"
#include "game/gui/base_gui.h"
#include "game/gui/gui_manager.h"
#include "game/gui/health_gui.h"
#include "game/gui/total_achievements_progress.h"

namespace zorvath {
namespace {

using namespace lab_stage;

// What showing a stage does to the grid: leaves it alone, makes it ignore selection, or lets it
// select again.
enum class Grid { asItIs, deaf, listening };

// What goes with a stage on the screen. `step` names the overlay's child that ShowOnly leaves
// active.
struct Stage {
  const char* step = "";
  bool startButton = false;
  Grid grid = Grid::asItIs;
};

// Indexed by the constants of lab_stage, so the order must match them: PRESS_PLAY is 3, and the
// fourth row shows step "3" with the start button. BUY_MINE and PLACE_MINE share step "2" and
// differ in its "selection" child.
constexpr Stage STAGES[DONE + 1] = {
    {.step = "1"},
    {.step = "2"},
    {.step = "2"},
    {.step = "3", .startButton = true},
    {.step = "4"},
    {.step = "5"},
    {},
    {.step = "6", .grid = Grid::deaf},
    {.startButton = true, .grid = Grid::listening},
    {.step = "7", .grid = Grid::deaf},
    {.startButton = true, .grid = Grid::listening},
};
// The stage comes from a file, and may be anything.
constexpr Stage UNKNOWN_STAGE{.startButton = true};

constexpr int ALL_CARDS = 4;
// A player who hoards crystals this far into a mode is shown the upgrades once more.
constexpr int HOARDED_CRYSTALS = 2;
constexpr float REMINDER_PROGRESS = 0.13f;

bool HasLabTutorial() { return !GameMode::GetInSandbox() && !GameMode::IsHandMode(); }

bool IsArmoryAt(int stage) { return GameMode::IsHandMode() && GameSave::GetArmoryTutorialProgress() == stage; }

// A tablet keeps the achievement cards open: a hint moves out of their way, or is not needed at all.
class TabletHint : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_shift, m_hidden); }

  void OnCreate() override {
    if (!GUIManager::IsTablet()) return;
    object().SetLocalPosition(object().LocalPosition() + m_shift);
    object().SetActive(!m_hidden);
  }

 private:
  Vec2 m_shift{0, 0};
  bool m_hidden = false;
};

// Points up at the badge of the next weapon that the damage bar unlocks, which is what the lesson speaks of.
class PointsAtNextUnlock : public Component {
 public:
  void Update() override {
    // Looked up anew in each frame, as the next unlock changes during play. Without a badge the
    // pointer stays where it was.
    if (const Object* badge = GUIManager::instance().GetHealthGUI().NextUnlockBadge())
      object().SetPosition(badge->ToWorld({0, -Widget::BoxOf(*badge).Size().y / 2}));
  }
};

// Moves the hand that shows a drag from a button on the panel to its place in the room, which lie further apart on a
// squarer screen; the hand's animator, on the same beat, does the rest.
class DragHint : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_from, m_fromOffset, m_to, m_toOffset); }
  void OnActivate() override { m_time = 0; }
  void Update() override {
    constexpr float BEAT = 2.6f, LEAVES = 0.6f, ARRIVES = 1.8f;
    m_time = Repeat(m_time + Time::FRAME, BEAT);
    // The hand rests until 0.6 s, travels until 1.8 s, and waits at its goal for the rest of the
    // beat. At 1.2 s the fraction is 0.6 / 1.2 = 0.5, half the way before easing.
    const float way = Eased(Ease::smooth, Clamp01((m_time - LEAVES) / (ARRIVES - LEAVES)));
    object().SetPosition(Lerp(m_from->ToWorld(m_fromOffset), m_to->ToWorld(m_toOffset), way));
  }

 private:
  Ref<Object> m_from, m_to;
  Vec2 m_fromOffset{0, 0}, m_toOffset{0, 0};
  float m_time = 0;
};

// Lab stages are stored here. SetTutorialStage2 alone changes just what is shown.
void GoTo(int stage) {
  GameSave::SetTutorialProgress2(stage);
  Tutorial::SetTutorialStage2(stage);
}

}  // namespace

REGISTER_COMPONENT(Tutorial);
REGISTER_COMPONENT(TabletHint);
REGISTER_COMPONENT(PointsAtNextUnlock);
REGISTER_COMPONENT(DragHint);

void Tutorial::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_labOverlay, m_armoryOverlay);
  DECLARE_ACTIONS(fields, &Tutorial::Begin, &Tutorial::FinishMoneyStep);
}

// -- Showing

Object& Tutorial::CreateTutorial() {
  // The overlay is made when a step is first shown and then kept. Until then m_tutorial is null,
  // which OnPanelsChanged has to check.
  if (m_tutorial) return *m_tutorial;
  m_tutorial = (GameMode::IsHandMode() ? m_armoryOverlay : m_labOverlay).Instantiate(&object());
  if (!GameMode::IsHandMode())
    m_tutorial->Child(GameMode::IsDungeonMode() ? "2/mine_dungeon" : "2/mine_lab").SetActive(true);
  return *m_tutorial;
}

void Tutorial::ShowOnly(std::string_view step) {
  // A step that no child is named after hides them all. NO_STEP asks for "-1".
  for (Object* child : CreateTutorial().Children()) child->SetActive(child->Name() == step);
}

void Tutorial::SetTutorialStage2(int stage) {
  if (!HasLabTutorial()) return;
  // Stages 0 to 10 have a row. A stored 12 or -1 must not index the table.
  const Stage& shown = stage >= WELCOME && stage <= DONE ? STAGES[stage] : UNKNOWN_STAGE;
  instance().ShowOnly(shown.step);
  // ShowOnly has just made the overlay if there was none, so this must come after it.
  Object& overlay = *instance().m_tutorial;
  overlay.Child("2/selection").SetActive(stage == BUY_MINE);

  BuildingGUI& panel = BuildingGUI::instance();
  shown.startButton ? panel.ShowStartGame() : panel.HideStartGame();
  if (shown.grid == Grid::deaf) PlacementGrid::instance().IgnoreSelection();
  if (shown.grid == Grid::listening) PlacementGrid::instance().StopIgnoreSelection();
  if (stage == DONE) GameSave::OpenSteamAchievement(A_TUTORIAL_COMPLETED);
  // With the pad switched on, its selection follows the step that is shown. Without it a selected mine button would
  // swell for a finger too.
  if (auto* pad = overlay.TryGet<TutorialInputController>(); pad && Engine::instance().IsEnabled("gamepad"))
    pad->SetTutorialStage(stage);

  // OnRoundEnd can show this step while the lab's overlay is still hidden for play, so the overlay
  // is switched on again and the menu in front is left as it is.
  if (stage == PRESS_STOP) {
    overlay.SetActive(true);
  } else {
    MyInputManager::instance().ChangeMenu(shown.startButton ? MenuType::INGAME : MenuType::TUTORIAL);
  }
}

void Tutorial::SetArmoryTutorialStage(int step) {
  if (!GameMode::IsHandMode()) return;
  instance().ShowOnly(std::to_string(step));
  instance().m_tutorial->SetActive(true);
}

// -- Moving on

bool Tutorial::IsAt(int stage) { return HasLabTutorial() && GameSave::GetTutorialProgress() == stage; }

// Returns false and changes nothing if the tutorial stands elsewhere, so callers can report an
// event without checking the stage first.
bool Tutorial::Advance(int from, int to) {
  if (!IsAt(from)) return false;
  GoTo(to);
  return true;
}

// The step is passed apart from the stage because the two numberings part after MONEY_AND_WEAPONS:
// stage EARN_WEAPONS is 6 and shows nothing, while step 6 belongs to stage ADD_WEAPONS.
bool Tutorial::AdvanceArmory(int from, int to, int step) {
  if (!IsArmoryAt(from)) return false;
  GameSave::SetArmoryTutorialProgress(to);
  SetArmoryTutorialStage(step);
  return true;
}

void Tutorial::ReturnToRoom(MenuType then) {
  // These two steps wait for a button on the overlay, so the grid is not woken and the tutorial's
  // menu stays in front.
  const bool stepWaits = IsAt(WELCOME) || IsAt(MONEY_AND_WEAPONS);
  if (!stepWaits) PlacementGrid::instance().StopIgnoreSelection();
  MyInputManager::instance().ChangeMenu(stepWaits ? MenuType::TUTORIAL : then);
}

void Tutorial::Begin() {
  UISounds::PlayGuiButton();
  // One button serves both tutorials. At most one of the two calls acts, as one needs the hand
  // mode and the other excludes it.
  AdvanceArmory(armory_stage::WELCOME, armory_stage::PRESS_PLAY, armory_stage::PRESS_PLAY);
  if (Advance(WELCOME, BUY_MINE)) PlacementGrid::instance().StopIgnoreSelection();
}

void Tutorial::FinishMoneyStep() {
  UISounds::PlayGuiButton();
  PassMoneyStep();
  GameSave::Save();
}

void Tutorial::PassMoneyStep() {
  AdvanceArmory(armory_stage::MONEY_AND_WEAPONS, armory_stage::EARN_WEAPONS, armory_stage::NO_STEP);
  if (Advance(MONEY_AND_WEAPONS, EARN_CRYSTAL)) GUIManager::instance().GetBaseGUI().SetVisibleAchievements(ALL_CARDS);
}

// -- The play cycle

void Tutorial::OnDummyCreated() {
  const int stage = GameSave::GetTutorialProgress();
  if (stage <= MONEY_AND_WEAPONS) SetTutorialStage2(stage);
  const int armoryStage = GameSave::GetArmoryTutorialProgress();
  // Stages ATTACK and PRESS_STOP are left out: their steps belong to a running round, not to a
  // fresh dummy.
  const bool waits = armoryStage <= armory_stage::PRESS_PLAY || armoryStage == armory_stage::MONEY_AND_WEAPONS;
  if (waits) SetArmoryTutorialStage(armoryStage);
}

void Tutorial::OnPanelsChanged(bool playing) {
  // In the lab the overlay shows while `playing` is false, in the hand mode while it is true.
  if (const Ref<Object> overlay = instance().m_tutorial) overlay->SetActive(playing == GameMode::IsHandMode());
}

void Tutorial::OnPlayStarted() {
  // Clears the step but leaves the progress at PRESS_PLAY, which OnDummyLanded checks for before
  // it shows OPEN_PICKER.
  if (IsArmoryAt(armory_stage::PRESS_PLAY)) SetArmoryTutorialStage(armory_stage::NO_STEP);
  AdvanceArmory(armory_stage::ADD_WEAPONS, armory_stage::DONE, armory_stage::NO_STEP);
}

void Tutorial::OnDummyLanded() {
  if (IsArmoryAt(armory_stage::PRESS_PLAY)) SetArmoryTutorialStage(armory_stage::OPEN_PICKER);
}

void Tutorial::OnRoundEnd() {
  if (IsArmoryAt(armory_stage::PRESS_STOP)) SetArmoryTutorialStage(armory_stage::PRESS_STOP);
  if (IsAt(PRESS_PLAY)) SetTutorialStage2(PRESS_STOP);
}

void Tutorial::OnStop() {
  if (!HasLabTutorial() || GameSave::additionalUpgradesNotification()) return;
  if (PlayerMoney::GetEuros() < HOARDED_CRYSTALS) return;
  if (GUIManager::instance().GetAchievementProgress().GetPrc() <= REMINDER_PROGRESS) return;
  GameSave::SetAdditionalUpgradesNotification(true);
  // GoTo instead of Advance, because the reminder may come at any stage. Even a finished tutorial
  // goes back to OPEN_UPGRADES, and the flag set above keeps this from happening twice.
  GoTo(OPEN_UPGRADES);
}

void Tutorial::OnRoomCleared() {
  // OnRoundEnd shows PRESS_STOP without storing it, so after a round the progress can still read
  // PRESS_PLAY. Both lead on from here.
  if (IsAt(PRESS_PLAY) || IsAt(PRESS_STOP)) GoTo(OPEN_DAMAGE);
  if (PlayerMoney::GetEuros() > 0) Advance(EARN_CRYSTAL, OPEN_UPGRADES);
  constexpr int MONEY = armory_stage::MONEY_AND_WEAPONS;
  if (AdvanceArmory(armory_stage::PRESS_STOP, MONEY, MONEY)) GameSave::Save();
}

void Tutorial::TeachAddingWeapons() {
  // Stored without a check of the current stage, unlike the moves through AdvanceArmory.
  GameSave::SetArmoryTutorialProgress(armory_stage::ADD_WEAPONS);
  SetArmoryTutorialStage(armory_stage::ADD_WEAPONS_STEP);
  GameSave::Save();
  BuildingGUI::instance().ShowHandWeapons();
}

void Tutorial::OnWeaponInfoShown() {
  if (AdvanceArmory(armory_stage::ADD_WEAPONS, armory_stage::DONE, armory_stage::NO_STEP)) {
    GameSave::OpenSteamAchievement(A_TUTORIAL_COMPLETED);
  }
}

}  // namespace zorvath
