#pragma once

namespace zorvath {

// Names a kind of weapon. Every hit carries one, and room files and the progress file store them: never renumber.
enum WeaponType : int {
  UNKNOWN_WEAPON = -1,

  // The lab. PERIODIC_* and WALLS_WEAPONS only name the source of a hit; nothing is placed under them.
  MINE = 0,
  SPRING = 1,
  SPRING_L = 2,
  SPRING_R = 3,
  CROSSBOW = 4,
  MINIGUN = 5,
  GUN = 6,
  GRAVITY = 7,
  TELEPORT = 8,
  AXE = 9,
  SAW = 10,
  BLOCK = 11,
  HOOK = 12,
  LIGHTNING = 13,
  FIREGUN = 14,
  ROCKET = 15,
  PERIODIC_FIRE = 16,
  STAKE = 17,
  BARREL = 18,
  SHOTGUN = 19,
  THUMBTACK = 20,
  WATER_POOL = 21,
  FIST = 22,
  DISCO = 23,
  SAWGUN = 24,
  DEATHRAY = 25,
  SPICKE = 26,
  BLACKHOLE = 27,
  LASER = 28,
  ZERO_GRAVITY = 29,
  GRANATOMET = 30,
  ACID = 31,
  MONSTRO = 32,
  ICEGUN = 33,
  MINI_LASER = 34,
  PERIODIC_SHOCK = 35,
  WALLS_WEAPONS = 36,
  PERIODIC_ACID = 37,
  PERIODIC_ICE = 38,

  // The dungeon.
  GUILLOTINE = 39,
  GRAVITY_SELECTOR = 40,
  BALLISTA = 41,
  WHEEL = 42,
  M_AXE = 43,
  M_SCALE_SMALL = 44,
  M_SCALE_BIG = 45,
  M_ARBALET = 46,
  SPEAR = 48,
  TRAP = 49,
  GOBLIN_CANNON = 50,
  SAW_PATH_NODE_PLACER = 51,
  HAND = 53,
  DRAGON_FIRE = 54,
  DRAGON_FROST = 55,
  SAW_DUNGEON = 56,
  M_BLOCK = 57,
  M_SPRING = 58,
  M_SPRING_L = 59,
  M_SPRING_R = 60,
  HOOK_STATIC = 61,
  M_MINE = 62,
  M_TELEPORT = 63,
  M_SPIDER_WEB = 64,
  M_HAY = 65,
  M_FISH = 66,
  M_MINIGUN = 67,
  M_SHEEP = 68,
  M_TESLA = 69,
  M_CENTER_SPEAR = 70,

  // Finishing scenes chosen by damage category.
  CUPCAKEALITY = 71,
  ELEMENTALITY = 72,
  COLDWEAPONALITY = 73,
  EXPLOSIONALITY = 74,
  FUNALITY = 75,
  FIREGUNALITY = 76,

  // Hand-mode items, which have only a display name.
  FAN = 100,
  BALOON = 101,
  FORMATION = 102,
  WATER_LEVEL = 103,
  EMPTY_HAND = 104,
};

// The length of every table indexed by weapon id; the hand-mode items lie beyond it.
constexpr int TOTAL_WEAPONS = 77;

constexpr bool IsWeapoinIdLab(int id) { return id < GUILLOTINE; }

// Weapons that work in connected pairs: the second of a pair is free.
constexpr bool IsWeaponHasSecondPart(int id) {
  return id == TELEPORT || id == M_TELEPORT || id == MINI_LASER || id == LIGHTNING;
}

constexpr bool IsBlock(int id) { return id == BLOCK || id == M_BLOCK; }
constexpr bool IsTeleport(int id) { return id == TELEPORT || id == M_TELEPORT; }

// The id that a weapon is upgraded under: slanted springs share the upright one's level.
constexpr int UpgradeIdOf(int id) {
  if (id == SPRING_L || id == SPRING_R) return SPRING;
  if (id == M_SPRING_L || id == M_SPRING_R) return M_SPRING;
  return id;
}

// Where a weapon stands. Stored in room files.
enum Placement : int {
  PLACEMENT_NONE = 0,
  PLACEMENT_FLOOR = 1,
  PLACEMENT_L_WALL = 2,
  PLACEMENT_R_WALL = 3,
  PLACEMENT_CEILING = 4,
  PLACEMENT_CENTER = 5,
  PLACEMENT_BLOCK_LEFT = 6,
  PLACEMENT_BLOCK_RIGHT = 7,
  PLACEMENT_BLOCK_TOP = 8,
  PLACEMENT_BLOCK_BOTTOM = 9,
};

constexpr bool IsBlockSide(int placement) { return placement >= PLACEMENT_BLOCK_LEFT; }

// Where a weapon may stand: an OR of these bits is its placement mode.
namespace zone {
constexpr int NONE = 0;
constexpr int WALLS = 1;
constexpr int CENTER = 2;
constexpr int FLOOR = 4;
constexpr int ROOF = 8;
constexpr int BLOCK_LEFT = 16;
constexpr int BLOCK_RIGHT = 32;
constexpr int BLOCK_TOP = 64;
constexpr int BLOCK_BOTTOM = 128;

constexpr int EDGES = WALLS | FLOOR | ROOF;
constexpr int BLOCK_SIDES = BLOCK_LEFT | BLOCK_RIGHT | BLOCK_TOP | BLOCK_BOTTOM;
}  // namespace zone

}  // namespace zorvath
