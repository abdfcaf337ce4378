#pragma once

#include "game/core/sound/weapon_sound.h"

namespace zorvath {

// The room's sound service: the player's three volumes, the pitch of slow motion, the muffling under water, the
// dummy's sources, and the players of weapon sounds. While there is no manager, the players do nothing.
class SoundManager : public Component, public Single<SoundManager> {
  using enum WeaponSoundType;
  using enum SoundEntry::Fallback;

 public:
  // In dB. Each volume starts at its greatest.
  static constexpr float MIN_MAIN_VOLUME = -80, MIN_MUSIC_VOLUME = -80, MIN_SOUND_VOLUME = -80;
  static constexpr float MAX_MAIN_VOLUME = 0, MAX_MUSIC_VOLUME = -5, MAX_SOUND_VOLUME = 5;

  static float LinearToDecibel(float linear);
  static float DecibelToLinear(float decibels);
  // In dB.
  static float mainVolume();
  static float musicVolume();
  static float sfxVolume();
  static bool muteSFX();
  // These take a slider's value, which is linear, and remember it.
  static void SetMainVolume(float linear);
  static void SetMusicVolume(float linear, bool save = true);
  static void SetSFXVolume(float linear);
  static void MuteAllSounds(bool isMute);

  static void SetGameSpeed(float speed);
  static void UnderwaterEffect(bool isUnderwater);

  // A source counts as none once its dummy is destroyed.
  static void SetRagdollAudioSource(Ref<SoundSource> source);
  static void SetRagdollAudioSourceIdle(Ref<SoundSource> source);
  static Ref<SoundSource> RagdollSource();
  static Ref<SoundSource> OwnSource();
  static void PlayRagdollIdleFire(bool burns);
  static void PlayInRagdollAudioSource(const Clip& clip, float volume);

  // Without a source it plays on the manager's own. Unless `oneShot`, it replaces the source's own clip.
  static void PlaySoundWeapon(Ref<SoundSource> source, WeaponSoundType type, float volume = 1,
                              bool isRandomPitch = true, bool oneShot = true);
  // Starts a loop, also while the effects are muted. Stop it through its source.
  static void SetIdleSound(Ref<SoundSource> source, WeaponSoundType type, float volume = 1, bool isRandomPitch = true,
                           float defaultPitch = 1);

  // Each is called with a volume, and plays on the dummy.
  static constexpr DummySoundEntry PlayBarrelExplosion{{BARREL_ROCKET_EXPLODE}};
  static constexpr DummySoundEntry PlaySpiderBite{{SPIDER_BITE, 0.1f}};
  static constexpr DummySoundEntry PlayWebOnWallStick{{SPIDER_WEB_STICK, 0.1f}};
  static constexpr DummySoundEntry PlayWebOnWallBroke{{SPIDER_WEB_BROKE, 0.1f, OR_ON_MANAGER, SPIDER_WEB_STICK}};
  static constexpr DummySoundEntry PlayPiranhas{{PIRANHA_ATTACK, 0.1f, OR_NOT_AT_ALL}};
  static constexpr DummySoundEntry PlayHookAttach{{HOOK_ATTACH, 0.1f}};
  static constexpr DummySoundEntry PlayHookBroke{{HOOK_BROKE, 0.1f, OR_ON_MANAGER, HOOK_ATTACH}};
  static constexpr DummySoundEntry PlayLightningStrike{{TESLA_HIT_ROBOT, 0.2f}};
  static constexpr DummySoundEntry PlayWaterSplash{{WATER_SPLASH, 0.5f}};
  static constexpr DummySoundEntry PlayTeleportCubeExplosion{{CUBE_TELEPORT_EXPL}};
  static constexpr DummySoundEntry PlaySpringExplosion{{SPRING_EXPLODE}};
  static constexpr DummySoundEntry PlayTornLimb{{TORN_LIMB_WOOD, 0.2f}};
  static constexpr DummySoundEntry PlayBaloonPop{{HM_BALOON_POP, 0.15f}};
  static constexpr DummySoundEntry PlayCDWeaponHit{{CD_WEAPON_HIT}};
  static constexpr DummySoundEntry PlaySpring{WeaponSound::PlaySpring};
  static constexpr DummySoundEntry PlayRocketExplosion{WeaponSound::PlayRocketExplode};
  static constexpr DummySoundEntry PlayGrenadeExplosion{WeaponSound::PlayGrenadeExplosion};
  static void PlayMineExplosion(float volume = 1) { WeaponSound::PlayMineExplosion(RagdollSource(), volume); }

  // Each is called with a source and a volume.
  static constexpr SoundEntry PlayHaySound{HAY_HIT, 0.15f};
  static constexpr SoundEntry PlayFishBounce{FISH_BOUNCE, 0.1f};
  static constexpr SoundEntry PlayFishAir{FIS_AIR, 0.3f};
  static constexpr SoundEntry PlayGravity{GRAVITY_ACTIVATE, 0.2f};
  static constexpr SoundEntry PlayIceBreak{DRAGON_ICE_BREAK, 0.15f};
  static constexpr SoundEntry PlaySpikeAttack{SPIKES_ATTACK, 0.1f};
  static constexpr SoundEntry PlayMTeslaAttack{M_TESLA_SHOT, 0.15f};
  static constexpr SoundEntry PlayMAxeHitTable{M_AXE_HIT_TABLE, 0.15f};
  static constexpr SoundEntry PlayBoxPop{BOX_POP};

  void Declare(Fields& fields) override;
  void OnCreate() override;

 private:
  Clip m_ragdollFireIdle;
  Ref<SoundSource> m_mainRagdollAudioSource, m_mainRagdollAudioSourceIdle;
};

}  // namespace zorvath
