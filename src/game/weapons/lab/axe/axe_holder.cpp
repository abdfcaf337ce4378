/*
 * Hands the fan's level, speed and ammunition down to its blades, and keeps the arrow and the
 * fan's animation in line with them. InitBlades does the sharing out and runs again after any
 * change of level, direction or mode. Blades report back through PlaySoundHitRagdoll and
 * BladeDestroy.
 */
#include "game/weapons/lab/axe/axe_holder.h"

#include "engine/animation/animator.h"
#include "game/core/sound/sound_manager.h"
#include "game/weapons/lab/axe/axe_blade.h"

namespace zorvath {

REGISTER_COMPONENT(AxeHolder);

void AxeHolder::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_arms, m_fanAnimator, m_fanDirectionAnim, m_dirrectionArrow);
}

void AxeHolder::Arm::Declare(Fields& fields) { DECLARE_FIELDS(fields, blade, ring); }

// Level 0 still gives one blade, and a level above the number of arms gives them all.
int AxeHolder::BladeCount() const { return std::clamp(m_lvl, 1, static_cast<int>(m_arms.size())); }

void AxeHolder::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  InitBlades();
}

void AxeHolder::ChangeDirrection() {
  m_rotationSpeed = -m_rotationSpeed;
  InitBlades();
}

// Spreads the blades evenly round the hub, and points everything the way that it turns.
void AxeHolder::InitBlades() {
  const int count = BladeCount();
  for (int index = 0; const Arm& arm : m_arms) {
    // Arms beyond the count are set up too, then switched off. Init also refills the ammunition.
    arm.blade->Init(*this, m_rotationSpeed, m_damage, m_maxAmmo, m_attackDelay);
    arm.blade->SetClockwise(Clockwise());
    // Three blades stand at 90, 210 and 330 degrees.
    arm.blade->object().SetLocalAngle(90 + 360.f * static_cast<float>(index) / static_cast<float>(count));
    arm.blade->object().SetActive(index < count);
    arm.ring->SetActive(index < count);
    ++index;
  }
  m_dirrectionArrow->Get<Animator>().SetBool("clockwise", Clockwise());
  m_fanDirectionAnim->SetBool("counter_clockwise", !Clockwise());
}

void AxeHolder::ResetForPlayMode() {
  m_dirrectionArrow->SetActive(false);
  m_fanAnimator->SetBool("play_mode", true);
  m_bladesDestroyed = 0;
  InitBlades();
  for (const Arm& arm : m_arms) {
    // Blades that the level doesn't use were switched off by InitBlades and are left out.
    if (arm.blade->IsLive()) arm.blade->PlayMode();
  }
}

void AxeHolder::ResetForBuildingMode() {
  m_dirrectionArrow->SetActive(true);
  m_fanAnimator->SetBool("play_mode", false);
  for (const Arm& arm : m_arms) arm.blade->BuildingMode();
  // Comes last, to put blades that have spun back to their starting angles.
  InitBlades();
}

void AxeHolder::PlaySoundHitRagdoll() const { WeaponSound::PlayAxeHit(audioSource(), 1); }

void AxeHolder::BladeDestroy() {
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::AXE_BROKE);
  // The hub runs on until the last blade in use breaks.
  if (++m_bladesDestroyed == BladeCount()) m_fanAnimator->SetBool("play_mode", false);
}

}  // namespace zorvath
