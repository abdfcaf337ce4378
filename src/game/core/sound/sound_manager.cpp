/*
 * Applies the player's volumes and the game's speed to the audio mixer, and plays weapon and dummy
 * sounds on the sources it is given. Volumes arrive as linear slider values, but are held and
 * stored in decibels, so loading needs no conversion. The dummy registers its sources through the
 * setters, and the play calls look them up afresh each time.
 */
#include "game/core/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/platform/settings.h"

namespace zorvath {
namespace {

Mixer& TheMixer() { return Audio::instance().mixer(); }

// One of the player's volumes.
struct VolumeSetting {
  // A damaged settings file may hold any number: a gain beyond the slider's end would deafen.
  void Load() const { TheMixer().*decibels = std::clamp(Settings::instance().GetFloat(key, max), min, max); }

  // Clamps in decibels, after the conversion: a music slider at 1 means 0 dB and is held at -5,
  // while a slider at 0 ends at the minimum of -80. Without `save`, only the mixer changes, and
  // the stored value stays for the next load.
  void Set(float linear, bool save) const {
    TheMixer().*decibels = std::clamp(LinearToDecibel(linear), min, max);
    if (save) Settings::instance().SetFloat(key, TheMixer().*decibels);
  }

  std::string_view key;
  // Points at a member of Mixer, so the same code serves all three gains.
  float Mixer::*decibels;
  float min, max;
};

constexpr VolumeSetting MAIN{"main_volume", &Mixer::masterVolume, SoundManager::MIN_MAIN_VOLUME,
                             SoundManager::MAX_MAIN_VOLUME};
constexpr VolumeSetting MUSIC{"music_volume", &Mixer::musicVolume, SoundManager::MIN_MUSIC_VOLUME,
                              SoundManager::MAX_MUSIC_VOLUME};
constexpr VolumeSetting EFFECTS{"sfx_volume", &Mixer::effectsVolume, SoundManager::MIN_SOUND_VOLUME,
                                SoundManager::MAX_SOUND_VOLUME};
// Slightly above the effects' minimum of -80, so a slider at its bottom counts as muted without an
// exact comparison.
constexpr float MUTED_VOLUME = -79.5f;

// The speeds that the player can choose only lean on the music. It sinks with the effects when time all but stops.
constexpr std::pair<float, float> MUSIC_PITCH_AT_SPEED[] = {{0.25f, 0.8f}, {0.5f, 0.9f}, {1.f, 1.f}, {2.f, 1.1f}};
// Lies below the slowest choice, 0.25, so that choice gets its gentle pitch from the table and not
// the raw speed.
constexpr float MUSIC_FOLLOWS_BELOW = 0.24f;

constexpr float FIRE_VOLUME = 0.5f;
constexpr float LOOP_PITCH_SPREAD = 0.05f;

}  // namespace

REGISTER_COMPONENT(SoundManager);

float SoundManager::LinearToDecibel(float linear) { return zorvath::LinearToDecibel(linear); }
float SoundManager::DecibelToLinear(float decibels) { return zorvath::DecibelToLinear(decibels); }

float SoundManager::mainVolume() { return TheMixer().masterVolume; }
float SoundManager::musicVolume() { return TheMixer().musicVolume; }
float SoundManager::sfxVolume() { return TheMixer().effectsVolume; }
// Looks at the effects volume alone; the flag that MuteAllSounds sets does not count here.
bool SoundManager::muteSFX() { return sfxVolume() <= MUTED_VOLUME; }

void SoundManager::SetMainVolume(float linear) { MAIN.Set(linear, true); }
void SoundManager::SetMusicVolume(float linear, bool save) { MUSIC.Set(linear, save); }
void SoundManager::SetSFXVolume(float linear) { EFFECTS.Set(linear, true); }
void SoundManager::MuteAllSounds(bool isMute) { TheMixer().muted = isMute; }

// Effects take the speed as their pitch, while music follows it only near a standstill: 0.5 gives
// effects 0.5 and music 0.9, but 0.1 gives both 0.1. A speed that is neither below the limit nor
// exactly in the table, such as 0.3, leaves the music's pitch as it was.
void SoundManager::SetGameSpeed(float speed) {
  Mixer& mixer = TheMixer();
  mixer.effectsPitch = speed;
  if (speed < MUSIC_FOLLOWS_BELOW) mixer.musicPitch = speed;
  for (const auto& [choice, pitch] : MUSIC_PITCH_AT_SPEED) {
    if (speed == choice) mixer.musicPitch = pitch;
  }
}

void SoundManager::UnderwaterEffect(bool isUnderwater) { TheMixer().underwater = isUnderwater; }

void SoundManager::SetRagdollAudioSource(Ref<SoundSource> source) {
  if (SoundManager* manager = TryInstance()) manager->m_mainRagdollAudioSource = source;
}

void SoundManager::SetRagdollAudioSourceIdle(Ref<SoundSource> source) {
  if (SoundManager* manager = TryInstance()) manager->m_mainRagdollAudioSourceIdle = source;
}

Ref<SoundSource> SoundManager::RagdollSource() { return TryInstance() ? instance().m_mainRagdollAudioSource : nullptr; }

Ref<SoundSource> SoundManager::OwnSource() { return TryInstance() ? &instance().Get<SoundSource>() : nullptr; }

void SoundManager::PlayRagdollIdleFire(bool burns) {
  SoundManager* manager = TryInstance();
  // The idle source is missing until a dummy registers one, and again after that dummy is gone.
  if (!manager || !manager->m_mainRagdollAudioSourceIdle) return;
  SoundSource& idle = *manager->m_mainRagdollAudioSourceIdle;
  if (burns) {
    idle.PlayLoop(manager->m_ragdollFireIdle, FIRE_VOLUME);
  } else {
    // Whatever else plays on it later plays at the fire's volume.
    idle.Stop();
    idle.SetVolume(FIRE_VOLUME);
  }
}

void SoundManager::PlayInRagdollAudioSource(const Clip& clip, float volume) {
  if (const Ref<SoundSource> source = RagdollSource()) source->PlayOneShot(clip, volume);
}

void SoundManager::PlaySoundWeapon(Ref<SoundSource> source, WeaponSoundType type, float volume, bool isRandomPitch,
                                   bool oneShot) {
  if (!TryInstance() || muteSFX()) return;
  // The check above has established that a manager exists, so OwnSource gives a source here.
  if (!source) source = OwnSource();
  const Clip clip = WeaponSound::GetAudioClipByEnum(type);
  source->SetPitch(1);
  if (isRandomPitch) source->RandomizePitch();
  if (oneShot) return source->PlayOneShot(clip, volume);
  // Unlike a one-shot's volume, which goes with the call, this one stays on the source for
  // whatever it plays next.
  source->SetVolume(volume);
  source->SetClip(clip);
  source->Play();
}

void SoundManager::SetIdleSound(Ref<SoundSource> source, WeaponSoundType type, float volume, bool isRandomPitch,
                                float defaultPitch) {
  // Does not fall back to the manager's own source: a loop is stopped through its source, so the
  // caller has to hold one.
  if (!TryInstance() || !source) return;
  source->SetPitch(defaultPitch);
  if (isRandomPitch) source->RandomizePitch(LOOP_PITCH_SPREAD);
  source->PlayLoop(WeaponSound::GetAudioClipByEnum(type), volume);
}

void SoundManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_ragdollFireIdle); }

void SoundManager::OnCreate() {
  // Keeps the manager, and with it the source that OwnSource hands out, across scene changes.
  object().SurviveSceneLoads();
  for (const VolumeSetting& volume : {MAIN, MUSIC, EFFECTS}) volume.Load();
}

}  // namespace zorvath
