// Game: the cycle of building, play, the wipe and the next dummy.

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/achievements/hooks.h"
#include "game/core/clear_screen.h"
#include "game/core/game.h"
#include "game/core/game_background.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/player_money.h"
#include "game/core/save/game_data.h"
#include "game/core/scenes.h"
#include "game/core/sound/fatality_sound.h"
#include "game/core/sound/music_controller.h"
#include "game/core/sound/ui_sounds.h"
#include "game/desert/desert_sounds.h"
#include "game/desert/destroyer_mode.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/fatalities/fatality_manager.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/placement_grid.h"
#include "game/grid/wall_manager.h"
#include "game/grid/weapon_hider.h"
#include "game/gui/combo.h"
#include "game/gui/damages_manager.h"
#include "game/gui/gui_manager.h"
#include "game/gui/health_gui.h"
#include "game/gui/ingame_gui.h"
#include "game/gui/replay/gif_preview_gui.h"
#include "game/gui/skins/helmet_manager.h"
#include "game/gui/skins/skin_manager.h"
#include "game/gui/speed_game_gui.h"
#include "game/gui/tutorial/android_rate_us.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/handmode/hm_room.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/handmode/hm_weapon_formation.h"
#include "game/handmode/picker/hand_mode_weapons_gui.h"
#include "game/ragdoll/camera/mask_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_damage_checker.h"
#include "game/weapons/dungeon/voodoo/vodoo_effect.h"
#include "game/weapons/environment/gravity/gravity_effect.h"
#include "game/weapons/environment/gravity/zero_g_effect.h"
#include "game/weapons/lab/disco/disco.h"

namespace zorvath {
namespace {

constexpr Vec2 DOOR_POSITION{0, 1.8f};
constexpr Vec2 COMPLETE_MESSAGE_POSITION{0, -1};

// Completing a mode is the third and last occasion for the rating prompt.
constexpr int RATING_PROMPTS_BEFORE_COMPLETION = 2;

// The marks and the effects that a play has left in the room.
void ClearTracesOfPlay() {
  DecalManager::instance().DestroyAllBlood();
  FatalityManager::instance().DestroyCurrFatality();
  MaskManager::instance().SetOn(false);
  VodooEffect::instance().Off();
  WeaponsHideManager::instance().DestroyAllHiders();
  DamagesManager::instance().DestroyAllDamages();
  ZeroGEffect::instance().Stop();
  ZeroGEffect::instance().Clear();
  GravityEffect::instance().Off();
}

}  // namespace

// Callers get a usable position even between two dummies: the door's, where CreateRagdoll will put
// the next one.
Vec2 Game::GetRagdollPos() const { return m_ragdollScript ? m_ragdollScript->GetPos() : DOOR_POSITION; }

// Ends the stop that StopPlayWithMode began. Play still cannot start at this point if there is no
// dummy, since one comes only with CreateRagdoll.
void Game::NewRagdoll() {
  m_inStop = false;
  GameBackground::instance().OpenDoors();
  SkinManager::instance().SetCurrentSkin(true);
}

void Game::CreateRagdoll() {
  Object& dummy = m_ragdollPref.Instantiate(DOOR_POSITION);
  dummy.SetName("ragdoll");
  // The play starts by loading another scene, and the dummy made during building has to be carried
  // into it.
  dummy.SurviveSceneLoads();
  m_ragdollScript = dummy.Get<Ragdoll>();
  m_ragdollScript->Init();
  // The number is used and then advanced: the first dummy wears 1, and GetRagdollNumber answers 2
  // from then on.
  m_ragdollScript->SetId(m_ragdollId++);
  SkinManager::instance().SetCurrentSkin(false);
  HelmetManager::instance().Dress(*m_ragdollScript);

  GUIManager& gui = GUIManager::instance();
  gui.GetHealthGUI().Init(*m_ragdollScript);
  gui.InitDamageStats();
  GIFPreviewGUI::instance().ClearReplay();
  AndroidRateUs::ShowIfDue();
  Tutorial::OnDummyCreated();
}

void Game::LoadGameScene() {
  if (!CanStartPlay()) return;
  GUIManager::instance().ShowGUI(GUIManager::INGAME_GUI);
  World::instance().LoadScene(scenes::GAME);
  PlacementGrid::instance().DisableWeaponCollider();
}

// The state alone is not enough. StopPlayWithMode sets it to build while the wipe has yet to run,
// which m_inStop covers; after the wipe there is no dummy until the door has opened, which the
// last test covers.
bool Game::CanStartPlay() const { return m_state == GameState::build && !m_inStop && m_ragdollScript; }

void Game::StartGame() {
  // Asked again because a frame has passed since LoadGameScene, and a stop or an exit may have
  // come in between. It also makes a repeated call harmless, since the state is then play.
  if (!CanStartPlay()) return;
  m_ragdollScript->Drop();
  GameBackground::instance().CloseDoors();
  // Before the weapons start: a teleport's mouth opens the wall behind it, and one sold with its partner in hand
  // would leave that hole open for the whole play.
  PlacementGrid::instance().TrySellSelectedWeapon();
  // While the weapons are still where the player left them: a window closed during the play keeps the room.
  GameSave::AutosaveRoom();
  StartAllWeapons();
  // Holds until StopPlayWithMode calls StopIgnoreSelection. It follows StartAllWeapons, which
  // still has a selection to reset.
  PlacementGrid::instance().IgnoreSelection();
  GUIManager::instance().StartGame();
  GIFPreviewGUI::instance().SetAddFrames(true);
  Achievement128::StartTest();
  if (FatalityManager* fatalities = FatalityManager::TryInstance()) fatalities->ExpectPictures();
  MusicController::PlayGameMusic();
  Tutorial::OnPlayStarted();
  if (GameMode::IsDesertMode()) DestroyerModeRecords::instance().StartPlay();
  if (GameMode::IsHandMode()) {
    HM_WeaponCreater::instance().TryCreateLastUsedWeapon();
    PlayerMoney::SaveMoneyHandMode();
    // StopPlay and LeaveRoom switch this off again; StopPlayWithMode by itself does not.
    Input::instance().SetMultiTouch(true);
  }
  MyInputManager::instance().ChangeMenu(MenuType::SPEED);
}

void Game::StartAllWeapons() {
  PlacementGrid::instance().ResetSelection();
  // Changed before the weapons are started, so that one which asks for the state while starting
  // already reads play.
  m_state = GameState::play;
  PlacementGrid::instance().AllWeaponsPlayMode();
  MaskManager::instance().GenerateMask();
  GUIManager::instance().GetIngameGUI().ShowStopButton();
}

// Leaves the state at play: the blinking button only invites the player to stop, and the room
// stays as it is until then.
void Game::RoundEnd() {
  GUIManager::instance().GetIngameGUI().StartButtonBlink();
  for (Disco* ball : PlacementGrid::instance().WeaponsOf<Disco>()) ball->TurnOff();
  Achievement208::Check();
  Tutorial::OnRoundEnd();
}

// The work around StopPlayWithMode is done even when that call returns early because a stop is
// already under way.
void Game::StopPlay() {
  RagdollDamageChecker::ResetRecord();
  HelmetManager::instance().RemoveCoroutines();
  StopPlayWithMode(ClearScreen::NEW_RAGDOLL);
  MyInputManager::instance().ChangeMenu(MenuType::INGAME);
  Combo::instance().Reset();
  Tutorial::OnStop();
  Input::instance().SetMultiTouch(false);
}

void Game::StopPlayWithMode(int mode) {
  // A second stop during the wipe would start the wipe again. The flag stays set until NewRagdoll
  // clears it.
  if (m_inStop) return;
  m_inStop = true;
  // The state says build from here on, though the weapons return to building only in
  // AfterClearScreen. Code that needs them in their places must therefore check m_inStop too, as
  // SaveRoomAndProgress does.
  m_state = GameState::build;
  HandModeWeaponsGUI::instance().Hide();
  SpeedGameGUI::ResetSpeed();
  SetSpeed(1);
  GIFPreviewGUI::instance().ClearReplay();
  GIFPreviewGUI::instance().SetAddFrames(false);
  ClearScreen::instance().Clear(mode);
  PlacementGrid::instance().StopIgnoreSelection();
  FatalitySound::BuildingMode();
  if (GameMode::IsDesertMode()) DesertSounds::instance().SetTargetWindVolume(0);
  UISounds::PlayGuiButton();
  MusicController::PlayMenuMusic();
}

void Game::AfterClearScreen() {
  // A stop just before the exit wipes a room that is going anyway, and its empty scene would replace the menu.
  if (m_leaving) return;
  if (GameMode::IsDesertMode()) {
    DestroyerModeRecords::instance().Reset();
    DestroyerMode::instance().Reset();
  }
  World::instance().LoadScene(scenes::EMPTY);
  GUIManager& gui = GUIManager::instance();
  gui.ShowGUI(GUIManager::BUILDING_GUI);
  WallManager::Reset();
  m_state = GameState::build;
  PlacementGrid::instance().AllWeaponsBuildingMode();
  gui.ResetAchievements();
  // Before the dummy goes, since that pays for a new record.
  if (GameMode::IsHandMode()) {
    // Takes back the money that StartGame saved. Loaded after DestroyRagdoll, it would overwrite
    // the payment for the record.
    PlayerMoney::LoadMoneyHandMode();
    HM_WeaponFormation::instance().Reset();
    HM_Room::instance().SetWaterLevel(0);
  }
  DestroyRagdoll();
  ClearTracesOfPlay();
  Tutorial::OnRoomCleared();
  // Reads and clears the request in one step, so that one request gives one lesson and later wipes
  // do not repeat it.
  if (std::exchange(m_needShowArmoryAddWeaponsTutorial, false)) Tutorial::TeachAddingWeapons();
  // AllWeaponsBuildingMode has run by now, so the file gets the room as it was built and not as
  // the play left it.
  GameSave::AutosaveRoom();
}

void Game::DestroyRagdoll() {
  if (!m_ragdollScript) return;
  // Both panels are brought up to date while GetRagdoll still returns the dummy.
  GUIManager::instance().GetHealthGUI().Stop();
  GUIManager::instance().UpdateDamageStats();
  // The reference is emptied before the object is destroyed, so code that runs during the
  // destruction finds no current dummy.
  std::exchange(m_ragdollScript, nullptr)->object().Destroy();
}

// Replaces the dummy without a wipe. GetRagdoll may still be null on return, because the new one
// appears only when the door's animation calls CreateRagdoll.
void Game::RecreateRagdoll() {
  DestroyRagdoll();
  NewRagdoll();
}

void Game::GameComplete() {
  m_dungeonComplete.Instantiate(COMPLETE_MESSAGE_POSITION);
  GameData& progress = GameSave::gameData();
  // Only a count of exactly 2 asks for the prompt; with 0, 1 or 3 the progress is untouched. The
  // request is in memory until the next save.
  if (progress.m_appRatingShown == RATING_PROMPTS_BEFORE_COMPLETION) progress.m_showRatingAfterStops = 1;
}

}  // namespace zorvath
