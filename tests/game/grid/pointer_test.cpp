/*
 * Drives building through the same input that a player uses: touches and drags, mouse buttons, and
 * a gamepad. Commands passed to Run feed the input and advance the frames, after which the tests
 * look at what stands, what is in hand and what was spent. Placing a weapon usually buys the next
 * copy at once, so the number in the room and the number standing can differ by one.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/building_gui.h"
#include "game/grid/building_test.h"
#include "game/grid/grid_pointer.h"
#include "game/grid/grid_selection.h"
#include "play/commands.h"

namespace zorvath {
namespace {

constexpr int MINE_COST = 75;
constexpr int GUN_COST = 375;

class ByTouch : public BuildingTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // OptionsFor has to be static: it runs to supply the base class's argument, before this object
  // is built.
  ByTouch() : BuildingTest(OptionsFor(GetParam())) { BuildingGUI::instance().OpenAllWeapons(); }

  static EngineOptions OptionsFor(std::pair<int, int> pixels) {
    EngineOptions options;
    options.screenSize = {pixels.first, pixels.second};
    return options;
  }
  int Standing() const { return Count() - (grid().IsCurrObjectExist() ? 1 : 0); }
};

TEST_P(ByTouch, BuyPlacePaintMoveBeRefusedAndSell) {
  // The first mine earns an achievement's reward.
  Run("place 0 floor 0 -4.5\nseconds 1");
  // Clearing refunds the mine, so the money is set after it; the other way round, the refund would
  // upset the sums below.
  grid().DoCLearAllSilent();
  Run(Format("money {}\nclick b_mine", START_DOLLARS));
  EXPECT_EQ(Spent(), MINE_COST);
  Run("tap 0 -1");
  EXPECT_EQ(Standing(), 0) << "a mine is refused in the air";
  Run("tap -6 -4.1");
  EXPECT_EQ(Standing(), 1);
  EXPECT_NEAR(grid().FindWeapon(MINE)->Centre().x, -6, 0.03);
  EXPECT_EQ(Spent(), 2 * MINE_COST) << "the next one is in hand";

  Run("drag 2 -4.3 4.2 -4.3 2");
  EXPECT_EQ(Standing(), 6) << "a row of five";
  Run("click b_fireguns\nclick b_gun\ntap 9.5 1\nclick b_meleeweapons");
  // Choosing the gun gives back the seventh mine, the one in hand, and opening another category
  // gives back the next gun. Six mines and one gun remain: 6 * 75 + 375 = 825.
  EXPECT_EQ(Spent(), 6 * MINE_COST + GUN_COST);

  const Ref<GridElement> gun = grid().FindWeapon(GUN);
  Run("drag 9.2 1 -9.3 -1");
  EXPECT_EQ(gun->GetMyPlacement(), PLACEMENT_L_WALL);
  EXPECT_EQ(InHand(), UNKNOWN_WEAPON) << "a moved gun brings no other";
  Run("drag -9.2 -1 -3 -1");
  EXPECT_EQ(InHand(), GUN) << "lifted over red, it stays in hand";
  // Let go above the room, the gun is sold, and the Ref to it then reads as empty. The mine
  // dragged below the floor goes the same way, leaving 5 * 75 = 375 spent.
  Run("drag -3 -1 -3 4.6");
  EXPECT_FALSE(gun);
  Run("drag -6 -4.3 -6 -5");
  EXPECT_EQ(Spent(), 5 * MINE_COST);
}

// As the tutorial's hand shows it: from the mine's button to the spot under the door.
TEST_P(ByTouch, AWeaponDraggedFromItsButtonStandsWhereTheFingerLifts) {
  Run("place 0 floor 0 -4.5\nseconds 1");
  // The drag command takes world coordinates, so the button's point on the screen is converted
  // first.
  const Vec2 button = Camera::Main().ScreenToWorld(ReachablePoint(Object::Named("b_mine").Get<Button>()));
  for (const Vec2 spot : {Vec2{0, -4.3f}, Vec2{-6, -4.3f}}) {
    grid().DoCLearAllSilent();
    Run(Format("money {}", START_DOLLARS));
    Run(Format("drag {} {} {} {} 0.8", button.x, button.y, spot.x, spot.y));
    ASSERT_EQ(Standing(), 1) << "one mine, where the finger was lifted, and not on the way";
    EXPECT_NEAR(grid().FindWeapon(MINE)->Centre().x, spot.x, 0.03);
    EXPECT_EQ(InHand(), MINE) << "the next one waits, as after a tap";
    EXPECT_EQ(Spent(), 2 * MINE_COST);
  }
  grid().DoCLearAllSilent();

  Run(Format("drag {} {} 0 1 0.5", button.x, button.y));
  EXPECT_EQ(Standing(), 0) << "lifted in the air, it stays in hand";
  EXPECT_EQ(InHand(), MINE);
  Run("tap 3 -4.1");
  EXPECT_EQ(Standing(), 1) << "and a tap puts it down";
}

TEST_P(ByTouch, EachClearCommandSellsItsZone) {
  UseBoxFor(SAW);
  // Five saws stand, one per zone with two on the walls, so clearing the walls leaves 3 and the
  // other single zones leave 4. The sum spent must match, which also shows that no copy in hand is
  // still being paid for.
  for (auto [button, left] :
       {std::pair{"Clear_floor", 4}, {"Clear_ceiling", 4}, {"Clear_walls", 3}, {"Clear_center", 4}, {"Clear_all", 0}}) {
    SCOPED_TRACE(button);
    Run("place 10 floor 3 -4.5\nplace 10 ceiling 3 4\nplace 10 left -9.6 0\nplace 10 right 9.6 0\nplace 10 centre 6 "
        "-1");
    Run(Format("seconds 1\nclick _ClearZones\nclick {}\nseconds 1.5", button));
    EXPECT_EQ(Count(), left);
    EXPECT_EQ(Spent(), left * PlacementGrid::GetCost(SAW));
    grid().DoCLearAllSilent();
  }
}

// Aspect ratios of 16:9, 20:9 and 4:3: the same world positions and buttons have to work on each.
INSTANTIATE_TEST_SUITE_P(Screens, ByTouch,
                         testing::Values(std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1024, 768}));

using ByMouse = BuildingTest;

TEST_F(ByMouse, ShiftLocksAnAxisAndTheRightButtonSells) {
  UseBoxFor(AXE);
  Run("mouse move -6 -1");
  const Ref<GridElement> axe = grid().CreateObject(AXE);
  RunFrames(1);
  Input::instance().FeedKey(Key::shift, true);
  // The first move goes 0.5 across and 0.1 up, so the horizontal axis is kept and the later climb
  // to y 2 leaves the axe at -1.
  Run("mouse move -5.5 -0.9\nmouse move -4 2");
  EXPECT_NEAR(axe->Centre().x, -4, 0.03);
  EXPECT_NEAR(axe->Centre().y, -1, 0.03);

  Input::instance().FeedKey(Key::shift, false);
  Run("mouse down left\nmouse up left\nframes 2\nmouse down right\nmouse up right");
  EXPECT_EQ(Count(), 1) << "the copy in hand is sold";
  Run("frames 2\nmouse down right\nmouse up right");
  EXPECT_EQ(Spent(), 0) << "and then the one under the pointer";
}

// On the floor a short weapon stands below a finger that is still in the floor's strip: there it is neither dropped
// nor sold by a click.
TEST_F(ByMouse, AClickActsOnTheWeaponInHandOnlyWhereItLies) {
  // On the floor the box is 10 cells, or 0.5, high and stands on -4.55, so its top is at -4.05. A
  // finger at -3.8 is above it, one at -4.3 is inside.
  UseBoxFor(MINE, 10, 20);
  Run("mouse move 2 -3.8");
  const Ref<GridElement> mine = grid().CreateObject(MINE);
  Run("frames 1\nmouse down left\nframes 3");
  EXPECT_EQ(mine->GetMyPlacement(), PLACEMENT_FLOOR);
  EXPECT_TRUE(mine->CanBePlaced());
  EXPECT_TRUE(mine->IsMoving()) << "the finger is above it";
  Run("mouse move 2 -4.3\nframes 2\nmouse up left");
  EXPECT_FALSE(mine->IsMoving());

  Run("mouse move -2 -3.8\nframes 2\nmouse down right\nmouse up right");
  EXPECT_EQ(Count(), 2) << "the copy in hand is above the finger";
  Run("mouse move -2 -4.3\nframes 2\nmouse down right\nmouse up right");
  EXPECT_EQ(Count(), 1);
}

TEST_F(ByMouse, AScreenOverTheRoomKeepsItFromBeingTouched) {
  UseBoxFor(AXE);
  Run("place 9 centre 5 0");
  Object& screen = Object::Create("screen");
  screen.Add<WeaponSelection>();
  // The same drag is made with and without the screen, each time after a frame in which the change
  // can take effect.
  Run("frames 1\ndrag 5 0 -5 0");
  EXPECT_GT(Newest().Centre().x, 0);
  screen.Destroy();
  Run("frames 1\ndrag 5 0 -5 0");
  EXPECT_LT(Newest().Centre().x, 0);
}

class ByPad : public BuildingTest {
 protected:
  ByPad() : BuildingTest(WithGamepad()) {}

  static EngineOptions WithGamepad() {
    EngineOptions options;
    options.features = {"gamepad"};
    return options;
  }
};

TEST_F(ByPad, TheStickCarriesAWeaponAndOnePressPicksOrDropsIt) {
  UseBoxFor(AXE);
  // A press is needed first: it makes the gamepad the current input, as the next line requires.
  Run("pad X");
  ASSERT_EQ(MyInputManager::instance().currentInput(), InputType::GAMEPAD);
  const Ref<GridElement> axe = grid().CreateObject(AXE);
  Run("axis leftX 1\nframes 49\naxis leftX 0");
  EXPECT_NEAR(axe->Centre().x, 4, 0.1);
  Run("pad A");
  EXPECT_FALSE(axe->IsMoving());

  // The copy bought after the drop is sold, so that the hand is empty and the same button now
  // picks up instead of dropping.
  grid().TrySellSelectedWeapon();
  MyInputManager::instance().ChangeMenu(MenuType::SELECTING_WEAPONS);
  Run("pad A");
  EXPECT_TRUE(axe->IsMoving());
}

}  // namespace
}  // namespace zorvath
