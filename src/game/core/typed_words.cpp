/*
 * Runs an effect when the player types one of a set of words. Update passes on the typed letters
 * one by one, Type keeps the latest of them in a short buffer, and Listen compares the end of that
 * buffer with a table of words. Both tables share the buffer, so a match in the first leaves
 * nothing for the second to match.
 */
#include <span>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/core/player_money.h"
#include "game/fatalities/fatality_manager.h"
#include "game/gui/skins/helmet_manager.h"
#include "game/gui/skins/skin_manager.h"
#include "game/ragdoll/ragdoll_damage_checker.h"

namespace zorvath {
namespace {

struct Word {
  std::string_view text;
  // A plain function pointer, so a lambda used here can't capture anything.
  void (*effect)();
};

// No word may be longer than this, or the buffer could never hold it whole.
constexpr std::size_t CHEAT_MAX_SIZE = 15;
constexpr Word WORDS[] = {
    {"plumtarsek", [] { PlayerMoney::IncEuros(50); }},
    {"quaxbrindlepo", [] { PlayerMoney::IncDollars(25000); }},
    {"wostrapen", FatalityManager::AttackRagdoll},
    {"brazenhoput", [] {}},
};

using enum RagdollDamageChecker::DamageType;

// The category is a template argument because an effect takes no parameters.
template <RagdollDamageChecker::DamageType CATEGORY>
void PrintRecord() {
  RagdollDamageChecker::PrintByType(CATEGORY);
}

template <RagdollDamageChecker::DamageType CATEGORY>
void FinishWith() {
  RagdollDamageChecker::DealTestDamage(CATEGORY);
}

// Heard only while this feature is enabled.
constexpr std::string_view DEVELOPER_FEATURE = "developer";
constexpr Word DEVELOPER_WORDS[] = {
    {"showall", PrintRecord<ALL>},
    {"showcold", PrintRecord<COLD>},
    {"showelem", PrintRecord<ELEMENTAL>},
    {"showguns", PrintRecord<FIREARMS>},
    {"showbombs", PrintRecord<EXPLOSIVE>},
    {"showother", PrintRecord<OTHER>},
    {"killall", FinishWith<ALL>},
    {"killcold", FinishWith<COLD>},
    {"killelem", FinishWith<ELEMENTAL>},
    {"killguns", FinishWith<FIREARMS>},
    {"killbombs", FinishWith<EXPLOSIVE>},
    {"killother", FinishWith<OTHER>},
    {"dorvapluge", [] { SkinManager::instance().ResetOpenSkins(); }},
    {"tumbrivex", [] { HelmetManager::instance().ResetOpenHelmets(); }},
};

// Listens to the keyboard for the secret words.
class TypedWords : public Component {
 public:
  void Update() override {
    for (const char letter : Input::instance().Typed()) Type(letter);
  }

 private:
  void Type(char letter) {
    if (m_cheatCode.size() == CHEAT_MAX_SIZE) m_cheatCode.erase(0, 1);
    m_cheatCode += letter;
    Listen(WORDS);
    if (Engine::instance().IsEnabled(DEVELOPER_FEATURE)) Listen(DEVELOPER_WORDS);
  }

  void Listen(std::span<const Word> words) {
    for (const Word& word : words) {
      // Only the end has to match, and case counts: "xxkillall" works, "KillAll" doesn't.
      if (!m_cheatCode.ends_with(word.text)) continue;
      // Clearing keeps the same letters from counting twice. The loop may go on, since an empty
      // buffer ends with none of the words.
      m_cheatCode.clear();
      word.effect();
    }
  }

  std::string m_cheatCode;
};

}  // namespace

REGISTER_COMPONENT(TypedWords);

}  // namespace zorvath
