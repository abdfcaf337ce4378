#include "game/weapons/lab/mine/mine.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/core/pool_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/grid_element.h"
#include "game/gui/base_gui.h"
#include "game/gui/gui_manager.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/common/wall_marker.h"

namespace zorvath {
namespace {

constexpr float SCORCH_SCALE = 0.5f;
constexpr float CLINGING_BLAST_SCALE = 1.5f, CLINGING_BLAST_TIMEOUT = 0.2f;
constexpr float BLAST_SECONDS = 1.5f;
// A blast that kills throws the trunk up, for its finishing scene.
constexpr Vec2 KILLING_LIFT{0, 4};
constexpr int FIRST_BLAST_ACHIEVEMENT = 0;
// The level of both upgrades.
constexpr int LAST_LEVEL = 3;

// The tutorial asks for a mine, then for it to be dropped under the door, then for the start button.
constexpr float TUTORIAL_SPOT_HALF_WIDTH = 0.5f;
constexpr int TUTORIAL_ACHIEVEMENTS = 2;

}  // namespace

REGISTER_COMPONENT(Mine);

void Mine::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_impul, m_impulseRadius, m_clingingShare, m_lastLevelClingingShare, m_timeToSBoom,
                 m_timeToHide, m_art, m_ball, m_plate);
}

void Mine::OnCreate() { FitToPlacement(); }

// A mine that a room file brings back already stands in its zone, so the look follows the zone rather than its changes.
void Mine::FitToPlacement() {
  const Placement placement = GetPlacement();
  if (placement == PLACEMENT_NONE || placement == m_prevPlacement) return;
  m_prevPlacement = placement;
  SetInCenter(placement == PLACEMENT_CENTER);
}

void Mine::SetInCenter(bool inCenter) {
  m_ball->SetActive(inCenter);
  m_plate->SetActive(!inCenter);
}

void Mine::PlayMode() {
  BaseWeapon::PlayMode();
  Get<BoxCollider>().SetEnabled(true);
}

void Mine::BuildingMode() {
  BaseWeapon::BuildingMode();
  StopSequences();
  m_worked = m_stuck = false;
  m_art->object().SetActive(true);
  Get<WallMarker>().SetEnabled(true);
  if (m_boom && !Game::IsFatalityNow()) std::exchange(m_boom, nullptr)->SetActive(false);
}

void Mine::Update() {
  if (Game::state() != GameState::play) FitToPlacement();
  m_art->SetBool("follow", m_isInFollowRadius);
  m_art->SetBool("stuck", m_stuck);
}

// -- Going off

void Mine::OnTriggerEnter(Collider& other) {
  RagdollPart* part = LivePartOf(other);
  if (!part || m_worked || m_stuck || GetState() == S_IDLE_BUILDING_MODE) return;
  if (GetPlacement() == PLACEMENT_CENTER) {
    Launch(Cling(part));
  } else {
    Attack(*part, 0);
  }
}

Sequence Mine::Cling(Ref<RagdollPart> part) {
  m_stuck = true;
  Get<WallMarker>().SetEnabled(false);
  DisableCollider();
  object().SetParent(&part->object());
  co_await Seconds(m_timeToSBoom);
  object().SetParent(nullptr);
  object().SetAngle(0);
  // A box of the hand mode may have broken under it.
  if (part) Attack(*part, 0);
}

void Mine::Attack(RagdollPart& part, float distance) {
  m_worked = true;
  m_art->object().SetActive(false);
  After(m_timeToHide, [this] { object().SetActive(false); });

  Ragdoll& ragdoll = part.GetRagdoll();
  // A clinging mine deals only its share, to its own part as in the blast.
  const float damage = m_stuck ? m_damage * ClingingShare() : m_damage;
  Shot(part, distance, true, damage);
  Functions::ExplotionDamageAndImpulse(ragdoll, GetCenterPos(), m_impulseRadius, m_impul, damage, GetWeaponType(),
                                       nullptr);
  DecalManager::instance().SpawnExplotionDecal(GetCenterPos(), SCORCH_SCALE);
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), Normalized(object().Matrix().x));
  ReportExplosion(ragdoll);
  ShowExplosion(ragdoll.isDead());
  if (!ragdoll.isDead()) return;
  for (int trunk : {T_BODY_0, T_BODY_1, T_BODY_2}) ragdoll.GetPartByType(trunk)->SetImpuls(KILLING_LIFT);
}

float Mine::ClingingShare() const {
  return GetLevel() == LAST_LEVEL ? m_lastLevelClingingShare.value_or(m_clingingShare) : m_clingingShare;
}

// A bunch of clinging mines goes off all at once, and one blast is enough to show for it.
void Mine::ShowExplosion(bool killing) {
  PoolManager& pools = PoolManager::instance();
  if (m_stuck) {
    TIMEOUT_EXPLOSION = CLINGING_BLAST_TIMEOUT;
    if (!killing && Game::m_timeoutLastMineExplosion <= TIMEOUT_EXPLOSION) return;
    Game::m_timeoutLastMineExplosion = 0;
    m_boom = pools.Spawn(PoolId::mineCenterExplosion, GetCenterPos(), 0, BLAST_SECONDS);
    m_boom->SetLocalScale(CLINGING_BLAST_SCALE);
  } else {
    m_boom = pools.Spawn(PoolId::mineWallExplosion, GetCenterPos(), AngleOf(object().Matrix().x) - 90, BLAST_SECONDS);
  }
  m_boom->SetLayerOfSubtree(killing ? "fatality" : "Default");
  SoundManager::PlayMineExplosion();
}

void Mine::ReportExplosion(const Ragdoll& ragdoll) const {
  if (ragdoll.isOnHook()) Achievement145::Progress();
  Achievement216::Progress();
  Achievement15::Progress();
  Achievement2::MineExploded();
  Achievement3::Progress();
  Achievement227::Progress();
  if (!GameSave::IsSteamAchievementOpened(FIRST_BLAST_ACHIEVEMENT)) {
    GameSave::OpenSteamAchievement(FIRST_BLAST_ACHIEVEMENT);
  }
}

// -- The tutorial

void Mine::AddedToGrid() {
  if (!GameSave::IN_LOAD_GAME && Tutorial::IsAt(lab_stage::BUY_MINE))
    Tutorial::SetTutorialStage2(lab_stage::PLACE_MINE);
}

void Mine::Place() {
  Achievement1::MinePlaced();
  const bool asked = Tutorial::IsAt(lab_stage::BUY_MINE) || Tutorial::IsAt(lab_stage::PRESS_PLAY);
  if (!asked) return;
  GUIManager::instance().GetBaseGUI().SetVisibleAchievements(TUTORIAL_ACHIEVEMENTS);

  if (std::abs(GetCenterPos().x) < TUTORIAL_SPOT_HALF_WIDTH) {
    Tutorial::Advance(lab_stage::BUY_MINE, lab_stage::PRESS_PLAY);
  } else {
    GameSave::SetTutorialProgress2(lab_stage::BUY_MINE);
    Tutorial::SetTutorialStage2(lab_stage::PLACE_MINE);
  }
}

void Mine::RemovedFromGrid() {
  if (Tutorial::IsAt(lab_stage::BUY_MINE)) Tutorial::SetTutorialStage2(lab_stage::BUY_MINE);
}

}  // namespace zorvath
