/*
 * Takes each frame's time off a countdown while it is on, and destroys the object once the rest
 * falls below zero.
 */
#include "game/core/self_destroy.h"

namespace zorvath {

REGISTER_COMPONENT(SelfDestroyIn);
REGISTER_COMPONENT(SelfDestroyAudioSource);

void SelfDestroyIn::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_time, m_on); }

void SelfDestroyIn::Update() {
  if (!m_on) return;
  m_time -= Time::Delta();
  if (m_time < 0) object().Destroy();
}

void SelfDestroyAudioSource::Init(float life) {
  m_time = life;
  m_on = true;
}

}  // namespace zorvath
