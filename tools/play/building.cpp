// Building: through the panel as a player does, or by the shortcut; and what the report says of the grid.

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/user_interface.h"
#include "game/core/game.h"
#include "game/core/player_money.h"
#include "game/grid/base_weapon.h"
#include "game/grid/building_gui.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_button.h"
#include "game/grid/weapons_counter.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

// A press drops the weapon within a few frames, or not at all.
constexpr int DROP_FRAMES = 4;

// In the order of the placements; the block's four sides count as one.
enum class ZoneName { none, floor, left, right, ceiling, centre, block };

ZoneName ZoneOf(Placement placement) {
  return IsBlockSide(placement) ? ZoneName::block : static_cast<ZoneName>(placement);
}

void Place(Play& play, Arguments& arguments) {
  const int type = arguments.Int();
  const auto wanted = arguments.Named<ZoneName>();
  const Vec2 finger = arguments.Point();
  const int turns = arguments.IsEmpty() ? 0 : arguments.Int();
  PlacementGrid& grid = PlacementGrid::instance();
  if (Game::state() != GameState::build) Fail("the room is not being built");

  const bool partnerWaits = grid.currElement() && grid.currElement()->GetWeaponType() == type;
  const Ref<GridElement> held = partnerWaits ? grid.currElement() : grid.CreateObject(type);
  if (!held) Fail("the weapon cannot be bought");
  for (int turn = 0; turn < turns; ++turn) held->weapon().ChangeDirection();
  // It takes its upgrade level, and with that its zones, as it starts.
  play.RunFrames(1);

  held->SetMyPlacement(PLACEMENT_NONE);
  const bool fits = grid.MoveCurrObject(finger);
  const ZoneName reached = ZoneOf(held->GetMyPlacement());
  if (!fits || reached != wanted) {
    grid.TrySellSelectedWeapon();
    Fail("{} (zone: {})", fits ? "it would stand elsewhere" : "the spot is refused", EnumName(reached));
  }
  grid.DropCurrObject(IsWeaponHasSecondPart(type));
  play.RunFrames(1);
}

// The panel's buttons for a weapon: the first of several is its first direction, and each next one is a turn more.
struct Offer {
  WeaponButton* button = nullptr;
  int tab = 0;
  int turnsLeft = 0;
};

Offer FindOffer(int type, int turns) {
  const std::vector<WeaponTab*> tabs = BuildingGUI::instance().object().GetAllBelow<WeaponTab>();
  for (int tab = 0; tab < std::ssize(tabs); ++tab) {
    std::vector<WeaponButton*> buttons = tabs[tab]->object().GetAllBelow<WeaponButton>();
    std::erase_if(buttons, [type](const WeaponButton* button) {
      return button->weaponId() != type || !button->object().IsSwitchedOn();
    });
    if (buttons.empty()) continue;
    const int chosen = std::min(turns, static_cast<int>(buttons.size()) - 1);
    return {buttons[chosen], tab, turns - chosen};
  }
  Fail("no button of the panel buys weapon {}", type);
}

void MoveMouse(Play& play, Vec2 screen) {
  Input::instance().FeedMouseMove(screen);
  play.RunFrames(1);
}

void PressMouse(Play& play, int button, bool down, int frames = 2) {
  Input::instance().FeedMouseButton(button, down);
  play.RunFrames(frames);
}

void ClickWithMouse(Play& play, Vec2 screen, int button = 0) {
  MoveMouse(play, screen);
  PressMouse(play, button, true);
  PressMouse(play, button, false);
}

// The category button leads through the tabs in their order.
void OpenTab(Play& play, int tab) {
  BuildingGUI& panel = BuildingGUI::instance();
  const std::vector<WeaponTab*> tabs = panel.object().GetAllBelow<WeaponTab>();
  for (int presses = 0; panel.CurrentTab() != tab; ++presses) {
    if (presses == panel.TabCount()) Fail("the category button never opens the weapon's tab");
    const WeaponTab& next = *tabs.at(static_cast<std::size_t>((panel.CurrentTab() + 1) % panel.TabCount()));
    ClickWithMouse(play, ReachablePoint(panel.object().Child(next.opener).Get<Button>()));
  }
}

void RequireButtonLive(const WeaponButton& button) {
  if (button.Get<Button>().IsInteractable()) return;
  const int type = button.weaponId();
  if (!BuildingGUI::instance().IsWeaponOpened(type)) Fail("the button is locked: the weapon is not unlocked yet");
  if (WeaponsCounter::GetWeaponRemaining(type) == 0) Fail("the button is locked: the room holds as many as it may");
  Fail("the button is locked: the weapon needs a higher upgrade");
}

// Clicks the weapon's button, unless that weapon already waits in hand from it, as a pair's second part does.
void TakeFromPanel(Play& play, WeaponButton& button) {
  PlacementGrid& grid = PlacementGrid::instance();
  const int type = button.weaponId();
  const GridElement* held = grid.currElement();
  if (held && held->GetWeaponType() == type && BuildingGUI::instance().selectedButton() == &button) return;
  RequireButtonLive(button);
  ClickWithMouse(play, ReachablePoint(button.Get<Button>()));
  held = grid.currElement();
  if (held && held->GetWeaponType() == type) return;
  const int cost = PlacementGrid::GetCost(type);
  if (!PlayerMoney::CanBuy(cost)) Fail("not enough money: ${} for a weapon of ${}", PlayerMoney::GetDollars(), cost);
  Fail("the button gave nothing into the hand");
}

// The pad's X turns the weapon in hand.
void TurnInHand(Play& play, int turns) {
  Input& input = Input::instance();
  if (turns > 0 && !input.IsPadConnected()) input.FeedPadConnected(true);
  for (int turn = 0; turn < turns; ++turn) {
    for (const bool down : {true, false}) {
      input.FeedPadButton(PadButton::X, down);
      play.RunFrames(2);
    }
  }
}

// The right button sells what is in hand, and what stands under the pointer.
void ClickRight(Play& play) {
  PressMouse(play, 1, true);
  PressMouse(play, 1, false);
}

void Buy(Play& play, Arguments& arguments) {
  const int type = arguments.Int();
  const auto wanted = arguments.Named<ZoneName>();
  const Vec2 spot = arguments.Point();
  const int turns = arguments.IsEmpty() ? 0 : arguments.Int();
  PlacementGrid& grid = PlacementGrid::instance();
  if (Game::state() != GameState::build) Fail("the room is not being built");

  const Offer offer = FindOffer(type, turns);
  OpenTab(play, offer.tab);
  TakeFromPanel(play, *offer.button);
  TurnInHand(play, offer.turnsLeft);
  const Ref<GridElement> held = grid.currElement();

  // The weapon follows the pointer, and a press drops it where it fits.
  const Vec2 screen = Camera::Main().WorldToScreen(spot);
  if (UserInterface::instance().WidgetAt(screen)) Fail("the spot is under a control of the interface");
  MoveMouse(play, screen);
  PressMouse(play, 0, true, 1);
  for (int frame = 0; frame < DROP_FRAMES && held && !held->placed(); ++frame) play.RunFrames(1);
  PressMouse(play, 0, false);
  const bool dropped = held && held->placed();
  const ZoneName reached = held ? ZoneOf(held->GetMyPlacement()) : ZoneName::none;

  // What comes into the hand next goes back, but the second part of a pair waits for its own spot.
  const GridElement* next = grid.currElement();
  const bool partnerWaits = next && next != held.get() && IsWeaponHasSecondPart(type);
  if (next && !partnerWaits) ClickRight(play);
  if (!dropped) Fail("the spot is refused (zone: {})", EnumName(reached));
  if (reached != wanted) {
    ClickRight(play);
    Fail("it would stand elsewhere (zone: {})", EnumName(reached));
  }
}

Json StandingWeapons() {
  Json ids = Json::array();
  if (const PlacementGrid* grid = PlacementGrid::TryInstance()) {
    for (const Ref<GridElement>& element : grid->GetObjects()) {
      if (!element->IsMoving()) ids.push_back(element->GetWeaponType());
    }
  }
  return ids;
}

Json WeaponInHand() {
  const PlacementGrid* grid = PlacementGrid::TryInstance();
  return grid && grid->currElement() ? grid->currElement()->GetWeaponType() : UNKNOWN_WEAPON;
}

const Commands BUILDING{{"buy", Buy}, {"place", Place}};
const Report GRID{{"weapons", StandingWeapons}, {"in_hand", WeaponInHand}};

}  // namespace
}  // namespace zorvath
