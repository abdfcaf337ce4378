/*
 * Hands out a mode's achievements in a fixed order and runs each one for its card. A position in
 * the order, added to the mode's first slot, gives the slot in the save, and position and number
 * together decide the reward. An InitNEXT_ID call sets the shared nextSlot, and Create then turns
 * it into a card and moves it on. The card keeps its last progress and its completion, but
 * everything counted along the way lives in the shared rule of its number, to which it forwards
 * its calls.
 */
#include "game/achievements/base_achievement.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "game/achievements/lab_hooks.h"
#include "game/achievements/rule_book.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"

namespace zorvath {
namespace {

// clang-format off
constexpr std::array LAB_ORDER{
      1, 128,   2,   3, 131,   5,  97, 121,   6,  98,   9, 122,  10,  11,  25,  26,  29,  73,  13,  14,
     33, 123,  61,  62,  21,  22,  23, 107, 106, 124,  37, 113, 115,  93,  95,  55,  54, 118, 117, 119,
     90,  91, 109, 112, 110, 111, 125,  81, 101, 103,  69,  70,  71,  57,  58,  17,  18,  41,  42,  77,
     50,  49,  51,  43,  85, 126,  86,  87,  45,  47,  46,  67, 105,  30,   7,  15,  34,  38,  53,  66,
     78,  79,  82,  94,  99, 104, 114,  52,  44,  24,   4,  20, 120, 100,  76,  75,  88,  48,  72,  92,
     64,  12,  56, 108,  68,  96,  16,  40, 116,  84,   8,  28,  60,  80, 130,  35, 102, 229,
};
constexpr std::array DUNGEON_ORDER{
      1, 128,   2,   3, 131, 222, 121, 226, 169, 122, 180, 160, 158, 210, 172, 181, 228, 123, 170, 168,
    144,  33, 209, 161, 124, 173, 184, 140, 137, 138, 139, 218, 132, 134, 164, 146, 165, 185, 157, 125,
    186, 156, 141, 166, 189, 145, 190, 152, 188, 162, 182, 177, 219, 202, 203, 198, 199, 126, 200, 192,
    204, 216, 142, 207, 213, 211, 223, 133, 212, 220, 208, 193, 194, 135, 227, 153, 224, 154, 205, 221,
    143, 171, 179, 201, 163, 196, 175, 197, 187, 225, 217, 159, 167, 191, 147, 183, 130, 155,
};
constexpr std::array HAND_ORDER{
    230, 231, 234, 238, 239, 232, 240, 241, 122, 304, 302, 244, 245, 252, 253, 248, 310, 123, 307, 309,
    250, 306, 254, 246, 256, 262, 263, 261, 260, 308, 315, 236, 266, 268, 270, 271, 323, 272, 275, 233,
    242, 311, 276, 258, 279, 264, 265, 280, 312, 283, 296, 281, 299, 305, 318, 301, 284, 285, 292, 288,
    290, 314, 289, 273, 257, 291, 293,  99, 274, 297, 322, 319, 243, 303, 321, 277,
};
// clang-format on
static_assert(LAB_ORDER.size() == LAB_SLOTS.count);
static_assert(DUNGEON_ORDER.size() == DUNGEON_SLOTS.count);
static_assert(HAND_ORDER.size() == HAND_SLOTS.count);

constexpr std::array LAB_CRYSTALS{3,  6,  10, 13, 15, 18, 22, 26, 30, 34, 37, 47, 51,  53,  54, 57,
                                  62, 67, 69, 77, 78, 81, 82, 87, 91, 93, 94, 99, 107, 110, 119};
constexpr std::array DUNGEON_CRYSTALS{3,   169, 210, 170, 209, 184, 139, 134, 165, 125, 141, 166,
                                      188, 177, 203, 126, 204, 207, 223, 212, 193, 135, 153, 154};
constexpr std::array SLOW_MOTION{22,  95,  219, 146, 186, 142, 189, 192, 232, 236, 241,
                                 242, 250, 253, 261, 288, 303, 304, 312, 315, 321};

constexpr int LAB_DOLLARS = 170;
constexpr int DUNGEON_DOLLARS = 190;
constexpr int LATE_DUNGEON_DOLLARS = 250;
constexpr int LATE_DUNGEON_POSITION = 78;
constexpr int HAND_DOLLARS = 100;

// The hand mode's tutorial waits at this stage until this many achievements are done.
constexpr int ARMORY_WAITING_STAGE = 6;
constexpr int ARMORY_TUTORIAL_ACHIEVEMENTS = 6;

// The slot of the next achievement to hand out. It only moves forward, so no two cards get the same.
int nextSlot = 0;

bool Holds(std::span<const int> numbers, int number) { return std::ranges::find(numbers, number) != numbers.end(); }

// The other modes have none: what they completed would land in the lab's slots.
AchievementSlots SlotsOf(int mode) {
  switch (mode) {
    case GameMode::M_LAB_STORY: return LAB_SLOTS;
    case GameMode::M_DUNGEON: return DUNGEON_SLOTS;
    case GameMode::M_HAND: return HAND_SLOTS;
    default: return {0, 0};
  }
}

// The search is given ACHIEVEMENT_SLOTS, not the end of the mode's own range, so nextSlot may come
// to lie outside that range. CanCreate is what checks for it.
void SeekOpenSlot(int from) { nextSlot = GameSave::GetNextAchievementId(from, ACHIEVEMENT_SLOTS); }

// A few numbers borrow the rule of another, under their own texts.
AchievementRule& RuleFor(int number) {
  constexpr std::array LIKE_THE_FIRST_BLAST{206, 214, 215, 300};
  constexpr int DUNGEON_SPRINGS = 222;
  if (number == DUNGEON_SPRINGS) return AchievementRule::Of(Achievement5::NUMBER);
  // The range check comes before the last lookup because Of throws for a number without a rule;
  // numbers out of range get the rule of Achievement2 instead.
  if (number < 1 || number > RuleBook::LAST_NUMBER || Holds(LIKE_THE_FIRST_BLAST, number))
    return AchievementRule::Of(Achievement2::NUMBER);
  return AchievementRule::Of(number);
}

}  // namespace

std::span<const int> BaseAchievement::OrderOf(int mode) {
  switch (mode) {
    case GameMode::M_LAB_STORY: return LAB_ORDER;
    case GameMode::M_DUNGEON: return DUNGEON_ORDER;
    case GameMode::M_HAND: return HAND_ORDER;
    default: return {};
  }
}

BaseAchievement::Reward BaseAchievement::RewardOf(int mode, int number, int position) {
  if (mode == GameMode::M_HAND) return {COINS, HAND_DOLLARS};
  const bool dungeon = mode == GameMode::M_DUNGEON;
  // The lab's list counts in the dungeon too, but not the other way round: 125 pays a crystal in
  // the dungeon and 170 dollars in the lab.
  if (Holds(LAB_CRYSTALS, number) || (dungeon && Holds(DUNGEON_CRYSTALS, number))) return {CRYSTALS, 1};
  if (!dungeon) return {COINS, LAB_DOLLARS};
  // Position 77 still pays 190, and 78 is the first to pay 250.
  return {COINS, position < LATE_DUNGEON_POSITION ? DUNGEON_DOLLARS : LATE_DUNGEON_DOLLARS};
}

int BaseAchievement::EarnedDollars(int mode) {
  const AchievementSlots slots = SlotsOf(mode);
  int dollars = 0;
  // A mode without achievements has a count of 0, so its empty order is never indexed.
  for (int position = 0; position < slots.count; ++position) {
    const Reward reward = RewardOf(mode, OrderOf(mode)[position], position);
    if (reward.type == COINS && GameSave::IsAchievementCompleted(slots.first + position)) dollars += reward.amount;
  }
  return dollars;
}

void BaseAchievement::InitNEXT_IDForLab() { SeekOpenSlot(LAB_SLOTS.first); }

void BaseAchievement::InitNEXT_IDForDungeon() { SeekOpenSlot(DUNGEON_SLOTS.first); }

void BaseAchievement::InitNEXT_IDForHand() { SeekOpenSlot(HAND_SLOTS.first); }

bool BaseAchievement::CanCreate() {
  const AchievementSlots slots = SlotsOf(GameMode::GetGameMode());
  // For a mode without slots this is false whatever nextSlot holds, as no number is both at least
  // 0 and below 0.
  return nextSlot >= slots.first && nextSlot < slots.first + slots.count;
}

std::optional<BaseAchievement> BaseAchievement::Create() {
  // Comes before the check for a free slot, so that the tutorial can go on even when nothing is
  // left to hand out.
  if (GameMode::IsHandMode()) CheckArmorTutorial();
  if (!CanCreate()) return std::nullopt;
  const int mode = GameMode::GetGameMode();
  const int position = nextSlot - SlotsOf(mode).first;
  // Moves on only after the position has been taken from nextSlot. The + 1 steps past the slot
  // just given, which is not completed yet and would otherwise be found again.
  SeekOpenSlot(nextSlot + 1);
  return CreateByNumber(OrderOf(mode)[position], position);
}

BaseAchievement BaseAchievement::CreateByNumber(int number, int position) {
  // Offer resets the shared rule, so an attempt already running on the same rule starts over as
  // well. nextSlot is left alone.
  RuleFor(number).Offer();
  return {GameMode::GetGameMode(), number, position};
}

void BaseAchievement::CheckArmorTutorial() {
  // At least, not exactly, so a player who reaches the waiting stage with more achievements done
  // still goes on. The stage has to match exactly.
  if (GameSave::GetCompletedHandAchievementNum() >= ARMORY_TUTORIAL_ACHIEVEMENTS &&
      GameSave::GetArmoryTutorialProgress() == ARMORY_WAITING_STAGE)
    Game::instance().ShowArmoryAddWeaponsTutorial();
}

bool BaseAchievement::IsNeedSlowDownTime(int number) { return Holds(SLOW_MOTION, number); }

BaseAchievement::BaseAchievement(int mode, int number, int position)
    : m_number(number),
      m_id(position),
      m_slot(SlotsOf(mode).first + position),
      m_reward(RewardOf(mode, number, position)) {}

void BaseAchievement::Init() {
  // Both halves are needed: the rule drops what it has counted, and the card drops the progress it
  // would show until the next Update.
  RuleFor(m_number).Init();
  m_curProgress = 0;
}

void BaseAchievement::GameStart() { RuleFor(m_number).GameStart(); }

void BaseAchievement::OnWeaponAttack(int type, Object* weapon) { RuleFor(m_number).OnWeaponAttack(type, weapon); }

void BaseAchievement::Update() {
  AchievementRule& rule = RuleFor(m_number);
  m_curProgress = rule.Poll({Time::Delta(), Time::Now()});
  // The rule decides, not the number alone, as it may ask for more than its target. Completion is
  // only ever set here, so progress that falls back later does not undo it.
  if (rule.IsMet(m_curProgress)) m_completed = true;
}

// With a target of 750, a progress of 300 gives 0.4. A full 1 does not prove completion: a target
// that must be passed is not met when merely reached.
float BaseAchievement::GetGrogress() const { return Clamp01(m_curProgress / RuleFor(m_number).target()); }

// The key has no mode in it, so a number offered in several modes has the same name in each.
std::string BaseAchievement::name() const { return Localization::GetText(fmt::format("ach_{}", m_number)); }

std::string BaseAchievement::description() const {
  return Localization::GetText(fmt::format("ach_{}_description", m_number));
}

}  // namespace zorvath
