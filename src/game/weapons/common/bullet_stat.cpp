/*
 * Counts the time since the flag was last set, and drops it once more than m_maxDelay has passed,
 * by default 0.3 seconds.
 */
#include "game/weapons/common/bullet_stat.h"

namespace zorvath {

REGISTER_COMPONENT(BulletStat);

void BulletStat::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_isActive, m_damage, m_impulse, m_type, m_maxDelay);
}

void BulletStat::SetIgnoreTeleport(bool ignore) {
  m_ignoreTeleport = ignore;
  m_currDelay = 0;
}

void BulletStat::Update() {
  m_currDelay += Time::Delta();
  if (m_currDelay > m_maxDelay) m_ignoreTeleport = false;
}

}  // namespace zorvath
