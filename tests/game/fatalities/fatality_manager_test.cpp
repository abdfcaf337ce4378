/*
 * Plays rounds through short text scripts, then checks what a kill leaves behind: saved counters
 * and unlocks, the counter board on the wall, the stage, the stains, the game speed. Two tests end
 * the dummy with weapons really placed in the room; several others take a shortcut such as the
 * script's kill command. The state sits in singletons and named scene objects, so where a check
 * stands between play, kill and stop decides what it proves.
 */
#include "game/fatalities/fatality_manager.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/fatalities/fatality_counter.h"
#include "game/fatalities/fatality_scene.h"
#include "game/fatalities/fatality_text.h"
#include "game/gui/damages_manager.h"
#include "game/handmode/picker/hand_mode_weapons_gui.h"
#include "game/ragdoll/decal_manager.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

// The gun's case brings its own placement command, in the form the scripts below use; the mine's
// has none.
INSTANTIATE_TEST_SUITE_P(FirstWeapons, FinishingScene,
                         testing::Values(SceneCase{MINE}, SceneCase{GUN, "place 6 left -9.6 0"}));

class Fatality : public SceneTest {
 protected:
  static FatalityCounter& LabBoard() {
    return Object::Named("GameBackground/scene/fatalities_counter_lab").Get<FatalityCounter>();
  }
  // The label hangs beside the icon, not under it, hence the step up to the parent. This reads the
  // text on the board, not the saved number, so callers compare strings.
  static std::string ShownCount(WeaponType weapon) {
    return LabBoard().GetIconByWeapID(weapon)->Child("../count").Get<WorldText>().GetText();
  }
};

TEST_F(Fatality, RealWeaponsEndTheLabDummyRaiseItsCounterAndUnlockTheOtherModes) {
  Run("menu\nmode 1\nmoney 90000");
  // Six heights, 1.2 apart, on both side walls make twelve guns; {0} puts the same height into
  // both commands.
  for (const float y : {-3.f, -1.8f, -0.6f, 0.6f, 1.8f, 3.f})
    Run(Format("place 6 left -9.6 {0}\nplace 6 right 9.6 {0}", y));
  Run("play\nuntil fatality == 6 within 60\nuntil announced == true");
  EXPECT_EQ(ShownCount(GUN), "1");
  EXPECT_EQ(ShownCount(MINE), "0");
  // The dummy is dead and announced here, yet the flag is still unset; it must be set once the
  // stop has run.
  EXPECT_FALSE(GameSave::labDummyDestroyed());
  Run("stop");
  EXPECT_TRUE(GameSave::labDummyDestroyed());
  EXPECT_TRUE(GameSave::IsSandboxAvaible());
  EXPECT_TRUE(GameSave::IsDesertModeAvailable());
}

TEST_F(Fatality, RealMinesEndTheLabDummyAndOpenTheOtherModes) {
  // The floating mines of the last level are soft, so these are of the level before.
  Run("menu\nmode 1\nmoney 90000\nlevel 0 2");
  for (int x = -8; x <= 8; ++x) Run(Format("try place 0 floor {} -4.3", x));
  // Six rows of 19 columns give 114 tries, with x running from -7.2 to 7.2. Multiplying a whole
  // column number keeps rounding errors from adding up along a row.
  for (const float y : {-3.2f, -2.3f, -1.4f, -0.5f, 0.4f, 1.3f}) {
    for (int column = -9; column <= 9; ++column) Run(Format("try place 0 centre {} {}", 0.8f * column, y));
  }
  Run("play\nuntil fatality == 0 within 40\nuntil announced == true within 10");
  EXPECT_GE(Hits(MINE), 16100) << "the mines did it all";
  EXPECT_EQ(ShownCount(MINE), "1");
  Run("stop");
  EXPECT_TRUE(GameSave::labDummyDestroyed());
  EXPECT_TRUE(GameSave::IsSandboxAvaible());
  EXPECT_TRUE(GameSave::IsDesertModeAvailable());
}

TEST_F(Fatality, ALingeringEffectCountsAsItsWeaponAndAWeaponWithoutASceneLeavesTheStageEmpty) {
  Run("play\nkill 37\nstop\nplay\nkill 29");
  EXPECT_EQ(GameSave::GetFatalityCounter(ACID), 1);
  EXPECT_EQ(GameSave::GetFatalityCounter(PERIODIC_ACID), 0);
  // Reads the manager as the second kill left it, while the counters above cover both plays.
  EXPECT_EQ(FatalityManager::instance().currentFatality(), nullptr);
  Run("stop\nexpect state == build");
}

TEST_F(Fatality, TheBlackBackdropShowsNeitherTheRoomsStainsNorItsLastNumbers) {
  Run("place 6 left -9.6 0\nplay\nseconds 0.5");
  // Five stains at x = -4, -2, 0, 2 and 4, so the check for at least five below holds even if play
  // adds none.
  for (int i = 0; i < 5; ++i) DecalManager::instance().SpawnAllBlood(nullptr, {2.f * i - 4, 1}, {1, 0}, 1, true, false);
  // A shock burns the dummy's shadow into the wall behind it.
  DecalManager::instance().SpawnRagdollShockDecal(*Game::instance().GetRagdoll());
  DamagesManager::instance().AddDamage({3, 2}, 120);
  const auto shown = [](std::string_view holder) {
    std::vector<const Object*> objects;
    for (const Object* object : Object::Named(holder).Children())
      if (object->IsSwitchedOn()) objects.push_back(object);
    return objects;
  };
  const std::vector<const Object*> stains = shown("DecalManager/blood_holder");
  // Asserted, not expected: front() below is undefined on an empty list.
  ASSERT_GE(stains.size(), 5u);
  const std::vector<const Object*> shadows = shown("DecalManager/shock_holder");
  ASSERT_GE(shadows.size(), 1u);
  ASSERT_GE(shown("DamagesManager").size(), 1u);
  // Taken before the kill, which moves the stains to another layer; the last loop holds every
  // stain to this one value.
  const Layer own = stains.front()->GetLayer();
  Run("kill 6");
  // The marks may stay switched on, as long as the camera leaves out their layer. The numbers, in
  // contrast, must be gone from the list of shown objects.
  for (const auto* marks : {&stains, &shadows}) {
    for (const Object* mark : *marks) EXPECT_FALSE(Camera::Main().Layers().Contains(mark->GetLayer())) << mark->Path();
  }
  EXPECT_EQ(shown("DamagesManager").size(), 0u);
  Run("stop");
  // The shadows go with the stop's new room; the pools' stains are back on their own layer.
  for (const Object* stain : stains) EXPECT_EQ(stain->GetLayer(), own);
}

TEST_F(Fatality, AStopDuringTheWaitCancelsTheScene) {
  Run("play");
  // Called directly so that the test can stop inside the wait before the scene begins.
  FatalityManager::AttackRagdoll();
  FatalityManager::DestoryRagdoll();
  ASSERT_EQ(Game::state(), GameState::pre_fatality);
  Game::instance().StopPlay();
  // The three frames give a wait that survived the stop time to start its scene; -1 means that
  // none is running.
  Run("frames 3\nexpect state == build\nexpect fatality == -1");
}

TEST_F(Fatality, AKillInTheHandModeClosesThePicker) {
  Run("menu\nmode 5\nplay\nframes 2");
  HandModeWeaponsGUI::instance().ShowHide();
  ASSERT_TRUE(HandModeWeaponsGUI::instance().isShowing());
  Run("kill 53");
  EXPECT_FALSE(HandModeWeaponsGUI::instance().isShowing());
  EXPECT_EQ(Game::instance().GetSpeed(), 1);
}

TEST_F(Fatality, TheDesertHasNoScenes) {
  Run("menu\nmode 3\nplay\nweaken\nhit 6 5000 6\nframes 5\nexpect state == play");
}

TEST_F(Fatality, TheMinesSlowTimeForASecondAndBreakTheTrunk) {
  Kill({MINE});
  // Brackets the end of the slow motion: still slow after 95 frames, at full speed and announced
  // after 95 + 8 = 103.
  Run("frames 95\nexpect speed == 0.3\nexpect announced == false\nframes 8\nexpect speed == 1\nexpect announced == "
      "true");
  RunUntil([] { return FatalityScene::ragdoll().isBreaked(); }, "six blasts", 3);
}

TEST_F(Fatality, AWordFliesDownAndComesToRestExactly) {
  const FatalityText& word =
      FatalityText::Create(Template("fatalities/lab/plasmality/word"), {0, 1}, Object::Create("stage"));
  RunFrames(5);
  EXPECT_FALSE(word.InPlace());
  RunSeconds(1);
  // Exact equality holds only if the flight ends on the target itself, not merely near it.
  EXPECT_EQ(word.Position(), Vec2(0, 1));
}

TEST_F(Fatality, ABoardLightsAnIconOnlyInPlay) {
  const Sprite& icon = *LabBoard().GetIconByWeapID(GUN);
  const Color dim = icon.GetColor();
  LabBoard().SelectIcon(GUN);
  // Still in build, so the selection must change nothing.
  EXPECT_EQ(icon.GetColor(), dim);
  Run("play");
  LabBoard().SelectIcon(GUN);
  // Lighting replaces the tint with the default colour but keeps the icon's own alpha.
  EXPECT_EQ(icon.GetColor(), Color{}.WithAlpha(dim.a));
  LabBoard().ResetIconsColor();
  EXPECT_EQ(icon.GetColor(), dim);
}

}  // namespace
}  // namespace zorvath
