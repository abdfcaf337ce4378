/*
 * Steps a weapon through its states, from the start of play to its return to building mode.
 * PhysicsStep runs one step of the current state, and every change of state goes through
 * ChangeState, which also does the entry work of S_INIT, S_AIM and S_IDLE_BUILDING_MODE. Aiming
 * and attacking share the target m_dummy, its two radius flags and the timer m_delay. An empty
 * weapon that may leave turns back, waits for HideFromScene and slides away. The pose saved on
 * entering play is what building mode restores, and ammunition is refilled on both changes.
 */
#include "game/grid/base_weapon.h"

#include "engine/physics/collider.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/weapon_sound.h"
#include "game/core/weapon_levels.h"
#include "game/grid/grid_element.h"
#include "game/grid/radius_renderer.h"
#include "game/grid/weapon_hider.h"
#include "game/gui/progressor.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// Degrees still left after the turn of the current step, and the limit itself is not enough: a
// weapon with 5 degrees to go and a speed of 3 is left with 2 and does not fire in that step.
constexpr float MIN_ANGLE_DELTA_TO_SHOT = 2;
// Degrees in a step, and units a second.
constexpr float TURN_BACK_SPEED = 3, SLIDE_SPEED = 1;
constexpr float SLIDE_DISTANCE = 2;
// Degrees: nearer than this to the starting angle, a turned part is back at it.
constexpr float ARRIVED = 1e-3f;
constexpr float HIDE_VOLUME = 0.7f;

}  // namespace

REGISTER_COMPONENT(BaseWeapon);

void BaseWeapon::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_maxAmmo, m_damage, m_impulse, m_attackDelay, m_followRadius, m_attackRadius, m_rotationSpeed,
                 m_weaponObj, m_needFollowRagdollParts, m_isCanAttack, m_additionalCanBeHidenCheck, m_isDungeon,
                 m_liftsRings, m_liftedRingOrder, m_upgrades, m_ammoDisplays);
  DECLARE_ACTIONS(fields, &BaseWeapon::AttackEnded);
}

// -- The life cycle

void BaseWeapon::Start() {
  // A second run would take the already upgraded damage for the base. The flag is also set before
  // InitLevel below, which only stores the level while it is unset.
  if (std::exchange(m_started, true)) return;
  m_baseDamage = m_damage;
  m_baseAttackRadius = m_attackRadius;
  m_ammo = m_baseAmmo = m_maxAmmo;
  m_gridElement = TryGet<GridElement>();
  m_center = object().FindChild("radius_renderer");
  if (const auto sources = object().GetAllBelow<SoundSource>(); !sources.empty()) m_audioSource = sources.front();
  if (auto* range = m_center ? m_center->TryGet<RadiusRenderer>() : nullptr) range->SetRadius(m_attackRadius);
  if (m_gridElement) InitLevel(WeaponLevels::GetWeaponLevel(UpgradeIdOf(GetWeaponType())));
}

// Factors apply to the template's values and replace each other. With a base damage of 10 and
// factors of 1.5 and 2, level 3 gives 20, not 30. An upgrade without a factor leaves that of the
// level below in force.
void BaseWeapon::InitLevel(int level) {
  m_lvl = level;
  if (!m_started) return;
  for (int reached = 2; const Upgrade& upgrade : m_upgrades) {
    if (reached++ > level) break;
    if (upgrade.damage) m_damage = m_baseDamage * *upgrade.damage;
    // Reaches m_maxAmmo and m_ammo only at the next Reset.
    if (upgrade.ammo) m_maxAmmoMultipler = *upgrade.ammo;
    if (m_gridElement) m_gridElement->SetMyPlacementMode(m_gridElement->GetMyPlacementMode() | upgrade.zones.bits);
  }
}

int BaseWeapon::UpgradeZones() const {
  int zones = zone::NONE;
  for (const Upgrade& upgrade : m_upgrades) zones |= upgrade.zones.bits;
  return zones;
}

void BaseWeapon::PlayMode() {
  BaseWeapon::DisableCollider();
  // Runs through EnterPlay and on to S_AIM within this call.
  ChangeState(S_INIT);
}

void BaseWeapon::BuildingMode() {
  // Drops a start of play that is still pending, or the next physics step would leave building
  // mode again.
  m_needPlayModeOnNextFrame = false;
  ChangeState(S_IDLE_BUILDING_MODE);
  if (auto* box = TryGet<BoxCollider>()) box->SetEnabled(true);
  m_wasAttaking = false;
  // This call sets m_needResetLayers on this weapon again, so the flag has to be cleared after it.
  if (m_needResetLayers) SetLayerRecursively(object(), "weapon");
  m_needResetLayers = false;
}

void BaseWeapon::DisableCollider() {
  if (auto* box = TryGet<BoxCollider>()) box->SetEnabled(false);
}

void BaseWeapon::SetWeaponInMouse(bool inMouse) {
  m_isInMouse = inMouse;
  // Or the next building mode would take it back to where it last played.
  m_home.reset();
}

void BaseWeapon::ChangeState(State state) {
  // Makes S_HIDEN final for the play: late events and even a new S_INIT are ignored until building
  // mode.
  if (m_state == S_HIDEN && state != S_IDLE_BUILDING_MODE) return;
  m_state = state;
  if (state == S_INIT) EnterPlay();
  if (state == S_AIM) m_delay = 0;
  if (state == S_IDLE_BUILDING_MODE) EnterBuilding();
}

void BaseWeapon::EnterPlay() {
  m_ragdoll = Game::instance().GetRagdoll();
  if (m_weaponObj) m_initRotation = Repeat(m_weaponObj->Angle(), 360);
  const Object& self = object();
  m_home = {self.Parent(), self.LocalPosition(), self.LocalScale(), self.LocalAngle(),
            m_weaponObj ? m_weaponObj->LocalAngle() : 0};
  // Ammunition is full and m_home is saved before the hook runs, so an override may change both
  // the ammunition and the pose.
  Reset();
  ResetForPlayMode();
  ChangeState(S_AIM);
}

void BaseWeapon::EnterBuilding() {
  if (m_home) {
    // The parent comes first because the saved pose is in its space. m_home is kept afterwards, so
    // another building mode without a play restores the same pose.
    if (object().Parent() != m_home->parent.get()) object().SetParent(m_home->parent.get());
    object().SetLocalPosition(m_home->position);
    object().SetLocalAngle(m_home->angle);
    object().SetLocalScale(m_home->scale);
    // StepSlide switches the object off at the end of its slide.
    object().SetActive(true);
  }
  m_slid.reset();
  m_dummy = nullptr;
  m_isInFollowRadius = m_isInAttackRadius = false;
  ResetForBuildingMode();
  Reset();
  // Comes after ResetForBuildingMode, so the saved angle wins over one that an override sets.
  if (m_home && m_weaponObj) m_weaponObj->SetLocalAngle(m_home->turningPartAngle);
}

void BaseWeapon::Reset() {
  // Rounds down: 5 rounds with a multiplier of 1.5 become 7. Before Start the base is still 0 and
  // would empty the weapon.
  if (m_started) m_ammo = m_maxAmmo = static_cast<int>(m_maxAmmoMultipler * static_cast<float>(m_baseAmmo));
  m_delay = 0;
}

void BaseWeapon::SetLayerRecursively(Object& object, Layer layer) {
  const LayerMask kept{"spickesMask", "Ignore Raycast"};
  object.ForSubtree([&](Object& each) {
    if (auto* weapon = each.TryGet<BaseWeapon>()) weapon->m_needResetLayers = true;
    if (!kept.Contains(each.GetLayer())) each.SetLayer(layer);
  });
}

// -- The attack cycle

void BaseWeapon::PhysicsStep() {
  // The switch below already sees the new state, so aiming begins in this same step.
  if (std::exchange(m_needPlayModeOnNextFrame, false)) PlayMode();
  switch (m_state) {
    case S_AIM: return StepAim();
    case S_SHOT: return StepReady();
    case S_SHOT_ANIM: return UpdateShotAnim();
    case S_HIDE: return StepTurnBack();
    case S_HIDEN: return StepSlide();
    default: return;
  }
}

void BaseWeapon::StepAim() {
  m_delay += Time::STEP;
  if (m_delay > m_attackDelay) {
    // Held at the full delay so that GetChardgePrc stays at 1 while the weapon waits in S_SHOT.
    m_delay = m_attackDelay;
    ChangeState(S_SHOT);
  }
  if (HaveAmmo()) FollowRagdollPart(false);
  if (!m_isInAttackRadius) StopAttaking();
}

void BaseWeapon::StepReady() {
  if (HaveAmmo()) {
    FollowRagdollPart(true);
  } else if (m_additionalCanBeHidenCheck) {
    ChangeState(S_HIDE);
    // Called after the change of state, so an override can still choose another one.
    HideWeapon();
    m_isInAttackRadius = false;
  }
  if (!m_isInAttackRadius) StopAttaking();
}

void BaseWeapon::FollowRagdollPart(bool needAttack) {
  if (!m_needFollowRagdollParts) return;
  const float distance = ChooseTarget();
  m_isInAttackRadius = m_dummy && distance < m_attackRadius;
  m_isInFollowRadius = m_dummy && distance < m_followRadius;
  // This call also does the turning, so it is made when needAttack is false too. A target within
  // the attack radius but outside the follow radius counts as lined up and is hit without a turn.
  const bool aligned = !m_isInFollowRadius || FollowAsFireWeapon(*m_dummy) < MIN_ANGLE_DELTA_TO_SHOT;
  if (needAttack && m_isInAttackRadius && aligned && m_isCanAttack) Attack(*m_dummy, distance);
}

// In the step that loses a target, only a part nearer than that one replaces it.
float BaseWeapon::ChooseTarget() {
  const Vec2 centre = GetCenterPos();
  float nearest = std::numeric_limits<float>::infinity();
  if (m_dummy) {
    nearest = Distance(centre, m_dummy->GetPosition());
    if (nearest <= m_followRadius && !m_dummy->isDead()) return nearest;
  }
  // The lost target's distance stays in nearest. If it died at 4 units, a part at 3 is taken now,
  // but one at 5 only in the next step, which starts from infinity. In between, 4 is returned with
  // no target, so callers must test m_dummy as well.
  m_dummy = nullptr;
  if (!m_ragdoll) return nearest;
  for (const Ref<RagdollPart>& part : m_ragdoll->aliveParts()) {
    if (const float distance = Distance(centre, part->GetPosition()); distance < nearest) {
      nearest = distance;
      m_dummy = part;
    }
  }
  return nearest;
}

float BaseWeapon::FollowAsFireWeapon(RagdollPart& part) {
  if (!m_weaponObj) return 0;
  m_lastAim = Normalized(part.GetPosition() - GetCenterPos());
  // A part exactly on the centre gives no direction, and 180 keeps the weapon from counting as
  // lined up.
  if (m_lastAim == Vec2{}) return 180;
  const float wanted = DeltaAngle(AngleOf(m_weaponObj->Matrix().x), AngleOf(m_lastAim));
  // The speed may be negative, so only its size counts. With -50 degrees wanted and a speed of 3,
  // the step is -3 and 47 is returned.
  const float step = MoveTowards(0, wanted, std::abs(m_rotationSpeed));
  m_weaponObj->SetAngle(m_weaponObj->Angle() + step);
  return std::abs(wanted - step);
}

void BaseWeapon::Shot(RagdollPart& part, float distance, bool decAmmo, float damage) {
  // Written this way round, the test also turns away NaN, before any ammunition is spent. A damage
  // of 0 passes: it pushes the part and uses a round, but deals nothing.
  if (!(damage >= 0)) return;
  m_delay -= m_attackDelay * Game::instance().GetSpeed();
  if (decAmmo) --m_ammo;
  m_wasAttaking = true;
  if (m_impulse != 0) part.SetImpuls(Normalized(part.GetPosition() - GetCenterPos()) * m_impulse);
  if (GetWeaponType() == CROSSBOW) ReportCrossbowHit(part);
  if (damage > 0) part.GetRagdoll().DealDamage(part.GetPartType(), damage, GetWeaponType(), &object());
  // Set before OnShot, so an override can move on to a state of its own.
  ChangeState(S_SHOT_ANIM);
  OnShot(part, distance);
}

void BaseWeapon::AttackEnded() {
  // An animation event that comes after the weapon has begun to hide, or is back in building mode,
  // changes nothing.
  if (m_state == S_SHOT_ANIM) ChangeState(S_AIM);
}

void BaseWeapon::SpillBlood(RagdollPart& part, float scale) const {
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), m_lastAim, scale);
}

void BaseWeapon::ReportCrossbowHit(const RagdollPart& part) const {
  if (part.GetRagdoll().m_isOnSpikes) Achievement9::Progress();
  if (part.GetPartType() == T_HEAD) Achievement10::Progress();
}

void BaseWeapon::ReportIfEmptiedOnBlock() const {
  // Counts only at exactly 0, so it belongs after the shot that takes the last round.
  if (m_ammo == 0 && IsBlockSide(GetPlacement())) Achievement34::Progress(GetWeaponType());
}

// -- Leaving the room

// It never turns down through 0 degrees, so it may take the long way round.
void BaseWeapon::StepTurnBack() {
  if (!m_weaponObj) return;
  // From 350 back to 10, direct is -340 and around is 20, so it turns up by 20 through 360. From
  // 10 back to 350, direct is 340 and around is 700, so it turns up by 340.
  const float direct = m_initRotation - Repeat(m_weaponObj->Angle(), 360), around = direct + 360;
  const float left = std::abs(direct) < std::abs(around) ? direct : around;
  // The step that reaches the starting angle is a turn of its own: the weapon hides at the next.
  if (std::abs(left) > ARRIVED) {
    m_weaponObj->SetAngle(m_weaponObj->Angle() + std::clamp(left, -TURN_BACK_SPEED, TURN_BACK_SPEED));
    return;
  }

  // Comes before the hider is made, because HideFromScene does nothing in another state.
  ChangeState(S_HIDEN);
  if (!IsBlockSide(GetPlacement())) m_hider = WeaponsHideManager::instance().CreateHider(*this);
}

void BaseWeapon::HideFromScene() {
  if (m_state != S_HIDEN) return;
  if (!Game::IsFatalityNow()) WeaponSound::PlayHideWeapon(m_audioSource, HIDE_VOLUME);
  // A value, even 0, means that the slide is running; StepSlide does nothing while it is empty.
  m_slid = 0;
}

void BaseWeapon::StepSlide() {
  if (!m_slid) return;
  // Backwards along its own x axis, normalized so that the object's scale does not change the
  // speed.
  object().Move(-Normalized(object().Matrix().x) * (SLIDE_SPEED * Time::STEP));
  *m_slid += SLIDE_SPEED * Time::STEP;
  if (*m_slid <= SLIDE_DISTANCE) return;
  m_slid.reset();
  if (m_hider) m_hider->CloseDoors();
  object().SetActive(false);
}

// -- Ammunition and queries

void BaseWeapon::AfterUpdate() {
  for (const Ref<Progressor>& display : m_ammoDisplays) display->SetVals(m_ammo, m_maxAmmo);
}

void BaseWeapon::SetMaxAmmoMultipler(float multiplier) {
  if (multiplier >= 1) m_maxAmmoMultipler = multiplier;
}

void BaseWeapon::SetProgressorColorMoreAmmo() {
  for (Progressor* display : object().GetAllBelow<Progressor>()) display->SetBarColorMoreAmmo();
}

void BaseWeapon::SetProgressorColorGreen() {
  for (Progressor* display : object().GetAllBelow<Progressor>()) display->SetGreenBarColor();
}

void BaseWeapon::SetRagdoll(Ragdoll& ragdoll) { m_ragdoll = ragdoll; }

int BaseWeapon::GetWeaponType() const {
  // The axes of a rotor are weapons under its element.
  const GridElement* element = object().TryGetAbove<GridElement>();
  return element ? element->GetWeaponType() : 0;
}

// Looks at its own object only, unlike GetWeaponType, so a weapon under another object's element
// gets PLACEMENT_NONE.
Placement BaseWeapon::GetPlacement() const {
  const GridElement* element = TryGet<GridElement>();
  return element ? element->GetMyPlacement() : PLACEMENT_NONE;
}

Vec2 BaseWeapon::GetCenterPos() const { return m_center ? m_center->Position() : Position(); }

float BaseWeapon::GetChardgePrc() const {
  return m_state == S_AIM || m_state == S_SHOT ? InverseLerp(0, m_attackDelay, m_delay) : 0;
}

}  // namespace zorvath
