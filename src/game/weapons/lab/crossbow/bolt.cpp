/*
 * Stops a bolt in what it strikes and later takes it out again. A hit sticks the bolt and enters
 * it in the manager's queue; in a part, it also ties the bolt to the limb and calls the crossbow
 * for the damage. The queue keeps the order of the hits, so its front is the oldest.
 */
#include "game/weapons/lab/crossbow/bolt.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/flight.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/lab/crossbow/crossbow.h"

namespace zorvath {
namespace {

constexpr float STICK_DEPTH = 0.2f, BACK_OFF_STEP = 0.04f;
constexpr int MAX_BACK_OFF_STEPS = 16;

}  // namespace

REGISTER_COMPONENT(BoltCollision);
REGISTER_COMPONENT(CrossbowBoltManager);

void BoltCollision::SetCrossbow(Crossbow& crossbow) { m_crossbow = crossbow; }

void BoltCollision::OnTriggerEnter(Collider& other) {
  RagdollPart* part = PartOf(other);
  // Once stuck, the bolt ignores later contacts, so it is queued and does its damage only once.
  if (m_stuck || !(part || IsWall(other))) return;
  StickIn(other);
  CrossbowBoltManager::instance().AddAsHit(object(), part != nullptr);
  SoundManager::PlaySoundWeapon(Get<SoundSource>(),
                                part ? WeaponSoundType::CROSSBOW_HIT_RAGDOLL : WeaponSoundType::CROSSBOW_HIT_WALL);
  if (!part) return;
  object().SetParent(&part->object());
  if (m_crossbow) m_crossbow->DeadDamage(*part);
}

void BoltCollision::StickIn(const Collider& other) {
  m_stuck = true;
  EndFlight(object());
  // One step of its flight can bury half of it.
  for (int i = 0; i < MAX_BACK_OFF_STEPS && other.Contains(object().ToWorld({-STICK_DEPTH, 0})); ++i) {
    // At most 16 steps of 0.04 draw it back by 0.64; it stops sooner once the point 0.2 behind its
    // tip is out of the collider.
    object().Move(-object().Right() * BACK_OFF_STEP);
  }
  Get<Animator>().Play("quiver");
}

void CrossbowBoltManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_minTime, m_maxTime, m_timeToDelete); }

void CrossbowBoltManager::AddAsHit(Object& bolt, bool playerHit) {
  m_arrHit.push_back({bolt, playerHit});
  if (playerHit) ReportBoltsInRagdoll();
}

void CrossbowBoltManager::ClearBolts() {
  m_arrHit.clear();
  m_currentTime = 0;
}

void CrossbowBoltManager::PhysicsStep() {
  // The clock stands still without bolts, so the next one does not find its time already run out.
  if (m_arrHit.empty()) return;
  m_currentTime += Time::STEP;
  if (m_currentTime <= m_timeToDelete) return;

  m_currentTime = 0;
  m_timeToDelete = Random::Range(m_minTime, m_maxTime);
  // The bolt may be gone already; its entry leaves the queue either way.
  if (const Ref<Object> oldest = m_arrHit.front().bolt) oldest->Destroy();
  m_arrHit.pop_front();
  ReportBoltsInRagdoll();
}

void CrossbowBoltManager::ReportBoltsInRagdoll() const {
  Achievement11::Progress(static_cast<float>(std::ranges::count(m_arrHit, true, &Hit::inRagdoll)));
}

}  // namespace zorvath
