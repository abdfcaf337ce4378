/*
 * Works the building panel as a player does, by clicks, taps and drags in rooms of several modes,
 * and checks what its buttons, tabs, counters, new marks and prices show. Most state is the
 * panel's or the save's and carries over from one step to the next, so the order of the commands
 * within a test matters. What the panel shows is often brought up to date only on a frame, which
 * is why many checks run one first.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/game_save.h"
#include "game/grid/building_gui.h"
#include "game/grid/building_test.h"
#include "game/grid/price_tag.h"
#include "game/grid/weapon_button.h"
#include "game/grid/weapon_info.h"

namespace zorvath {
namespace {

class BuildingPanel : public BuildingTest {
 protected:
  static BuildingGUI& panel() { return BuildingGUI::instance(); }

  // Brings a button to the screen, whether its weapon exists or not.
  bool CanPress(const std::string& path) {
    // The button and its parent are switched on first, so that the frame can update a button whose
    // tab is not the open one. Both stay on afterwards.
    Object& button = panel().object().Child(path);
    button.SetActive(true);
    button.Parent()->SetActive(true);
    RunFrames(1);
    return button.Get<Button>().IsInteractable();
  }
};

TEST_F(BuildingPanel, TheCategoryButtonLeadsRoundEachModesTabs) {
  // Five clicks go once round the lab's five tabs, so the last one ends on tab 0 again.
  Run("click b_fireguns\nclick b_meleeweapons\nclick b_other\nclick b_other2\nclick b_exposives");
  EXPECT_EQ(panel().CurrentTab(), 0);

  for (auto [mode, tabs] : {std::pair{2, 10}, {3, 10}, {4, 5}, {5, 2}, {6, 10}}) {
    Run(Format("menu\nmode {}", mode));
    ASSERT_EQ(panel().TabCount(), tabs) << "mode " << mode;
    for (int tab = 1; tab <= tabs; ++tab) {
      panel().ShowNextTab();
      RunFrames(1);
      // The last step wraps round: with 10 tabs, the tenth gives 10 % 10 = 0.
      EXPECT_EQ(panel().CurrentTab(), tab % tabs);
    }
  }
}

TEST_F(BuildingPanel, TheSandboxHasAButtonForEveryWeaponOnSale) {
  Run("menu\nmode 2");
  std::set<int> offered;
  for (const WeaponButton* button : panel().object().GetAllBelow<WeaponButton>()) offered.insert(button->weaponId());
  for (int id = 0; id < TOTAL_WEAPONS; ++id) {
    // Three weapons have no button even if they have a cost. The check below works both ways: a
    // weapon on sale without a button fails, and so does a button for one that is not on sale.
    const bool onSale = PlacementGrid::GetCost(id) > 0 && id != BALLISTA && id != TRAP && id != SAW_PATH_NODE_PLACER;
    EXPECT_EQ(offered.contains(id), onSale) << id;
    EXPECT_TRUE(!onSale || !BuildingGUI::GetWeaponNameById(id).empty()) << id;
  }
}

// The lab's limited weapons show how many more may come from the purchase on, also once the last has been placed,
// until one is sold or put down again after a move.
TEST_F(BuildingPanel, ALimitedWeaponsCounterStaysUpUntilASaleOrAMove) {
  UseBoxFor(HOOK);
  panel().OpenWeapon(HOOK, false);
  Run("click b_fireguns\nclick b_meleeweapons");
  const auto buttons = panel().Buttons();
  const auto hook = std::ranges::find(buttons, HOOK, &WeaponButton::weaponId);
  ASSERT_NE(hook, buttons.end());
  const Object& counter = (*hook)->object().Child("count");

  // The next hook comes into hand as soon as one is placed, and the one in hand counts as taken.
  // After the first tap one hook is placed and one is in hand, which leaves 3 - 2 = 1; after the
  // second tap the third is in hand and the counter reads 0.
  Run("click b_hook\ntap -5 -1");
  EXPECT_TRUE(counter.IsActive());
  EXPECT_EQ(counter.Child("text").Get<zorvath::Text>().GetText(), "1");
  Run("tap -2 -1\ntap 3 -1");
  EXPECT_FALSE(grid().IsCurrObjectExist()) << "three is the most";
  EXPECT_TRUE(counter.IsActive());
  EXPECT_EQ(counter.Child("text").Get<zorvath::Text>().GetText(), "0");

  // The drag starts where the third hook was placed and puts it down two units further right.
  Run("drag 3 -1 5 -1");
  EXPECT_FALSE(counter.IsActive()) << "a moved one puts it away";
  grid().PickUp(*grid().FindWeapon(HOOK));
  RunFrames(1);
  EXPECT_TRUE(counter.IsActive()) << "and a pick-up brings it back";
  grid().TrySellSelectedWeapon();
  RunFrames(1);
  EXPECT_FALSE(counter.IsActive()) << "as does a sale";
}

// Its button wears the new mark until then.
TEST_F(BuildingPanel, AnUnlockedWeaponIsNewUntilItIsLookedAt) {
  Run("click b_fireguns");
  const auto buttons = panel().object().GetAllBelow<WeaponButton>();
  const Object& mark = (*std::ranges::find(buttons, GUN, &WeaponButton::weaponId))->object().Child("avaible");
  // While the weapon is locked, the click itself fails with an Error instead of being ignored.
  EXPECT_THROW(Run("click b_gun"), Error);
  EXPECT_FALSE(mark.IsActive());
  panel().OpenWeapon(GUN, true);
  EXPECT_TRUE(panel().BlinksAsNew(GUN));
  // BlinksAsNew answers at once, but the mark on the button follows only on the next frame.
  Run("frames 1");
  EXPECT_TRUE(mark.IsActive());
  Run("click b_gun\nframes 1");
  EXPECT_FALSE(panel().BlinksAsNew(GUN));
  EXPECT_FALSE(mark.IsActive());
  EXPECT_EQ(InHand(), GUN);
}

// The category button marks the second page of gadgets as holding something new once the page has been seen with
// it, and stops after a look at the page finds nothing new any more. The other pages' new weapons go unmarked there.
TEST_F(BuildingPanel, TheCategoryButtonMarksTheSecondGadgetPageWhenItLastHeldSomethingNew) {
  // The weapon on the second gadget page is the one that should be marked; the gun is there to
  // show that a new weapon on another page leaves the mark alone.
  for (auto [mode, gadget, gun] : {std::tuple{1, DISCO, GUN}, {4, M_SPIDER_WEB, M_MINIGUN}}) {
    SCOPED_TRACE(mode);
    Run(Format("menu\nmode {}", mode));
    const Object& mark = panel().object().Child("b_fireguns/avaible");
    panel().OpenWeapon(gadget, true);
    panel().OpenWeapon(gun, true);
    // Goes once round all the tabs and notes the mark after each step. A lap ends on the tab where
    // it began, so the laps below can be compared entry by entry.
    const auto markedOnTheWay = [&] {
      std::vector<bool> marked;
      for (int tab = 1; tab <= panel().TabCount(); ++tab) {
        panel().ShowNextTab();
        RunFrames(1);
        marked.push_back(mark.IsActive());
      }
      return marked;
    };
    // Leading to: melee, other, other 2, explosives, fireguns.
    EXPECT_EQ(markedOnTheWay(), std::vector<bool>(5, false)) << "the second page has not been seen yet";
    // The first lap reached the page at its fourth step, and so the mark shows from the second lap
    // on, at the third step, where the button leads to that page.
    EXPECT_EQ(markedOnTheWay(), (std::vector<bool>{false, false, true, false, false}));
    panel().DontBlinkAsNewAnymore(gadget);
    // The third step of this lap still goes by the last look. The fourth step then opens the page
    // with nothing new on it, which clears the mark for the next lap.
    EXPECT_EQ(markedOnTheWay(), (std::vector<bool>{false, false, true, false, false})) << "until the next look";
    EXPECT_EQ(markedOnTheWay(), std::vector<bool>(5, false));
  }
}

TEST_F(BuildingPanel, ARefusalShowsThePriceAfterTheFingerHasLifted) {
  // 74 is too little for a mine, so the click buys nothing and only brings up the info, which goes
  // away by itself within 1.5 seconds.
  Run("money 74\nclick b_mine");
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(panel().weaponInfo().isHide());
  Run("seconds 1.5");
  EXPECT_TRUE(panel().weaponInfo().isHide());
}

// Where nothing is paid for, nothing shows a price: not the buttons, not their popup and not the weapon in hand.
TEST_F(BuildingPanel, PricesShowOnlyWhereWeaponsCostMoney) {
  const auto pricesShown = [] {
    int shown = 0;
    for (const WeaponButton* button : panel().object().GetAllBelow<WeaponButton>()) {
      if (button->object().Child("face/cost").IsActive()) ++shown;
    }
    return shown;
  };
  // The mode with money comes first, to prove that the three price displays can be seen at all
  // before the loop expects them gone.
  Run("click b_mine\nmouse move 3 0\nframes 2");
  EXPECT_GT(pricesShown(), 0);
  EXPECT_TRUE(grid().priceTag().object().IsActive());
  EXPECT_TRUE(panel().weaponInfo().object().Child("popup/cost").IsSwitchedOn());

  GameSave::SetLabDummyDestroyed(true);
  for (int mode : {2, 3}) {
    Run(Format("menu\nmode {}\nclick b_mine\nmouse move 3 0\nframes 2", mode));
    EXPECT_EQ(pricesShown(), 0) << mode;
    EXPECT_FALSE(grid().priceTag().object().IsActive()) << mode;
    EXPECT_FALSE(panel().weaponInfo().object().Child("popup/cost").IsSwitchedOn()) << mode;
  }
}

// The list opens over the clear button: a click in that column, over the list or above it, leaves it open.
TEST_F(BuildingPanel, OnlyAClickBesideTheClearButtonsColumnClosesTheClearZones) {
  const Object& list = panel().object().Child("ClearZonesPanel");
  const auto& clear = Object::Named("_ClearZones").Get<Button>();
  const Rect box = clear.Box();
  const float high = box.max.y + 700;
  // The points lie 5 units inside and outside the button's left and right edges, 700 above its
  // top. The last one is level with the button, to show that only the sideways position decides.
  for (auto [point, closes] : {std::pair{Vec2{box.Centre().x, high}, false},
                               {Vec2{box.min.x + 5, high}, false},
                               {Vec2{box.max.x - 5, high}, false},
                               {Vec2{box.min.x - 5, high}, true},
                               {Vec2{box.max.x + 5, high}, true},
                               {Vec2{box.max.x + 5, box.Centre().y}, true}}) {
    SCOPED_TRACE(Format("{} {}", point.x, point.y));
    Run("seconds 1\nclick _ClearZones");
    ASSERT_TRUE(list.IsActive());
    // The point is in the button's own frame, while tap takes world coordinates, so it goes
    // through the canvas and the screen to the world.
    const Vec2 canvasPoint = clear.GetCanvas().FrameOf(clear.object()).Point(point);
    const Vec2 world = Camera::Main().ScreenToWorld(Canvas::ToScreen(canvasPoint));
    Run(Format("tap {} {}", world.x, world.y));
    EXPECT_EQ(list.IsActive(), !closes);
    EXPECT_EQ(Text("screen"), closes ? "INGAME" : "CLEAR_ZONE");
    // In the cases where the list stays open, it has to be closed here before the next round
    // clicks the clear button again.
    panel().HideClearZones();
  }
}

TEST_F(BuildingPanel, ButtonsFollowTheRoomTheLevelsAndTheMode) {
  Run("menu\nmode 2");
  EXPECT_FALSE(CanPress("sandbox/other/b_block")) << "the lab's dummy has never been destroyed";
  GameSave::SetLabDummyDestroyed(true);
  GameSave::SetDungeonDummyDestroyed(true);
  UseBoxFor(BLOCK);
  Run("place 11 centre 5 0");
  EXPECT_FALSE(CanPress("sandbox/otherMedieval/b_block")) << "a room holds one block of either kind";
  // Emptying the room makes the same button usable again, which shows that the placed block was
  // what held it back.
  grid().DoCLearAll();
  EXPECT_TRUE(CanPress("sandbox/otherMedieval/b_block"));

  Run("menu\nmode 3");
  GameSave::SetLabDummyDestroyed(true);
  EXPECT_FALSE(CanPress("sandbox/explosives/b_rocket"));
  EXPECT_TRUE(CanPress("sandbox/explosives/b_granatomet"));

  Run("menu\nmode 4");
  // Opening all weapons is enough for b_gravity but not for b_gravity_d, which also waits for the
  // level set below.
  panel().OpenAllWeapons();
  EXPECT_TRUE(CanPress("medieval/other_2/b_gravity"));
  EXPECT_FALSE(CanPress("medieval/other_2/b_gravity_d"));
  Run("level 40 2");
  EXPECT_TRUE(CanPress("medieval/other_2/b_gravity_d"));
}

}  // namespace
}  // namespace zorvath
