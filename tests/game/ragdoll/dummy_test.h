/*
 * Gives the dummy tests a room in play, with the dummy either dropped or floating, and short ways
 * to reach its parts, kill them and read the damage asked of them.
 */
#pragma once

#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "support/play_test.h"

namespace zorvath {

// The real room with a dummy in play.
class DummyTest : public PlayTest {
 protected:
  using PlayTest::PlayTest;

  void Drop(int mode = GameMode::M_LAB_STORY) { Run(Format("skip-tutorials\nmode {}\nplay", mode)); }
  // Weightless in mid-air, so that nothing but the test hurts it.
  void Hover(int mode = GameMode::M_LAB_STORY) {
    Drop(mode);
    Float();
  }
  // Stops the parts after gravity is off, so that no speed is left to carry the dummy from the
  // origin.
  static void Float() {
    Dummy().SetGravityScale(0);
    for (const auto& part : Dummy().aliveParts()) part->rigidbody().Stop();
    Dummy().SetPosition({0, 0});
  }
  // A new play brings gravity back, so the dummy has to be made weightless again.
  void NextDummy() {
    Run("stop\nplay");
    Float();
  }

  static Ragdoll& Dummy() { return *Game::instance().GetRagdoll(); }
  static RagdollPart& Part(int type) { return *Dummy().GetPartByType(type); }
  static float Asked(int weaponType) { return Dummy().hits().contains(weaponType) ? Dummy().hits().at(weaponType) : 0; }
  // Deals each part exactly the health it has left.
  static void Kill(std::initializer_list<int> types) {
    for (int type : types) Part(type).TakeDamage(Part(type).GetCurrHealth(), GUN);
  }
};

}  // namespace zorvath
