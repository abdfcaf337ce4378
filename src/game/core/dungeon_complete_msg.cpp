#include "engine/audio/sound_source.h"
#include "game/core/game_mode.h"

namespace zorvath {
namespace {

// The trophy for completing a mode. It wears that mode's title and emblem, announces it, and ends with its animation.
class DungeonCompleteMsg : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_variants);
    DECLARE_ACTIONS(fields, &DungeonCompleteMsg::HideMsg);
  }

  void Start() override {
    const auto variant = std::ranges::find(m_variants, GameMode::GetGameMode(), &Variant::mode);
    if (variant == m_variants.end()) return;
    variant->title->SetActive(true);
    variant->emblem->SetActive(true);
    Get<SoundSource>().PlayOneShot(variant->voice);
  }

 private:
  struct Variant {
    int mode = GameMode::M_NONE;
    Ref<Object> title, emblem;
    Clip voice;

    void Declare(Fields& fields) { DECLARE_FIELDS(fields, mode, title, emblem, voice); }
  };

  void HideMsg() { object().Destroy(); }

  std::vector<Variant> m_variants;
};

}  // namespace

REGISTER_COMPONENT(DungeonCompleteMsg);

}  // namespace zorvath
