// What goes on hurting a part over time: fire, frost, acid, shock, and the spider's web.

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/part_looks.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/ragdoll/weapon_traits.h"

namespace zorvath {
namespace {

// Changes of an overlay's alpha, a second.
constexpr float CHAR_RATE = 0.2f;
constexpr float ICE_RATE = 2;
constexpr float ACID_FADE_RATE = 1;
constexpr float WEB_FADE_RATE = 4;

// Fire adds this many seconds a second to the frost's clock.
constexpr float THAW_RATE = 2;
// A web takes this long to cover a part, and then holds for this long.
constexpr float MAX_WEB_TIME = 1;
constexpr float WEB_HOLD_TIME = 4;

constexpr float WHEEL_DAMAGE_INTERVAL = 0.2f;
constexpr int ELECTRIFY_INTERVAL_FRAMES = 5;
// The air slows a rising part, so that no launch carries the dummy out of the desert.
constexpr float DESERT_DRAG_PER_SPEED = 1.f / 50;

}  // namespace

struct RagdollPart::EffectRule {
  WeaponType damageId;
  float damage, interval, maxTime;
};

const RagdollPart::EffectRule RagdollPart::BURN{
    .damageId = PERIODIC_FIRE, .damage = 1.5f, .interval = 0.25f, .maxTime = 3};
const RagdollPart::EffectRule RagdollPart::FREEZ{
    .damageId = PERIODIC_ICE, .damage = 1.2f, .interval = 0.8f, .maxTime = 5};
const RagdollPart::EffectRule RagdollPart::ACID_BATH{
    .damageId = PERIODIC_ACID, .damage = 1.5f, .interval = 0.3f, .maxTime = 3};
const RagdollPart::EffectRule RagdollPart::SHOCK{.damageId = PERIODIC_SHOCK, .damage = 1, .interval = 1, .maxTime = 3};

void RagdollPart::PhysicsStep() {
  // A box stands about between two dummies.
  if (!m_ragdoll) return;

  m_wheelCooldown = std::max(m_wheelCooldown - Time::STEP, 0.f);
  StepBurn();
  StepFreez();
  StepAcid();
  if (m_shock.on && !Advance(m_shock, SHOCK)) StopShock();
  StepWeb();
  if (GameMode::IsDesertMode()) {
    const Vec2 velocity = m_rigidbody->Velocity();
    SetDrag(velocity.y > 0 ? Length(velocity) * DESERT_DRAG_PER_SPEED : 0);
  }
}

bool RagdollPart::Advance(Effect& effect, const EffectRule& rule) {
  effect.time += Time::STEP;
  effect.damageTime += Time::STEP;
  if (effect.damageTime > rule.interval) {
    effect.damageTime -= rule.interval;
    m_ragdoll->DealDamage(m_type, rule.damage, rule.damageId);
  }
  return effect.time <= rule.maxTime;
}

// -- Fire

void RagdollPart::StartBurn(float initTime) {
  m_burn.time = std::min(m_burn.time, initTime);
  if (std::exchange(m_burn.on, true)) return;
  m_looks->Emit(PartLooks::Emitter::fire, true);
  m_ragdoll->PlayFireIdle();
}

void RagdollPart::StopBurn() {
  if (m_burn.on && m_ragdoll) m_ragdoll->StopFireIdle();
  m_burn = {};
  m_looks->Emit(PartLooks::Emitter::fire, false);
}

void RagdollPart::StepBurn() {
  m_burnSpriteAlpha = MoveTowards(m_burnSpriteAlpha, m_burn.on ? 1.f : 0.f, CHAR_RATE * Time::STEP);
  SetBurnSpriteAlpha(m_burnSpriteAlpha);
  if (!m_burn.on) return;
  if (m_freez.on) m_freez.time += THAW_RATE * Time::STEP;
  if (!Advance(m_burn, BURN)) StopBurn();
}

void RagdollPart::SetBurnSpriteAlpha(float alpha) { m_looks->SetAlpha(PartLooks::Overlay::burn, alpha); }

// -- Frost

void RagdollPart::StartFreez(float initTime) {
  m_freez.time = std::min(m_freez.time, initTime);
  if (std::exchange(m_freez.on, true)) return;
  ++m_frozenCount;
  m_looks->Emit(PartLooks::Emitter::frost, true);
  if (m_joint) m_joint->SetLimits({m_joint->Angle(), m_joint->Angle()});
}

void RagdollPart::StopFreez() {
  if (std::exchange(m_freez.on, false)) --m_frozenCount;
  m_freez.damageTime = 0;
  m_looks->Emit(PartLooks::Emitter::frost, false);
  if (m_joint) m_joint->SetLimits({m_jointLimits.x, m_jointLimits.y});
  Achievement58::Stop();
  Achievement113::Stop();
}

void RagdollPart::StepFreez() {
  const float force = MoveTowards(m_freezForce, m_freez.on ? 1.f : 0.f, ICE_RATE * Time::STEP);
  // Only on a change: a finishing scene may be fading the overlay itself.
  if (std::exchange(m_freezForce, force) != force) m_looks->SetAlpha(PartLooks::Overlay::ice, force);
  if (m_freez.on && !Advance(m_freez, FREEZ)) StopFreez();
}

// -- Acid

void RagdollPart::StartAcid(float initTime) {
  m_acid.time = std::min(m_acid.time, initTime);
  m_acid.damageTime = 0;
  m_looks->SetAlpha(PartLooks::Overlay::acid, 1);
  if (std::exchange(m_acid.on, true)) return;
  m_looks->Emit(PartLooks::Emitter::acid, true);
  Achievement93::Progress(m_ragdoll->GetPoisonPrc());
}

void RagdollPart::StopAcid() {
  m_acid.on = false;
  m_looks->Emit(PartLooks::Emitter::acid, false);
}

void RagdollPart::StepAcid() {
  if (!m_acid.on) {
    // It fades short of nothing: a step that would take it to 0 leaves it as it is.
    const float alpha = m_looks->GetOverlay(PartLooks::Overlay::acid).Alpha() - ACID_FADE_RATE * Time::STEP;
    if (alpha > 0) m_looks->SetAlpha(PartLooks::Overlay::acid, alpha);
  } else if (!Advance(m_acid, ACID_BATH)) {
    StopAcid();
  }
}

// -- Shock. Unlike the others, one that is running is not lengthened.

void RagdollPart::StartShock(float initTime) {
  if (m_shock.on || !m_looks->Has(PartLooks::Emitter::shock)) return;
  m_shock.on = true;
  m_shock.time = std::min(m_shock.time, initTime);
  m_looks->Emit(PartLooks::Emitter::shock, true);
}

void RagdollPart::StopShock() {
  if (!m_looks->Has(PartLooks::Emitter::shock)) return;
  m_shock.on = false;
  m_shock.damageTime = 0;
  m_looks->Emit(PartLooks::Emitter::shock, false);
  if (m_ragdoll) m_ragdoll->StopShock();
}

// -- The web

bool RagdollPart::inFullWeb() const { return m_currWebTime >= MAX_WEB_TIME; }

void RagdollPart::ResetTimeInWeb() {
  m_currWebTime = MAX_WEB_TIME;
  m_currInWebTime = 0;
}

void RagdollPart::StepWeb() {
  const float alpha = m_looks->Fade(PartLooks::Overlay::web, m_inWeb ? 1 : 0, WEB_FADE_RATE * Time::STEP);
  if (!m_inWeb) {
    if (alpha == 0) m_currWebTime = m_currInWebTime = 0;
    return;
  }

  m_currWebTime += Time::STEP;
  m_looks->ShowWeb(m_currWebTime / MAX_WEB_TIME);
  if (m_currWebTime <= MAX_WEB_TIME) return;

  Achievement161::AddPart(this);
  if (!m_ragdoll->m_websHold) m_currInWebTime += Time::STEP;
  if (m_currInWebTime > WEB_HOLD_TIME) {
    m_inWeb = false;
    m_currWebTime = 0;
    Achievement161::RemovePart(this);
  }
}

bool RagdollPart::TryCreateWebOnWall(const Contact& contact) {
  if (!m_inWeb || m_connectedToWallByWeb) return false;
  // The point lies on the wall's face, which is the area's very edge.
  constexpr float CLEARANCE = 0.05f;
  const Vec2 besideWall = contact.point + contact.normal * CLEARANCE;
  if (!Game::IsInCenterArea(besideWall) || !Game::IsInCenterArea(m_ragdoll->GetPos())) return false;

  m_ragdoll->CreateWebOnWall(contact.point, AngleOf(contact.normal)).Get<WebPatch>().Init(*this);
  return true;
}

// -- Pacing for weapons that touch a part in every step

void RagdollPart::Electrify() { m_electrifiedFrame = Time::Frame(); }

bool RagdollPart::CanBeElectrified() const {
  return !m_electrifiedFrame || Time::Frame() - *m_electrifiedFrame > ELECTRIFY_INTERVAL_FRAMES;
}

void RagdollPart::ResetWheelDamageTime() { m_wheelCooldown = WHEEL_DAMAGE_INTERVAL; }

void RagdollPart::WaterAirFX(bool on) { m_looks->Emit(PartLooks::Emitter::air, on); }

}  // namespace zorvath
