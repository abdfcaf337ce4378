#pragma once

#include <map>

#include "game/core/sound/sound_entry.h"

namespace zorvath {

// Lets each frequent sound through at most once in its interval, however many weapons ask for it.
class WeaponSound : public Component, public Single<WeaponSound> {
  using enum WeaponSoundType;
  using enum SoundEntry::Fallback;
  static constexpr float NO_LIMIT = SoundEntry::NO_LIMIT;

 public:
  // Each is called with a source and a volume.
  static constexpr SoundEntry PlayMinigun{MINIGUN_SHOOT, 0.05f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayAcidHit{POISONGUN_HIT_RAGDOLL, 0.05f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayRocketLaunch{ROCKETLAUNCHER_LAUNCH, 0.3f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayAxeHit{AXE_HIT, 0.2f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlaySaw{SAW_HIT, 0.16f, OR_NOT_AT_ALL, SAW_HIT, 0.15f};
  static constexpr SoundEntry PlayShurikenGunShoot{SHURIKEN_SHOOT, NO_LIMIT, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayShurikenHit{SHURIKEN_HIT_RAGDOLL, 0.1f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayShurikenHitWall{SHURIKEN_HIT_WALL, 0.03f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayGrenadeJump{GRENADE_JUMP, 0.05f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayGrenadeExplosion{GRENADE_EXPLODE, 0.05f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayBugJump{MONSTER_JUMP, 0.05f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayBugAttack{MONSTER_ATTACK, 0.05f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayRocketExplode{ROCKET_EXPLODE, 0.05f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayHideWeapon{WEAPON_HIDE, 0.2f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayShootgun{SHOOTGUN_SHOOT, 0.05f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayAcidUpgradeHitWall{POISONGUN_UPGRADE_HIT_WALL, 0.05f, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlayPiranhaAttack{PIRANHA_ATTACK, NO_LIMIT, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlaySpring{SPRING, NO_LIMIT, OR_NOT_AT_ALL};
  static constexpr SoundEntry PlaySheepDoor{SHEEP_DOOR, 0.15f};
  static constexpr SoundEntry PlaySheepAppear{SHEEP_APPEAR, 0.15f};
  static constexpr SoundEntry PlayAxeHitWall{AXE_HIT_WALL, 0.15f};
  static constexpr SoundEntry PlaySheepExplotion{SHEEP_EXPLOTION, 0.15f};
  static constexpr SoundEntry PlayHMDaggerThrow{HM_DAGGER_THROW};

  static void PlayRagdollHit(Ref<SoundSource> source, bool isFrozen, float volume);
  // A blast that closely follows another is quieter.
  static void PlayMineExplosion(Ref<SoundSource> source, float volume = 1);
  // Returns whether it played.
  static bool PlayInTeleport(Ref<SoundSource> source, float volume, bool isDungeon);
  static void resetTeleportTime();
  static float lastTeleportIn();

  // An id that no recipe serves is a counted error, and gives no clip.
  static Clip GetAudioClipByEnum(WeaponSoundType type);

  float SecondsSince(WeaponSoundType timer) const;
  void RestartTimer(WeaponSoundType timer) { m_timers[timer] = 0; }

  void Update() override;

 private:
  std::map<WeaponSoundType, float> m_timers;
  // What a timer reads that has never been restarted.
  float m_unusedTimer = 1;
};

}  // namespace zorvath
