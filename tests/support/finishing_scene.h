#pragma once

#include <ostream>
#include <string>

#include "support/placed_weapon.h"

namespace zorvath {

// One way to bring a finishing scene about, in the sandbox.
struct SceneCase {
  WeaponType killer;
  // Script lines to run while building (placing the killing weapon), and in the play just before the kill.
  std::string build{}, beforeKill{};
  // The lines that a player's part in the scene takes, from its start.
  std::string input{};
  // Real seconds until its voice line.
  float within = 20;
};

void PrintTo(const SceneCase& row, std::ostream* out);

class SceneTest : public WeaponTest {
 protected:
  // Plays, and ends the dummy with its trunk at this point. It returns in the scene's first frame.
  void Kill(const SceneCase& row, Vec2 trunk = {0, -1});
};

// What every scene must do. A test file gives its own rows:
//
//   INSTANTIATE_TEST_SUITE_P(Lab, FinishingScene, testing::Values(SceneCase{MINE}, SceneCase{GUN, "place 6 ..."}));
class FinishingScene : public SceneTest, public testing::WithParamInterface<SceneCase> {};

}  // namespace zorvath
