#pragma once

#include <string_view>
#include <vector>

#include "game/core/game.h"
#include "game/handmode/hm_base_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/ragdoll.h"
#include "support/play_test.h"

namespace zorvath {

// The armory, and what its tests look at.
class ArmoryTest : public PlayTest {
 protected:
  static Ragdoll& Dummy() { return *Game::instance().GetRagdoll(); }
  // The weapons of a kind in the room, the latest last.
  static std::vector<HM_BaseWeapon*> All(HM_WeaponType type) { return HM_WeaponCreater::instance().GetHMWeapons(type); }

  // Into the armory, past its tutorials.
  void Enter() { Run("skip-tutorials\nmode 5"); }
  // Into the armory and three seconds into play, once `setup` has run.
  void EnterAndPlay(std::string_view setup = {}) {
    Enter();
    Run(setup);
    Run("play\nseconds 3");
  }
};

// With money to spend, three seconds into play, and one weapon in hand once it has had `settle` seconds.
class HeldWeaponTest : public ArmoryTest {
 protected:
  HeldWeaponTest(std::string_view weapon, float settle) {
    EnterAndPlay("money 500");
    Run(Format("hold {}\nseconds {}", weapon, settle));
  }
};

}  // namespace zorvath
