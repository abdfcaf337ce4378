#include "game/weapons/common/fire_and_frost.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace zorvath {

REGISTER_COMPONENT(FireAndFrost);

void FireAndFrost::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_fire, m_ice, m_fireTime, m_freezTime); }

FireAndFrost* FireAndFrost::Of(const Collider& collider) { return collider.object().TryGetAbove<FireAndFrost>(); }

void FireAndFrost::Burn() {
  if (!IsLive()) return;
  if (!onFire()) m_fire->Play();
  m_fireLeft = m_fireTime;
}

void FireAndFrost::Freez() {
  if (!IsLive()) return;
  if (auto* body = TryGet<Body>()) body->SetVelocity(body->Velocity() * 0.5f);
  const bool wasFrozen = inFreez();
  m_freezLeft = m_freezTime;
  if (wasFrozen) return;
  m_ice->SetActive(true);
  frozenChanged.Fire(true);
  if (!std::exchange(m_wasEverFrozen, true)) firstFrozen.Fire();
}

void FireAndFrost::StopBurn() {
  m_fireLeft = 0;
  m_fire->Stop();
}

void FireAndFrost::StopFreez() {
  if (!inFreez()) return;
  m_freezLeft = 0;
  m_ice->SetActive(false);
  frozenChanged.Fire(false);
}

void FireAndFrost::Update() {
  const float delta = Time::Delta();
  if (m_fireLeft > delta) {
    m_fireLeft -= delta;
  } else if (onFire()) {
    StopBurn();
  }
  if (m_freezLeft > delta) {
    m_freezLeft -= delta;
  } else {
    StopFreez();
  }
}

}  // namespace zorvath
