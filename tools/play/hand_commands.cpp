// The shortcuts of the hand mode.

#include "game/handmode/hm_weapon_creater.h"
#include "play/commands.h"

namespace zorvath {
namespace {

void Hold(Play&, Arguments& arguments) {
  HM_WeaponCreater::instance().CreateWeapon(arguments.Named<HM_WeaponType>(), false);
}

const Commands HAND_COMMANDS{{"hold", Hold}};

}  // namespace
}  // namespace zorvath
