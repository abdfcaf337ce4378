/*
 * Runs a trap made of two linked halves, of which one, the main, does the work for both. While
 * building, the main half stretches the preview between them; at the start of play it fits the
 * sensor to the same line. Crossings reported by the sensor lead to attacks from Update, whenever
 * the weapon is ready to shoot.
 */
#include "game/weapons/common/tripwire.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/grid/grid_element.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/beams.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

// Tells its weapon of every part that crosses the line.
class TripwireSensor : public Component {
 public:
  Event<RagdollPart&> entered;
  Event<> left;

  void OnTriggerEnter(Collider& other) override {
    // Dead parts are reported too; AttackLastPart sorts them out.
    if (RagdollPart* part = PartOf(other)) entered.Fire(*part);
  }
  void OnTriggerExit(Collider& other) override {
    if (PartOf(other)) left.Fire();
  }
};

}  // namespace

void Tripwire::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_ray, m_sensor, m_preview);
}

void Tripwire::OnCreate() {
  // Added to the sensor's own object, so that it gets the trigger calls of that collider.
  auto& sensor = m_sensor->object().Add<TripwireSensor>();
  sensor.entered.Subscribe(*this, [this](RagdollPart& part) { PartEntered(part); });
  sensor.left.Subscribe(*this, [this] { PartLeft(); });
}

Tripwire* Tripwire::GetConnectedPart() const {
  const GridElement* partner = Get<GridElement>().partner();
  return partner ? partner->TryGet<Tripwire>() : nullptr;
}

// A half without its partner is never main, so alone it neither shows a line nor attacks.
bool Tripwire::IsMain() const { return Get<GridElement>().IsSecondOfPair() && GetConnectedPart(); }

void Tripwire::Update() {
  const bool building = GetState() == S_IDLE_BUILDING_MODE;
  m_preview->SetEnabled(building && IsMain() && Game::state() == GameState::build);
  if (!IsMain()) return;
  // The halves can still be moved, so the line is measured anew in each update.
  if (building) return UpdateRay();
  AttackLastPart();
  // Shots are taken from the main half's ammo; the copy keeps the partner's count equal.
  GetConnectedPart()->m_ammo = m_ammo;
}

void Tripwire::UpdateRay() {
  const float length = Length(Span());
  SetHeading(*m_ray, Span());
  // Only the length follows the span, 5 for a span of (3, 4); the thickness is kept.
  m_preview->SetSize({length, m_preview->Size().y});
}

void Tripwire::AttackLastPart() {
  // Dropped before the shot is considered, so no ammo is spent on a part that died on the line.
  if (m_lastPart && m_lastPart->isDead()) m_lastPart = nullptr;
  if (!m_lastPart || !m_needAttack || GetState() != S_SHOT || !HaveAmmo()) return;
  ForceAttack(*m_lastPart, 0);
  AttackEnded();
}

// The sensor is only on in play, so every play hears afresh of the parts that start on the line.
void Tripwire::ResetForPlayMode() {
  // The partner's sensor stays off, so a crossing is not reported by both halves.
  if (!IsMain()) return;
  UpdateRay();
  const float length = Length(Span());
  m_sensor->SetSize({length, m_sensor->Size().y});
  // The box is centred on its offset: at a length of 4 the offset of 2 makes it reach from 0 to 4
  // along the line.
  m_sensor->SetOffset({length / 2, 0});
  m_sensor->SetEnabled(true);
}

void Tripwire::ResetForBuildingMode() {
  // Switched off first, so a late report cannot set again what the next lines clear.
  m_sensor->SetEnabled(false);
  m_lastPart = nullptr;
  m_needAttack = false;
}

}  // namespace zorvath
