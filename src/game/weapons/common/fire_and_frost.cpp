/*
 * Keeps one clock for fire and one for frost on a creature. Burn and Freez wind the clocks, Update
 * runs them down and calls the matching stop, and the events fire only when the frozen state
 * really changes. With a fade set, the ice outlives the frost and Melt removes it over later
 * updates.
 */
#include "game/weapons/common/fire_and_frost.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"

namespace zorvath {

REGISTER_COMPONENT(FireAndFrost);

void FireAndFrost::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_fire, m_ice, m_fireTime, m_freezTime, m_clocksTogether, m_outAtTime, m_iceFade);
}

FireAndFrost* FireAndFrost::Of(const Collider& collider) { return collider.object().TryGetAbove<FireAndFrost>(); }

void FireAndFrost::Burn() {
  if (!IsLive()) return;
  if (!std::exchange(m_onFire, true)) m_fire->Play();
  m_fireLeft = m_fireTime;
}

void FireAndFrost::Freez() {
  if (!IsLive()) return;
  if (auto* body = TryGet<Body>()) body->SetVelocity(body->Velocity() * 0.5f);
  m_freezLeft = m_freezTime;
  // The ice may be half melted from an earlier thaw.
  if (auto* ice = m_ice->TryGet<Drawable>()) ice->SetAlpha(1);
  m_ice->SetActive(true);
  // Frost on a frozen creature has renewed the clock by now, but is no change to report.
  if (std::exchange(m_inFreez, true)) return;
  frozenChanged.Fire(true);
  if (!std::exchange(m_wasEverFrozen, true)) firstFrozen.Fire();
}

void FireAndFrost::StopBurn() {
  m_onFire = false;
  m_fireLeft = 0;
  m_fire->Stop();
}

void FireAndFrost::StopFreez(bool atOnce) {
  // Otherwise the ice stays active, and Melt fades it from the next update on.
  if (atOnce || m_iceFade <= 0) m_ice->SetActive(false);
  m_freezLeft = 0;
  // The flag falls before the event, so a listener already sees the creature thawed, and a second
  // stop fires nothing.
  if (std::exchange(m_inFreez, false)) frozenChanged.Fire(false);
}

void FireAndFrost::Melt(float delta) {
  auto* ice = m_ice->TryGet<Drawable>();
  if (m_inFreez || !ice || !m_ice->IsActive()) return;
  ice->SetAlpha(std::max(ice->Alpha() - m_iceFade * delta, 0.f));
  if (ice->Alpha() <= 0) m_ice->SetActive(false);
}

// Frost is looked at before fire.
void FireAndFrost::Update() {
  const float delta = Time::Delta();
  Melt(delta);
  const bool burning = m_onFire;
  if (m_inFreez) {
    m_freezLeft -= delta;
    // Together with its twin below this takes two deltas a frame from both clocks. Fire at 3 and
    // frost at 5 seconds, begun at once: the fire is out after 1.5, the frost has 2 left and ends
    // after 3.5.
    if (m_clocksTogether && burning) m_fireLeft -= delta;
    if (RunOut(m_freezLeft)) StopFreez();
  }
  if (burning) {
    m_fireLeft -= delta;
    if (m_clocksTogether && m_inFreez) m_freezLeft -= delta;
    if (RunOut(m_fireLeft)) StopBurn();
  }
}

}  // namespace zorvath
