#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Dropdown;
class Slider;
class Toggle;

// The three volumes and the language, as the main menu and the pause menu both offer them.
class OptionsPanel : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;

  bool isOptionShow() const { return m_isOptionOpen; }
  void ShowOptions(bool open);
  void OptionsShow() { ShowOptions(!m_isOptionOpen); }
  // The page of what the pad's buttons do lies over the options.
  bool isControllerShow() const;
  void ShowController();
  void HideController();

 private:
  void UpdateSoundSettings();
  void AllSoundLevel();
  void MusicLEvel();
  void EffectsLevel();
  void SetLanguage();
  void SwitchVibration();

  Ref<Slider> m_mainSoundSlider, m_musicSlider, m_sfxSlider;
  Ref<Dropdown> m_lang;
  Ref<Toggle> m_vibration;
  Ref<Object> m_controller;
  bool m_isOptionOpen = false;
};

}  // namespace zorvath
