/*
 * Throws the dummy off a pad, and at level 2 and up ends with a bomb. SpringAttack hears the
 * contacts and calls AttackRagdoll, which chooses between waiting, a launch and the blast; a
 * launch comes back through OnShot, which applies the impulses and arms the bomb when the last
 * charge goes. PhysicsStep runs the delay that sets m_canShot again. SetParameters keeps the art
 * and the launch direction in line with the placement, so it has to run before the first launch.
 */
#include "game/weapons/lab/spring/spring.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/core/pool_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/grid_element.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/lab/monstro/monstro.h"

namespace zorvath {
namespace {

constexpr float SLANT = 45;
constexpr float BOMB_RADIUS = 2, BOMB_IMPULSE = 3, BOMB_DAMAGE = 10, BLAST_SECONDS = 1.5f;
// A Monstro still counts as on the pad for a moment after it has hopped off.
constexpr float MONSTRO_IMPULSE = 4, MONSTRO_GRACE = 0.3f;

}  // namespace

REGISTER_COMPONENT(Spring);
REGISTER_COMPONENT(SpringAttack);

void Spring::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_type, m_addImpulse, m_art, m_animator, phBody, m_minePos, m_minePref);
  DECLARE_ACTIONS(fields, &Spring::ShowMine);
}

void Spring::OnCreate() {
  SetParameters(GetPlacement());
  Get<GridElement>().OnPlacementChanged.Subscribe(*this, [this](Placement placement) { SetParameters(placement); });
}

void Spring::SetParameters(Placement placement) {
  // The grid mirrors whatever stands on the right wall, which would swap left and right.
  const bool left = m_type == SpringType::LEFT;
  // A LEFT pad on the right wall gets 1 and an UP pad gets -1; the grid's mirroring then flips
  // both.
  m_art->SetLocalScale({left != (placement == PLACEMENT_R_WALL) ? -1 : 1, 1});

  // A fist keeps the direction that it already has, and so does a pad without a proper placement.
  // The comparison relies on PLACEMENT_CEILING being the last surface in the enum's order.
  if (m_type == SpringType::FIST || placement == PLACEMENT_NONE || placement > PLACEMENT_CEILING) return;
  // With the pad's axis at 90 degrees, LEFT throws at 135 and the opposite slant at 45.
  const float slant = m_type == SpringType::UP ? 0 : left ? SLANT : -SLANT;
  m_addImpulseDirection = Rotated(Normalized(object().Matrix().x), slant);
}

void Spring::SetSolid(bool solid) {
  for (Collider* collider : m_art->GetAllBelow<Collider>()) collider->SetTrigger(!solid);
}

void Spring::ResetForPlayMode() {
  SetParameters(GetPlacement());
  SetSolid(true);
  BloodStages::PickVariantOnAll(*m_art);
}

void Spring::ResetForBuildingMode() {
  m_canShot = true;
  m_needBoom = false;
  SetSolid(false);
  m_animator->Restart();
  phBody->Reset();
  BloodStages::ClearAll(*m_art);
  if (m_mine) m_mine->Destroy();
}

void Spring::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  // With neither a charge nor a bomb left the delay stops, so m_canShot stays false until the
  // reset.
  if (!HaveAmmo() && !m_needBoom) return;
  m_shotDelay += Time::STEP;
  if (m_shotDelay >= m_attackDelay) m_canShot = true;
}

void Spring::AttackRagdoll(RagdollPart& part) {
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), Normalized(object().Matrix().x));
  if (!m_canShot) return;
  // The last launch cleared m_canShot, so the bomb also waits out the delay and goes off at a
  // later touch.
  if (m_needBoom) return Explode(part.GetRagdoll());
  if (m_animator->IsIn("spring_action")) return;
  // Cleared before the attack, so a contact that comes during the launch cannot start another.
  m_canShot = false;
  m_shotDelay = 0;
  Attack(part, 0);
}

void Spring::OnShot(RagdollPart& part, float /*distance*/) {
  const Vec2 impulse = m_addImpulseDirection * m_addImpulse;
  part.SetImpuls(impulse);
  // The touched part, while it lives, is in this list too and gets both calls: with m_addImpulse
  // at 9, first 9 and then 3.
  for (const Ref<RagdollPart>& each : part.GetRagdoll().aliveParts()) each->SetImpuls(impulse / 3.f);

  m_needBoom = !HaveAmmo() && m_lvl >= 2;
  m_animator->SetTrigger("attack");
  m_animator->SetBool("spent", !HaveAmmo());
  m_animator->SetBool("bomb", m_needBoom);
  // With 6 of 8 charges left the share is 0.25.
  BloodStages::ShowShareOnAll(*m_art, 1 - static_cast<float>(m_ammo) / static_cast<float>(m_maxAmmo));
  SoundManager::PlaySpring(1);
  ReportLaunch(part.GetRagdoll());
}

void Spring::ReportLaunch(const Ragdoll& ragdoll) const {
  Achievement5::Progress();
  Achievement7::AddPlacement(GetPlacement());
  if (ragdoll.m_isInDethRay) Achievement85::Progress();
  if (HaveAmmo()) return;
  Achievement224::Progress();
  if (GetPlacement() == PLACEMENT_FLOOR) Achievement223::Progress();
}

void Spring::Explode(Ragdoll& ragdoll) {
  // Both flags fall before the blast, so a contact that it causes cannot set it off again.
  m_canShot = m_needBoom = false;
  m_animator->SetBool("bomb", false);
  if (m_isDungeon) Achievement199::SpringExplotion();
  const float angle = AngleOf(object().Matrix().x) - 90;
  PoolManager::instance()
      .Spawn(PoolId::mineWallExplosion, m_minePos->Position(), angle, BLAST_SECONDS)
      .SetLayerOfSubtree("Default");
  SoundManager::PlaySpringExplosion(1);
  // The damage is measured from the pad's centre, while the explosion is shown at m_minePos.
  Functions::ExplotionDamageAndImpulse(ragdoll, GetCenterPos(), BOMB_RADIUS, BOMB_IMPULSE, BOMB_DAMAGE, GetWeaponType(),
                                       &object());
}

void Spring::ShowMine() {
  // A repeated event adds no second mine while one is there.
  if (m_mine) return;
  m_mine = m_minePref.Instantiate(&object());
  auto& element = m_mine->Get<GridElement>();
  element.SetWeaponType(MINE);
  // Moves by the offset between the two points, so that the mine's centre, not its origin, lands
  // on m_minePos.
  m_mine->Move(m_minePos->Position() - element.Centre());
  element.weapon().PlayModeOnNextFrame();
}

// -- The pad

void SpringAttack::Reset() {
  // Pending removals belong to the old list and must not run against a new one.
  StopSequences();
  m_arrMonstro.clear();
}

void SpringAttack::OnContactBegin(const Contact& contact) {
  // Listed before the checks below, so a Monstro counts as on the pad even if it arrives outside
  // play.
  if (const auto* sensor = contact.other.TryGet<MonstroSensor>()) m_arrMonstro.emplace_back(sensor->monstro());
  RagdollPart* part = LivePartOf(contact.other);
  if (!part || Game::state() != GameState::play) return;
  Spring& spring = object().GetAbove<Spring>();
  spring.AttackRagdoll(*part);
  // Those on the pad are kicked at each contact of a live part in play, whether or not the pad
  // launched.
  for (const Ref<Monstro>& monstro : m_arrMonstro) {
    if (monstro) monstro->Kick(spring.impulseDirection() * MONSTRO_IMPULSE);
  }
}

void SpringAttack::OnContactEnd(const Contact& contact) {
  const auto* sensor = contact.other.TryGet<MonstroSensor>();
  if (!sensor) return;
  After(MONSTRO_GRACE, [this, monstro = &sensor->monstro()] {
    // The captured pointer is only compared, so the Monstro may be gone by now. One entry goes for
    // each contact that ended, so one that hops back within the 0.3 seconds stays listed by its
    // newer entry.
    const auto listed = std::ranges::find(m_arrMonstro, monstro, &Ref<Monstro>::get);
    if (listed != m_arrMonstro.end()) m_arrMonstro.erase(listed);
  });
}

}  // namespace zorvath
