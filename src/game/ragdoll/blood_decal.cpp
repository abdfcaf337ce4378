/*
 * Fades a decal frame by frame from whatever alpha it has at the time, then gives its object back
 * to the pool it names.
 */
#include "game/ragdoll/blood_decal.h"

#include "engine/render/sprite.h"

namespace zorvath {

REGISTER_COMPONENT(BloodDecal);

void BloodDecal::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_pool); }

void BloodDecal::SetAlpha(float alpha) { Get<Sprite>().SetAlpha(alpha); }

void BloodDecal::ReturnToPoolNow() { PoolManager::instance().GetPool(m_pool).ReturnObject(object()); }

Sequence BloodDecal::Fade() {
  // Alpha lost per second: a decal at 0.6 is gone after about 0.3 seconds.
  constexpr float FADE_RATE = 2;
  for (float alpha = Get<Sprite>().Alpha(); alpha >= 0; alpha -= FADE_RATE * Time::Delta()) {
    SetAlpha(alpha);
    co_await NextFrame();
  }
  ReturnToPoolNow();
}

}  // namespace zorvath
