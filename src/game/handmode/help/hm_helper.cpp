#include "engine/scene/component.h"
#include "game/core/game_mode.h"
#include "game/core/sound/ui_sounds.h"

namespace zorvath {

// Holds the armory's page of help, which the picker opens.
class HMHelper : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_help);
    DECLARE_ACTIONS(fields, &HMHelper::ShowHelp, &HMHelper::HideHelp);
  }

  void Start() override {
    m_help->SetActive(false);
    if (!GameMode::IsHandMode()) object().Destroy();
  }

  // The picker opens again on its weapons.
  void OnDeactivate() override {
    if (m_help) m_help->SetActive(false);
  }

  void ShowHelp() { Show(true); }
  void HideHelp() { Show(false); }

 private:
  void Show(bool shown) {
    UISounds::PlayGuiButton();
    m_help->SetActive(shown);
  }

  Ref<Object> m_help;
};

REGISTER_COMPONENT(HMHelper);

}  // namespace zorvath
