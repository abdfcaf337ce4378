/*
 * These tests cover the menu that dresses the dummy in a skin and a helmet, by mouse and by
 * gamepad, and the rule for moving through its grid. The menu exists only when the skins feature
 * is switched on, so the fixtures pass the features before their script enters a mode. A choice is
 * followed from the click to the managers, the stored save, the dummy in the room and the one on
 * the door. The menu also takes the room's taps and the current input menu while it is open, and
 * closing it has to give both back.
 */
#include "game/gui/skins/skin_menu.h"

#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/placement_grid.h"
#include "game/gui/skins/helmet_manager.h"
#include "game/gui/skins/skin_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

// Indices run along the rows, two to a row, so down adds 2 and right adds 1, and -1 means that
// nothing is chosen. From 5, down would be 7, which does not exist, so the focus falls on 6. From
// 0 with 2 chosen, down passes over it to 4. From 6 there is nothing below and the focus stays.
TEST(SkinMenuGrid, ThePadStepsThroughFourRowsOfHelmetsAndOverTheChosenOne) {
  struct Move {
    int count, focused, chosen;
    Vec2 direction;
    int next;
  };
  // Seven helmets make two columns; the last row has only its first.
  for (const Move& move : {Move{7, 5, -1, {0, -1}, 6}, Move{7, 0, -1, {0, -1}, 2}, Move{7, 2, -1, {0, 1}, 0},
                           Move{7, 0, 2, {0, -1}, 4}, Move{7, 0, 0, {1, 0}, 1}, Move{7, 6, -1, {0, -1}, 6}}) {
    EXPECT_EQ(SkinMenu::NextItemInGrid(move.count, move.focused, move.chosen, move.direction), move.next)
        << move.focused << " by " << move.direction.x << ", " << move.direction.y;
  }
}

using SkinMenuDormant = PlayTest;

TEST_F(SkinMenuDormant, WithoutTheSkinsThereIsNoMenuAndNoButton) {
  Run("skip-tutorials\nmode 2\nframes 2");
  EXPECT_EQ(SkinMenu::TryInstance(), nullptr);
  EXPECT_EQ(Object::Find("skin_menu_button"), nullptr);
  // This is the spot where a click opens the menu when the feature is on; here it must not make
  // the room ignore taps.
  Run("mouse move 0 2.3\nmouse down left\nframes 1\nmouse up left\nframes 2");
  EXPECT_FALSE(PlacementGrid::instance().ignoreSelection());
}

class SkinMenuOpen : public PlayTest {
 protected:
  SkinMenuOpen() : PlayTest({.features = {"skins"}}) { Run("skip-tutorials\nmode 2\nframes 2"); }

  static SkinMenu& Menu() { return SkinMenu::instance(); }
  // The menu must be closed beforehand. It opens on the helmets, so the helmet is clicked before
  // the tab is changed, and ok closes it again.
  void Choose(int helmet, int skin) {
    Run(Format("click skin_menu_button\nframes 8\nclick holder/helmets/{}\nclick categories/skins\nframes 2", helmet));
    Run(Format("click holder/skins/{}\nclick bot/ok\nframes 2", skin));
  }
  static Object& Item(std::string_view path) { return Object::Named("SkinMenu/menu/panel/holder").Child(path); }
  static RagdollPart& Head() { return *Game::instance().GetRagdoll()->GetPartByType(T_HEAD); }
  static Object& Chest() { return Game::instance().GetRagdoll()->GetPartByType(T_BODY_0)->object(); }
  // Null means that the helmet is gone from the head, while a hidden one is still found, so tests
  // can tell the two apart.
  static Object* WornHelmet() { return Head().object().FindChild("helmet/staticHelmet"); }
};

TEST_F(SkinMenuOpen, AClickOnTheDummyOpensItOverARoomThatIgnoresTaps) {
  Run("mouse move 0 2.3\nframes 2\nmouse down left\nframes 1\nmouse up left\nframes 8");
  ASSERT_TRUE(Menu().IsShown());
  EXPECT_TRUE(Menu().HelmetsShown());
  // While the menu is open the grid must ignore selection, or a click on an item could also pick a
  // weapon behind it.
  EXPECT_TRUE(PlacementGrid::instance().ignoreSelection());
  EXPECT_FALSE(Object::Named("skin_menu_button").Get<Control>().IsInteractable());
  EXPECT_EQ(MyInputManager::instance().currentMenu(), MenuType::SKIN);
  EXPECT_EQ(Menu().chosenHelmet()->Name(), "0") << "the helmet worn";

  Run("click bot/ok\nframes 2");
  EXPECT_FALSE(Menu().IsShown());
  EXPECT_FALSE(PlacementGrid::instance().ignoreSelection());
  EXPECT_EQ(MyInputManager::instance().currentMenu(), MenuType::INGAME);
}

TEST_F(SkinMenuOpen, APressThatBeganOffTheDummyOpensNothing) {
  // The button goes down beside the dummy and comes up over it. A click needs both ends on the
  // dummy, so this drag must not count.
  Run("mouse move 3 2.3\nframes 1\nmouse down left\nframes 1\nmouse move 0 2.3\nframes 2\nmouse up left\nframes 4");
  EXPECT_FALSE(Menu().IsShown());
}

TEST_F(SkinMenuOpen, EveryItemIsOpenAndShowsItsPicture) {
  Run("click skin_menu_button\nframes 8");
  for (int id = 0; id < HelmetManager::instance().HelmetsCount(); ++id) {
    const Image& image = Item(Format("helmets/{}/image", id)).Get<Image>();
    EXPECT_EQ(image.GetImage(), HelmetManager::instance().GetHelmetImg(id));
    // Plain white leaves the picture untinted, so no item looks locked or greyed out.
    EXPECT_EQ(image.GetColor(), Color(1, 1, 1, 1));
  }
  Run("click categories/skins\nframes 2");
  EXPECT_EQ(Menu().chosenSkin()->Name(), "3") << "the log that is worn";
  for (const char* id : {"0", "1", "2", "3"}) {
    const auto parts = Item(Format("skins/{}/skin", id)).GetAllBelow<Image>();
    // A skin's preview is put together from one image per body part, so a missing part shows up as
    // a wrong count.
    EXPECT_EQ(std::ssize(parts), BODY_PART_COUNT);
    EXPECT_EQ(parts.back()->GetColor(), Color(1, 1, 1, 1));
  }
  Run("click holder/skins/0");
  EXPECT_EQ(Menu().hint(), "");
}

TEST_F(SkinMenuOpen, TheChoiceDressesTheDummyAndTheDoorAndIsStored) {
  Choose(/*helmet=*/3, /*skin=*/1);
  EXPECT_EQ(SkinManager::instance().skinType(), SkinEnum::Zombi);
  EXPECT_EQ(GameSave::GetCurrentSkin(), 1);
  EXPECT_EQ(GameSave::GetCurrentHat(), 3);
  EXPECT_EQ(WornHelmet()->Get<Sprite>().GetImage(), HelmetManager::instance().GetHelmetImg(3));
  const Skin& zombie = SkinManager::instance().skin();
  EXPECT_EQ(Chest().Get<Sprite>().GetImage(), zombie.GetSprite(T_BODY_0, 0));
  EXPECT_EQ(Chest().Child("number").Get<WorldText>().GetColor(), zombie.numberColor());

  // Play and stop bring a new dummy, which has to be dressed from the stored choice and not by the
  // menu.
  Run("play\nstop");
  EXPECT_EQ(Chest().Get<Sprite>().GetImage(), zombie.GetSprite(T_BODY_0, 0)) << "the next dummy too";
  EXPECT_EQ(WornHelmet()->Get<Sprite>().GetImage(), HelmetManager::instance().GetHelmetImg(3));
}

TEST_F(SkinMenuOpen, TheRobotWearsNoHelmetAndLosesNone) {
  Choose(/*helmet=*/1, /*skin=*/2);
  EXPECT_FALSE(WornHelmet()->IsActive());
  EXPECT_FALSE(Object::Named("GameBackground/door/opening/carrier/log/head/helmetDrop").IsActive());
  Run("play\nhit 1 2000 11\nframes 3");
  // Without real damage to the head, a helmet that stays on would prove nothing.
  ASSERT_GT(Head().damageLvl(), 0);
  // The pointer alone is tested: the helmet is hidden under this skin but must still hang on the
  // head for a later change of skin.
  EXPECT_TRUE(WornHelmet()) << "not knocked off";

  Run("stop\nclick b_RagdollDamage\nseconds 0.5");
  const SpriteImage shown = Object::Named("dummy_log/head").Get<Image>().GetImage();
  const auto robots = [](int level) {
    return SpriteImage::Load(Format("ragdoll/robot/damage_figure.svg#head_{}", level));
  };
  // Any of the three hurt levels will do, as the exact one depends on the hit; an undamaged head
  // would not match.
  EXPECT_TRUE(shown == robots(1) || shown == robots(2) || shown == robots(3))
      << "the damage screen shows the robot, hurt";

  // The damage screen has to be closed before the button for the skins can be clicked.
  Run("click DamageGUI/panel/close\nclick skin_menu_button\nframes 8\nclick categories/skins\nclick holder/skins/0");
  Run("click bot/ok\nframes 2");
  EXPECT_TRUE(WornHelmet()->IsActive()) << "the crash-test dummy wears it again";
}

class SkinMenuByPad : public PlayTest {
 protected:
  SkinMenuByPad() : PlayTest({.features = {"skins", "gamepad"}}) { Run("skip-tutorials\nmode 2\nframes 2"); }
};

TEST_F(SkinMenuByPad, EachTabSelectsItsChosenItem) {
  Run("pad A\nframes 2");
  // The selection below is expected for a pad, so the press must first have made it the current
  // input.
  ASSERT_EQ(MyInputManager::instance().currentInput(), InputType::GAMEPAD);
  SkinMenu& menu = SkinMenu::instance();
  menu.Show();
  EXPECT_TRUE(menu.chosenHelmet()->Get<Control>().IsSelected());
  menu.ShowSkins();
  EXPECT_TRUE(menu.chosenSkin()->Get<Control>().IsSelected());
  // The item confirmed is the one already chosen, so the menu closes in the end with the skin
  // unchanged.
  menu.ClickItem();
  menu.SelectHelmet();
  EXPECT_FALSE(menu.IsShown());
  EXPECT_EQ(SkinManager::instance().skinType(), SkinEnum::LogSkin);
}

}  // namespace
}  // namespace zorvath
