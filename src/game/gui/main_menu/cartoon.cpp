#include <array>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/core/game_save.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gamepad/controller.h"

namespace zorvath {

// The opening film, which covers the main menu. A newcomer watches its beginning; a returning player may skip at once.
class Cartoon : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_ACTIONS(fields, &Cartoon::Sound, &Cartoon::CanBeSkipedNow, &Cartoon::End);
  }
  void Start() override { m_canSkip = GameSave::CanSkipCartoon(); }
  void Update() override {
    if (m_canSkip && (Input::instance().MousePressed() || Controller::GetButton(PadButton::B))) End();
  }

 private:
  // Cues count from 1.
  void Sound(int cue) {
    constexpr std::array CUES = {UISounds::Cartoon_1, UISounds::Cartoon_2, UISounds::Cartoon_3, UISounds::Cartoon_4,
                                 UISounds::Cartoon_5, UISounds::Cartoon_6, UISounds::Cartoon_7};
    CUES.at(cue - 1)();
  }
  void CanBeSkipedNow() { m_canSkip = true; }
  void End() {
    UISounds::RemoveCartoonAudioSource();
    object().Destroy();
  }

  bool m_canSkip = false;
};

REGISTER_COMPONENT(Cartoon);

}  // namespace zorvath
