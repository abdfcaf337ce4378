/*
 * Adds the flame's sounds and achievement reports to the burst gun's shot. The base class handles
 * the shot first, then the reports follow.
 */
#include "game/weapons/lab/firegun/firegun.h"

#include "game/achievements/lab_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/placement_grid.h"

namespace zorvath {
namespace {

constexpr float FIRST_LOOP_VOLUME = 0.9f, LOOP_VOLUME_STEP = 0.1f, MIN_LOOP_VOLUME = 0.5f, END_VOLUME = 0.5f;

// Each flame that joins the others is quieter.
float NextLoopVolume() {
  // The volume is fixed when a loop starts. With none counted as burning it is 0.9, with two 0.7,
  // and from four upwards it stays at 0.5.
  const auto burning = std::ranges::count_if(PlacementGrid::instance().WeaponsOf<Firegun>(),
                                             [](const auto& gun) { return gun->inAttack(); });
  return std::max(FIRST_LOOP_VOLUME - LOOP_VOLUME_STEP * static_cast<float>(burning), MIN_LOOP_VOLUME);
}

}  // namespace

REGISTER_COMPONENT(Firegun);

void Firegun::OnShot(RagdollPart& part, float distance) {
  BurstGun::OnShot(part, distance);
  ReportIfEmptiedOnBlock();
  Achievement87::FireOn();
}

void Firegun::SetActiveIdleSound(bool on) {
  if (on) return SoundManager::SetIdleSound(audioSource(), WeaponSoundType::FIREGUN_IDLE, NextLoopVolume());
  // The loop has to end first, as the closing sound uses the same source.
  audioSource()->Stop();
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::FIREGUN_END, END_VOLUME);
}

}  // namespace zorvath
