/*
 * Turns each interface event into a one-shot clip, found by the name of its sound id. Cartoon
 * sounds go through a source field of their own, so stopping them leaves the interface source
 * alone.
 */
#include "game/core/sound/ui_sounds.h"

namespace zorvath {
namespace {

constexpr float BURST_SECONDS = 0.3f;
constexpr float NEW_WEAPON_VOLUME = 2.5f;

}  // namespace

REGISTER_COMPONENT(UISounds);

void UISounds::PlaySellWeapon() { PlayFirstOfBurst(&UISounds::m_lastSell, UI_SELL_WEAPON, 1); }

void UISounds::NewWeaponOpen() { PlayFirstOfBurst(&UISounds::m_lastWeaponOpen, UI_NEW_WEAPON, NEW_WEAPON_VOLUME); }

void UISounds::RemoveCartoonAudioSource() {
  if (const UISounds* sounds = TryInstance()) sounds->m_audioSourceCartoon->Stop();
}

void UISounds::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_audioSourceCartoon); }

void UISounds::Update() {
  m_lastSell += Time::Delta();
  m_lastWeaponOpen += Time::Delta();
}

void UISounds::Play(UISoundType type, float volume) {
  if (const UISounds* sounds = TryInstance())
    sounds->Get<SoundSource>().PlayOneShot(Clip::WithId(EnumName(type)), volume);
}

void UISounds::PlayCartoon(UISoundType type) {
  if (const UISounds* sounds = TryInstance()) sounds->m_audioSourceCartoon->PlayOneShot(Clip::WithId(EnumName(type)));
}

void UISounds::PlayFirstOfBurst(float UISounds::*timer, UISoundType type, float volume) {
  UISounds* sounds = TryInstance();
  // The timer restarts only when a sound plays, so dropped calls don't prolong the silence: after
  // a sale heard at 0 s, one at 0.1 s is dropped and one at 0.35 s is heard.
  if (!sounds || sounds->*timer <= BURST_SECONDS) return;
  sounds->*timer = 0;
  Play(type, volume);
}

}  // namespace zorvath
