// The dummy from its release to its end, and what the finishing scenes do to it.

#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/fatalities/fatality_manager.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_achievements.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// A round ends when the chest has neither been hit nor moved this far for this long.
constexpr float PREV_POS_CHANGE_DELTA = 0.1f;
constexpr float WAIT_TIME_TO_SCENE_END = 2;

// Its size is also the count that Only3PartsLeft compares with, so a part added here moves that
// limit.
constexpr PartType TRUNK[] = {T_BODY_0, T_BODY_1, T_BODY_2};
constexpr float MIN_BLAST_DISTANCE = 0.001f;
constexpr float MAX_BLAST_TORQUE = 10;
constexpr float STOPPING_DRAG = 20;

}  // namespace

void Ragdoll::Drop() {
  for (int type : HUNG_IN_DOOR) Part(type).UnfreezPos();
  object().SetLayerOfSubtree("ragdoll");
  m_roundEnded = false;
  // The clocks start afresh, or time spent hanging in the door could end the round at once.
  m_timeSinceLastDamage = m_timeSincePosChanged = m_timeSinceWeaponHit = 0;
}

void Ragdoll::TrackMovement() {
  m_timeSincePosChanged += Time::Delta();
  const float distance = Distance(m_prevPos, GetPos());
  // The old position is kept until the limit is passed, so slow drift adds up: steps of 0.04 count
  // as a move at the third, with 0.12.
  if (distance <= PREV_POS_CHANGE_DELTA) return;

  m_prevPos = GetPos();
  m_timeSincePosChanged = 0;
  RagdollAchievements::OnMoved(*this, distance);
}

void Ragdoll::CheckRoundEnd() {
  m_timeSinceLastDamage += Time::Delta();
  m_timeSinceWeaponHit += Time::Delta();
  // The smaller clock decides: 5 s since the last hit but 1 s since the last move gives 1, and the
  // round goes on.
  if (m_roundEnded || std::min(m_timeSinceLastDamage, m_timeSincePosChanged) <= WAIT_TIME_TO_SCENE_END) return;
  m_roundEnded = true;
  Game::instance().RoundEnd();
}

bool Ragdoll::Only3PartsLeft() const { return GetPartsOfRagdoll(false).size() <= std::size(TRUNK); }

float Ragdoll::SlamDamage(float speed) const {
  // In the armory every blow is the hand's, and paid for; the desert's landings are its own.
  if (GameMode::IsHandMode() || GameMode::IsDesertMode() || !Only3PartsLeft()) return 0;
  // Until m_slamAfter has passed since a weapon's hit, a slam adds nothing, unless all weapons are
  // spent.
  if (m_timeSinceWeaponHit < m_slamAfter && !PlacementGrid::instance().AllWeaponsSpent()) return 0;
  // Twice the speed does four times the damage: at speed 4 it is 16 times m_slamDamage.
  return m_slamDamage * speed * speed;
}

void Ragdoll::TurnOnFatality(int weaponType, Object* weap) {
  if (std::exchange(m_inFatality, true)) return;
  if (Only3PartsLeft()) {
    m_fireFatalityBurnList = GetPartsOfRagdoll(false);
    FatalityManager::instance().Create(weaponType, weap);
  }
  m_arrNotDeadPartOfRagdoll.clear();
}

// With a radius of 0 every part fails the range test, so the dummy falls apart with no push.
void Ragdoll::BreakApart() { BreakApartWithImpulse({}, 0, 0); }

void Ragdoll::BreakApartWithImpulse(Vec2 center, float radius, float impulse) {
  if (std::exchange(m_breaked, true)) return;
  for (const auto& part : OwnParts()) {
    // Death and the lost joint come before the range test, so parts beyond the blast come off too.
    part->SetDead(MINE, true);
    part->DestroyJoint();

    const Vec2 away = part->GetPosition() - center;
    const float distance = std::max(Length(away), MIN_BLAST_DISTANCE);
    if (distance >= radius) continue;
    // The push falls with distance: an impulse of 10 gives 5 at 2 units away. The lower bound on
    // distance keeps this from dividing by zero.
    part->SetImpuls(Normalized(away) * (impulse / distance));
    part->rigidbody().AddTorque(Random::Range(-MAX_BLAST_TORQUE, MAX_BLAST_TORQUE));
  }
}

void Ragdoll::Stop() {
  for (const auto& part : aliveParts()) {
    Body& body = part->rigidbody();
    body.Stop();
    body.SetAngularDrag(0);
    // It outlasts the call, until something like Unfreez or NewStop takes it back to 0.
    body.SetDrag(STOPPING_DRAG);
  }
}

void Ragdoll::ResetConstraints() {
  for (const auto& part : aliveParts()) part->UnfreezPos();
}

void Ragdoll::SetGravityScale(float scale) {
  for (const auto& part : aliveParts()) part->SetGravityScale(scale);
}

void Ragdoll::NewStop() {
  constexpr float SPEED_KEPT = 0.01f;
  for (const auto& part : fatalityParts()) {
    Body& body = part->rigidbody();
    body.SetVelocity(body.Velocity() * SPEED_KEPT);
    body.SetAngularVelocity(body.AngularVelocity() * SPEED_KEPT);
    body.SetAngularDrag(0);
    body.SetDrag(0);
  }
}

void Ragdoll::SetGravityScale2(float scale, bool resetSpeeds) {
  constexpr float SPEED_KEPT = 0.1f, SPIN_LEFT = 0.1f;
  for (const auto& part : fatalityParts()) {
    Body& body = part->rigidbody();
    if (resetSpeeds) {
      body.SetVelocity(body.Velocity() * SPEED_KEPT);
      // Set rather than scaled, so each part ends up with the same slow spin.
      body.SetAngularVelocity(SPIN_LEFT);
    }
    body.SetGravityScale(scale);
  }
}

void Ragdoll::StartBurn() {
  for (const auto& part : fatalityParts()) part->StartBurn(0);
}

void Ragdoll::Unfreez() {
  for (const auto& part : allPart()) part->SetDrag(0);
}

void Ragdoll::UnfreezForFireFatality() {
  Unfreez();
  UnfreezAllPartsPos();
}

void Ragdoll::UnfreezAllPartsPos() {
  for (const auto& part : allPart()) part->UnfreezPos();
}

void Ragdoll::AllPartsStartShock(float initTime) {
  m_inShock = true;
  for (const auto& part : allPart()) part->StartShock(initTime);
}

void Ragdoll::RemoveNotBaseJoints() {
  for (const auto& part : allPart()) part->RemoveNotBaseJoint();
}

void Ragdoll::ShadeForBuletality() {
  for (int type : TRUNK) Part(type).SetImpuls({Random::Range(-1, 1), 0});
}

void Ragdoll::ElementalityAllFX() {
  for (int type : TRUNK) {
    Part(type).StartBurn(0);
    Part(type).StartShock(0);
    // The fire thaws the frost: its clock runs at 1 + 2 seconds a second, so the 5 s are over
    // after about 1.7 s.
    Part(type).StartFreez(0);
  }
}

void Ragdoll::HideBody() {
  for (int type : TRUNK) SetActiveRecursively(Part(type).object(), false);
}

void Ragdoll::SetActiveRecursively(Object& object, bool active) {
  object.SetActive(active);
  // The loop runs over a copy, so children that leave or join the list while being switched do not
  // upset it.
  for (Object* child : std::vector(object.Children())) SetActiveRecursively(*child, active);
}

}  // namespace zorvath
