// The shortcut for building, and what the report says of the grid.

#include "game/core/game.h"
#include "game/grid/base_weapon.h"
#include "game/grid/placement_grid.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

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

const Commands BUILDING{{"place", Place}};
const Report GRID{{"weapons", StandingWeapons}, {"in_hand", WeaponInHand}};

}  // namespace
}  // namespace zorvath
