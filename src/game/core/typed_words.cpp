#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/core/player_money.h"

namespace zorvath {
namespace {

struct Word {
  std::string_view text;
  void (*effect)();
};

constexpr std::size_t CHEAT_MAX_SIZE = 15;
constexpr Word WORDS[] = {
    {"plumtarsek", [] { PlayerMoney::IncEuros(50); }},
    {"quaxbrindlepo", [] { PlayerMoney::IncDollars(25000); }},
    {"brazenhoput", [] {}},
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
    for (const Word& word : WORDS) {
      if (!m_cheatCode.ends_with(word.text)) continue;
      m_cheatCode.clear();
      word.effect();
    }
  }

  std::string m_cheatCode;
};

}  // namespace

REGISTER_COMPONENT(TypedWords);

}  // namespace zorvath
