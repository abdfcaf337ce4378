/*
 * Picks the clip and volume for the weapon sounds that depend on more than a fixed entry, and
 * keeps the timers that tell how long ago a sound was last let through. Update advances these
 * timers, and RestartTimer sets one back to zero.
 */
#include "game/core/sound/weapon_sound.h"

namespace zorvath {

REGISTER_COMPONENT(WeaponSound);

void WeaponSound::PlayRagdollHit(Ref<SoundSource> source, bool isFrozen, float volume) {
  SoundEntry{isFrozen ? RAGDOLL_HIT_WALL_FROZEN : WOOD_HIT_WALL, 0.25f, OR_NOT_AT_ALL, WOOD_HIT_WALL}(source, volume);
}

void WeaponSound::PlayMineExplosion(Ref<SoundSource> source, float volume) {
  constexpr float DAMPED_VOLUME = 0.6f;
  constexpr float RECOVERY_PER_SECOND = 2;
  if (!TryInstance()) return;
  // A blast right after another plays at 0.6 of its volume, one 0.1 s later at 0.8, and from 0.2 s
  // on at full volume.
  const float damping = Clamp01(DAMPED_VOLUME + RECOVERY_PER_SECOND * instance().SecondsSince(MINE_EXPLODE));
  SoundEntry{MINE_EXPLODE, 0.05f, OR_NOT_AT_ALL}(source, volume * damping);
}

bool WeaponSound::PlayInTeleport(Ref<SoundSource> source, float volume, bool isDungeon) {
  constexpr float PORTAL_VOLUME = 0.5f;
  const SoundEntry entry{isDungeon ? M_PORTAL : TELEPORT_IN, 2, OR_NOT_AT_ALL, TELEPORT_IN};
  return entry(source, isDungeon ? PORTAL_VOLUME : volume);
}

void WeaponSound::resetTeleportTime() {
  if (WeaponSound* sounds = TryInstance()) sounds->RestartTimer(TELEPORT_IN);
}

float WeaponSound::lastTeleportIn() { return instance().SecondsSince(TELEPORT_IN); }

Clip WeaponSound::GetAudioClipByEnum(WeaponSoundType type) { return Clip::WithId(EnumName(type)); }

float WeaponSound::SecondsSince(WeaponSoundType timer) const {
  const auto found = m_timers.find(timer);
  // The shared timer starts at 1 and only grows, so a mine's first blast is not damped.
  return found == m_timers.end() ? m_unusedTimer : found->second;
}

void WeaponSound::Update() {
  m_unusedTimer += Time::Delta();
  for (auto& [timer, seconds] : m_timers) seconds += Time::Delta();
}

}  // namespace zorvath
