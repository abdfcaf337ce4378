/*
 * Passes the rotor's level, mode and tuning on to its axes, which do the spinning and cutting
 * themselves. The sign of m_rotationSpeed is the direction of the spin: the arrow shows it while
 * building, and the axes receive it when play starts.
 */
#include "game/weapons/dungeon/axes/axe_holder.h"

#include "game/weapons/dungeon/axes/dungeon_axe.h"

namespace zorvath {

REGISTER_COMPONENT(m_AxeHolder);

void m_AxeHolder::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_axes, m_secondRing, m_rotationDirection);
}

void m_AxeHolder::ChangeDirection() {
  m_rotationSpeed = -m_rotationSpeed;
  ShowDirection();
}

// A negative speed mirrors the arrow through an x scale of -1.
void m_AxeHolder::ShowDirection() { m_rotationDirection->SetLocalScale({Sign(m_rotationSpeed), 1}); }

void m_AxeHolder::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  const bool twin = level > 1;
  m_axes.back()->object().SetActive(twin);
  m_secondRing->SetActive(twin);
  for (const Ref<m_Axe>& axe : m_axes) axe->InitLevel(level);
}

void m_AxeHolder::ResetForPlayMode() {
  m_rotationDirection->SetActive(false);
  for (const Ref<m_Axe>& axe : m_axes) {
    if (!axe->IsLive()) continue;
    // The values go in before play mode begins, because the axe sets its body spinning with the
    // stored speed. A change of direction reaches the axes only here.
    axe->Init(m_damage, m_maxAmmo, m_attackDelay, m_rotationSpeed);
    axe->PlayModeOnNextFrame();
  }
}

void m_AxeHolder::FatalityWaitMode() {
  BaseWeapon::FatalityWaitMode();
  for (const Ref<m_Axe>& axe : m_axes) axe->FatalityWaitMode();
}

void m_AxeHolder::ResetForBuildingMode() {
  m_rotationDirection->SetActive(true);
  ShowDirection();
  for (const Ref<m_Axe>& axe : m_axes) {
    if (axe->IsLive()) axe->BuildingMode();
  }
}

}  // namespace zorvath
