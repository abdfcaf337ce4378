#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Dropdown;
class Slider;

// The three volumes and the language, as the main menu and the pause menu both offer them.
class OptionsPanel : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;

  bool isOptionShow() const { return m_isOptionOpen; }
  void ShowOptions(bool open);
  void OptionsShow() { ShowOptions(!m_isOptionOpen); }

 private:
  void UpdateSoundSettings();
  void AllSoundLevel();
  void MusicLEvel();
  void EffectsLevel();
  void SetLanguage();

  Ref<Slider> m_mainSoundSlider, m_musicSlider, m_sfxSlider;
  Ref<Dropdown> m_lang;
  bool m_isOptionOpen = false;
};

}  // namespace zorvath
