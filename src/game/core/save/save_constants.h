#pragma once

namespace zorvath {

constexpr int STARTING_DOLLARS = 75;

// The damage that destroys a dummy, which makes it a full damage record.
constexpr int FULL_DAMAGE_RECORD = 16100;
constexpr int FULL_DAMAGE_RECORD_HAND = 8050;
constexpr int FULL_DAMAGE_RECORD_SANDBOX = 50000;

// A mode's run of achievement flags in the progress file.
struct AchievementSlots {
  int first;
  int count;
};

constexpr AchievementSlots LAB_SLOTS{0, 118};
constexpr AchievementSlots DUNGEON_SLOTS{118, 98};
constexpr AchievementSlots HAND_SLOTS{216, 76};
constexpr int ACHIEVEMENT_SLOTS = 305;  // the last thirteen belong to no mode

// The platform's achievements, by their index in the progress file.
enum SteamAchievement : int {
  A_BEGINNING = 0,
  A_FIRST_ACHIEVEMENT,
  A_HALF,
  A_ALL_ACHIEVEMENTS,
  A_TUTORIAL_COMPLETED,
  A_BULETALITY,
  A_Plasmality,
  A_Bladeality,
  A_Sawality,
  A_Portality,
  A_Fireality,
  A_Rocketality,
  A_Blackholeality,
  A_Bombality,
  A_Lightningality,
  A_Gravitality,
  A_Maceality,
  A_Shurikenality,
  A_Piranhality,
  A_Shotgunality,
  A_Discality,
  A_Laserality,
  A_Fatality,
  A_Stakeality,
  A_Poisonality,
  A_Spikeality,
  A_Monstrality,
  A_Frozenality,
  A_Grenadality,
  A_Wallality,
  A_dummy,
  A_D20000,
  A_D30000,
  A_boss,
  A_Springality,
  A_Crossbowality,
  A_Minality,
  A_Left,
  A_Right,
  A_Top,
  A_birdHit,
  A_Moon,
  A_Wheelality,
  A_Pitchforkality,
  A_Spiderality,
  A_Fishality,
  A_Minigunality,
  A_Hayality,
  A_Goblinality,
  A_Magicality,
  A_Dragonality,
  A_Sheepality,
  A_Electricality,
  A_M_Bombality,
  A_Axeality,
  A_Secretality,
  A_Guillotinality,
  A_M_HALF,
  A_DUNGEON_COMPLETE,
  A_M_CROSSBOWALITY,
  A_M_SPRINGALITY,
  A_M_MACEALITY,
  A_M_SAWALITY,
  HM_All,
  HM_Coldweaponality,
  HM_Firegunality,
  HM_Explosionality,
  HM_Elementality,
  HM_Funality,
  HALF_ARMORY,
  ARMORY_COMPLETE,
  TOTAL_STEAM_ACHIEVEMENTS,
};

}  // namespace zorvath
