#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Animator;

// The play bar, which holds the stop button of the current mode.
class IngameGUI : public Component {
 public:
  void Declare(Fields& fields) override;
  void Init();

  void ShowStopButton();
  // The button calls for attention once the play has run its course.
  void StartButtonBlink();
  void StopButtonBlink();
  void SetStopGameButtonFXVisibility(bool visible);

 private:
  void StopPlay();

  Ref<Animator> m_labButton, m_dungeonButton, m_stopButtonAnim;
};

}  // namespace zorvath
