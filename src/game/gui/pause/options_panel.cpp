/*
 * Binds the sound, language, vibration and controller controls to the managers that hold the
 * settings. Opening copies the current values into the controls, and from then on each control's
 * action writes its value back. The open flag guards the volume actions, so they change nothing
 * while the panel is closed or still being filled.
 */
#include "game/gui/pause/options_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/user_interface.h"
#include "game/core/localization.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gamepad/my_input_manager.h"

namespace zorvath {
namespace {

// The volumes are in dB, and the slider is linear.
void ShowVolume(Slider& slider, float volume, float min, float max) {
  slider.SetRange(SoundManager::DecibelToLinear(min), SoundManager::DecibelToLinear(max));
  slider.SetValueSilently(SoundManager::DecibelToLinear(volume));
}

}  // namespace

REGISTER_COMPONENT(OptionsPanel);

void OptionsPanel::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_mainSoundSlider, m_musicSlider, m_sfxSlider, m_lang, m_vibration, m_controller);
  DECLARE_ACTIONS(fields, &OptionsPanel::OptionsShow, &OptionsPanel::AllSoundLevel, &OptionsPanel::MusicLEvel,
                  &OptionsPanel::EffectsLevel, &OptionsPanel::SetLanguage, &OptionsPanel::SwitchVibration,
                  &OptionsPanel::ShowController, &OptionsPanel::HideController);
}

void OptionsPanel::OnCreate() {
  std::vector<std::string> names, tags;
  // Options are added in the order of LANGUAGES, and the dropdown's index is cast to and from
  // Language elsewhere here. The table and the enum must therefore keep the same order.
  for (const LanguageInfo& language : LANGUAGES) {
    names.emplace_back(language.ownName);
    tags.emplace_back(language.tag);
  }
  m_lang->SetOptions(std::move(names), std::move(tags));
}

void OptionsPanel::ShowOptions(bool open) {
  // Asking for the state it is already in does nothing, not even a sound. PauseMenu relies on this
  // when it closes the options without checking whether they are open.
  if (open == m_isOptionOpen) return;
  if (open) {
    UpdateSoundSettings();
    m_lang->SetValueSilently(static_cast<int>(Localization::currentLanguage()));
    m_vibration->SetOn(MyInputManager::instance().vibrationGamePadEnable());
  } else {
    // The dropdown list and the controller page are closed along with the panel, so neither is
    // still open when it is next shown.
    m_lang->Close();
    m_controller->SetActive(false);
  }
  Get<Animator>().SetBool("show", open);
  UserInterface::instance().Select(nullptr);
  // Set only after the sliders are filled. Until then AllSoundLevel, MusicLEvel and EffectsLevel
  // ignore any change, so filling the sliders cannot write a volume back.
  m_isOptionOpen = open;
  UISounds::PlayGuiButton();
}

void OptionsPanel::UpdateSoundSettings() {
  using Sound = SoundManager;
  ShowVolume(*m_mainSoundSlider, Sound::mainVolume(), Sound::MIN_MAIN_VOLUME, Sound::MAX_MAIN_VOLUME);
  ShowVolume(*m_musicSlider, Sound::musicVolume(), Sound::MIN_MUSIC_VOLUME, Sound::MAX_MUSIC_VOLUME);
  ShowVolume(*m_sfxSlider, Sound::sfxVolume(), Sound::MIN_SOUND_VOLUME, Sound::MAX_SOUND_VOLUME);
}

void OptionsPanel::AllSoundLevel() {
  if (m_isOptionOpen) SoundManager::SetMainVolume(m_mainSoundSlider->Value());
}

void OptionsPanel::MusicLEvel() {
  if (m_isOptionOpen) SoundManager::SetMusicVolume(m_musicSlider->Value());
}

void OptionsPanel::EffectsLevel() {
  if (m_isOptionOpen) SoundManager::SetSFXVolume(m_sfxSlider->Value());
}

void OptionsPanel::SetLanguage() {
  Localization::SetCurrentLanguage(static_cast<Language>(m_lang->Value()));
  UISounds::PlayGuiButton();
}

void OptionsPanel::SwitchVibration() {
  MyInputManager::instance().SetVibrationGamePadEnable(m_vibration->IsOn());
  UISounds::PlayGuiButton();
}

bool OptionsPanel::isControllerShow() const { return m_controller->IsSwitchedOn(); }

// In the middle of the screen, wherever the menu keeps its options.
void OptionsPanel::ShowController() {
  m_lang->Close();
  // Takes the position of the canvas above this object, not of the panel, which the two menus may
  // place differently.
  m_controller->SetPosition(object().GetAbove<Canvas>().object().Position());
  m_controller->SetActive(true);
  UISounds::PlayGuiButton();
}

// Back on the first of the options.
void OptionsPanel::HideController() {
  m_controller->SetActive(false);
  m_mainSoundSlider->Select();
  UISounds::PlayGuiButton();
}

}  // namespace zorvath
