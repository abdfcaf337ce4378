/*
 * Turns a weapon id into a call that completes an achievement, by searching a constant table of
 * function pointers. FatalityManager calls it after creating a weapon's own scene, not when a
 * category scene plays instead, and passes the id through Fold first.
 */
#include "game/fatalities/fatality_achievements.h"

#include <utility>

#include "game/achievements/hooks.h"
#include "game/grid/weapon_type.h"

namespace zorvath {
namespace {

// Keys must be ids that Fold returns: SPRING_L becomes SPRING and so completes Achievement8, while
// a row for SPRING_L itself would not be reached from there. Two weapons may share one
// achievement, as LASER and MINI_LASER do. The order of the rows does not matter.
constexpr std::pair<WeaponType, void (*)()> HOOKS[] = {
    {MINE, Achievement4::Complete},
    {SPRING, Achievement8::Complete},
    {CROSSBOW, Achievement12::Complete},
    {MINIGUN, Achievement16::Complete},
    {GUN, Achievement20::Complete},
    {GRAVITY, Achievement60::Complete},
    {AXE, Achievement24::Complete},
    {SAW, Achievement28::Complete},
    {BLOCK, Achievement229::Complete},
    {HOOK, Achievement64::Complete},
    {LIGHTNING, Achievement56::Complete},
    {FIREGUN, Achievement40::Complete},
    {ROCKET, Achievement44::Complete},
    {STAKE, Achievement92::Complete},
    {BARREL, Achievement52::Complete},
    {SHOTGUN, Achievement76::Complete},
    {WATER_POOL, Achievement72::Complete},
    {DISCO, Achievement80::Complete},
    {SAWGUN, Achievement68::Complete},
    {DEATHRAY, Achievement88::Complete},
    {SPICKE, Achievement100::Complete},
    {BLACKHOLE, Achievement48::Complete},
    {LASER, Achievement84::Complete},
    {MINI_LASER, Achievement84::Complete},
    {GRANATOMET, Achievement120::Complete},
    {ACID, Achievement96::Complete},
    {MONSTRO, Achievement108::Complete},
    {ICEGUN, Achievement116::Complete},
    {WALLS_WEAPONS, Achievement130::Complete},
    {WHEEL, Achievement155::Complete},
    {M_AXE, Achievement221::Complete},
    {M_ARBALET, Achievement171::Complete},
    {SPEAR, Achievement159::Complete},
    {M_CENTER_SPEAR, Achievement159::Complete},
    {GOBLIN_CANNON, Achievement187::Complete},
    {HAND, Achievement191::Complete},
    {DRAGON_FIRE, Achievement197::Complete},
    {DRAGON_FROST, Achievement196::Complete},
    {SAW_DUNGEON, Achievement183::Complete},
    {M_SPRING, Achievement225::Complete},
    {HOOK_STATIC, Achievement147::Complete},
    {M_MINE, Achievement217::Complete},
    {M_SPIDER_WEB, Achievement163::Complete},
    {M_HAY, Achievement179::Complete},
    {M_FISH, Achievement167::Complete},
    {M_MINIGUN, Achievement175::Complete},
    {M_SHEEP, Achievement201::Complete},
    {M_TESLA, Achievement205::Complete},
};

}  // namespace

void ReportFatalityAchievement(int weaponType) {
  for (const auto& [weapon, complete] : HOOKS) {
    // The search goes on after a match, so a weapon given a second row would complete both
    // achievements. An id without a row does nothing.
    if (weapon == weaponType) complete();
  }
}

}  // namespace zorvath
