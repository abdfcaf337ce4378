// A room that comes back from a file must look as it was built: every weapon in every zone that it may stand in.

#include <map>

#include "engine/render/sprite.h"
#include "game/core/save/room_rebuild.h"
#include "game/grid/building_test.h"

namespace zorvath {
namespace {

class RebuiltRoom : public BuildingTest {
 protected:
  // The sandbox has every weapon at its last level, so every zone that a weapon may have is open.
  RebuiltRoom() { Run("menu\nmode 2"); }
};

// What shows of the room's weapons, by part: whether it is on, where it stands, which way it faces and what it draws.
using Look = std::map<std::string, std::string>;

Look LookOfRoom() {
  Look look;
  const auto& weapons = PlacementGrid::instance().GetObjects();
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    Object& root = weapons[i]->object();
    root.ForSubtree([&](Object& part) {
      // What a weapon spawns as it stands, such as fish and rays, goes its own random way.
      if (part.Name().ends_with("(Clone)") || (part.Parent() && part.Parent()->Name().ends_with("(Clone)"))) return;
      const Vec2 at = part.LocalPosition(), scale = part.LocalScale();
      std::string line = Format("on {} at {:.3f} {:.3f} turned {:.1f} scaled {:.2f} {:.2f}", part.IsSwitchedOn(), at.x,
                                at.y, part.LocalAngle(), scale.x, scale.y);
      if (const Sprite* sprite = part.TryGet<Sprite>()) {
        line += Format(" draws {} {} {} {}", sprite->GetImage().Name(), sprite->IsEnabled(), sprite->FlipX(),
                       sprite->FlipY());
      }
      look.emplace(Format("weapon {} {}", i, part.Path().substr(root.Path().size())), std::move(line));
    });
  }
  return look;
}

TEST_F(RebuiltRoom, EveryWeaponLooksInEachOfItsZonesAsItDidBeforeTheRoomWasSaved) {
  int tried = 0;
  for (int type = 0; type < TOTAL_WEAPONS; ++type) {
    if (!WeaponTable::IsPlaceable(type)) continue;
    // A weapon with a direction is tried both ways.
    const int ways = WeaponTable::Row(type).directional ? 2 : 1;
    for (int turns = 0; turns < ways; ++turns) {
      for (const Spot& spot : SPOTS) {
        if (!PlaceAlone(type, spot, turns)) continue;
        SCOPED_TRACE(Format("weapon {} on the {}, turned {} times", type, spot.zone, turns));
        ++tried;

        // What moves by itself, such as a glow or a bobbing part, is no part of the comparison.
        Look built;
        std::vector<Look> earlier;
        for (int frames : {3, 17, 23}) {
          Run(Format("frames {}", frames));
          earlier.push_back(std::exchange(built, LookOfRoom()));
        }
        for (const Look& sample : earlier | std::views::drop(1)) {
          std::erase_if(built, [&](const auto& part) {
            return sample.contains(part.first) && sample.at(part.first) != part.second;
          });
        }

        RebuildRoom(StorePlacedWeapons(), "the room just built");
        Run("frames 43");
        const Look rebuilt = LookOfRoom();
        for (const auto& [part, look] : built) {
          EXPECT_EQ(rebuilt.contains(part) ? rebuilt.at(part) : "missing", look) << part;
        }
      }
    }
  }
  // Most weapons stand in two zones or more.
  EXPECT_GT(tried, 100);
}

}  // namespace
}  // namespace zorvath
