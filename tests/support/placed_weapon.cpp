/*
 * Places weapons through the harness's script and checks that each can be played and stopped
 * repeatedly. Describe turns the state that matters into text, taken once at rest and again after
 * every stop, and the two must be equal. Between them a play runs until the weapon has acted and a
 * given time has passed.
 */
#include "support/placed_weapon.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/core/game.h"
#include "game/grid/base_weapon.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// What a play may change and a stop must bring back, as lines that read well in a difference.
std::string Describe(BaseWeapon& weapon) {
  Object& object = weapon.object();
  // Hundredths are compared as whole numbers, so 1.234 and 1.231 both read 123 and tiny drift does
  // not count as a change.
  const auto rounded = [](float value) { return std::lround(value * 100); };
  std::string text =
      Format("at {} {}, turned {}, active {}\nstate {}, ammunition {}\ngravity {} {}, bodies {}\n",
             rounded(object.Position().x), rounded(object.Position().y), rounded(DeltaAngle(0, object.Angle())),
             object.IsActive(), EnumName(weapon.GetState()), weapon.maxAmmo() - weapon.ammo(), Physics::Gravity().x,
             Physics::Gravity().y, Physics::BodyCount());
  text += Format("on layer {}\n", object.GetLayer().Name());
  for (const SoundSource* source : object.GetAllBelow<SoundSource>()) {
    if (source->Loops() && source->IsPlaying()) text += Format("{} loops\n", source->object().Path());
  }
  // Sorted, so the order of objects in the world does not matter, yet a second clone of the same
  // name still shows as an extra line.
  std::multiset<std::string> roots;
  for (const auto& each : World::instance().Objects()) {
    if (!each->Parent() && each->IsActive() && each->Name().ends_with("(Clone)")) roots.insert(each->Name());
  }
  for (const std::string& name : roots) text += name + "\n";
  return text;
}

}  // namespace

BaseWeapon& WeaponTest::Place(WeaponType type, std::string_view zone, Vec2 at, int level) {
  const int id = type;
  // The level is set before the weapon is placed, and the frame lets the placing take effect
  // before the grid is searched.
  Run(Format("level {} {}\nplace {} {} {} {}\nframes 1", UpgradeIdOf(id), level, id, zone, at.x, at.y));
  const PlacementGrid::Elements& all = PlacementGrid::instance().GetObjects();
  // Searched from the back, so the latest element that is not moving is taken, not an earlier
  // weapon or a block it is mounted on.
  return (*std::find_if(all.rbegin(), all.rend(), [](const auto& each) { return !each->IsMoving(); }))->weapon();
}

Ragdoll& WeaponTest::Dummy() { return *Game::instance().GetRagdoll(); }

void WeaponTest::PlayWithDummyHeldAt(Vec2 chest) {
  Run("play");
  Ragdoll& ragdoll = Dummy();
  ragdoll.SetPosition(chest);
  // Frozen only after the move, so that the parts are held at the new place.
  for (const Ref<RagdollPart>& part : ragdoll.allPart()) part->FreezAll();
}

void PrintTo(const WeaponCase& row, std::ostream* out) {
  *out << EnumName(row.type) << " at level " << row.level << ", " << row.zone;
}

TEST_P(PlacedWeapon, ActsAgainAfterAStopAtAnyMomentAndLeavesNothingBehind) {
  const WeaponCase& row = GetParam();
  Run(row.before);
  const Ref<BaseWeapon> weapon = Place(row.type, row.zone, row.at, row.level);
  Run(row.after);
  ASSERT_EQ(weapon->GetLevel(), row.level);
  const std::string atRest = Describe(*weapon);
  // With no proof of its own, a weapon of type 6 has to reach "hits.6 > 0".
  const std::string acts = row.acts.empty() ? Format("hits.{} > 0", static_cast<int>(row.type)) : row.acts;

  // Seconds from its first act; the first stop comes before it.
  for (const float moment : {-1.f, 0.f, 0.3f, 2.f, 14.f, 0.f}) {
    SCOPED_TRACE(Format("stopped at {}", moment));
    Run("play");
    if (row.dummy) Run(Format("move-dummy {} {}", row.dummy->x, row.dummy->y));
    // The moment -1 skips this wait and the loop below, so the stop follows straight after the
    // start.
    if (moment >= 0) Run(Format("until {} within {}", acts, row.within));
    // A long moment such as 14 can outlast the play, so the loop also ends once the game is
    // building again.
    for (float passed = 0; passed < moment && Game::state() != GameState::build; passed += Time::FRAME) RunFrames(1);

    if (Game::state() != GameState::build && !Game::instance().IsInStop()) Run("stop");
    // The comparison has to wait until the stop is over and a new dummy exists.
    RunUntil([] { return !Game::instance().IsInStop() && Game::instance().GetRagdoll(); }, "the next dummy");
    RunSeconds(0.5f);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(Describe(*weapon), atRest);
  }
}

}  // namespace zorvath
