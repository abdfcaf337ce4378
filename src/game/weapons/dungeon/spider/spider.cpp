/*
 * Steers a spider through a list of candidate parts. AddPart and Land fill the list,
 * TrySelectNewPart takes the oldest that is alive and not yet done, and PhysicsStep walks to it
 * or, without a target, home. On arrival the part is put in web and the attack's animation calls
 * Attack for each bite, until the part is fully wrapped and the next is chosen. The trigger
 * callbacks decide what the spider rides on, and a balloon's hold suspends the walking. From the
 * first catch on, Age counts toward the fade that destroys it.
 */
#include "game/weapons/dungeon/spider/spider.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float MAX_ACTIVE_TIME = 7, FADE_TIME = 1;
// It walks while its goal is within this many degrees of straight ahead, until it is this near.
constexpr float WALKING_ARC = 5, ARRIVAL_DISTANCE = 0.05f;
constexpr float BLOOD_THROW = 60, BLOOD_SCALE = 0.7f;

bool Lists(const RagdollParts& parts, const Ref<RagdollPart>& part) { return std::ranges::count(parts, part) > 0; }

}  // namespace

REGISTER_COMPONENT(Spider);

void Spider::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_moveSpeed, m_rotationSpeed, m_damage, m_damageMul, m_anim, m_runAudioSource);
  DECLARE_ACTIONS(fields, &Spider::Attack);
}

void Spider::OnCreate() {
  m_webTransform = object().Parent();
  if (m_webTransform) m_basePosition = m_webTransform->FindChild("baseSpiderPosition");
}

void Spider::OnDestroy() { ReportOffDummy(); }

// -- Choosing

void Spider::AddPart(RagdollPart& part) {
  // A new part restarts the choice, but the oldest candidate that qualifies wins, so it does not
  // displace a target that still does.
  if (Lists(m_partsInWeb, part)) return;
  m_partsInWeb.emplace_back(part);
  TrySelectNewPart();
}

void Spider::TrySelectNewPart() {
  if (!Game::instance().GetRagdoll()) return;
  // Only a fully wrapped target counts as done; one that is dropped sooner can be chosen again.
  if (m_targetPart && m_targetPart->inFullWeb()) m_webedParts.push_back(m_targetPart);
  m_targetPart = nullptr;
  m_targetReached = false;
  m_hunting = m_canChangeParent = SelectNewPart();
  SetPose(RUN);
  if (m_hunting) return;
  object().SetParent(m_webTransform.get());
  // With nothing left to hunt the clock jumps to 7 seconds, so a spider that has made a catch
  // starts to fade at the next step.
  m_currActiveTime = std::max(m_currActiveTime, MAX_ACTIVE_TIME);
}

bool Spider::SelectNewPart() {
  const auto next = std::ranges::find_if(
      m_partsInWeb, [this](const auto& part) { return part && !part->isDead() && !Lists(m_webedParts, part); });
  if (next == m_partsInWeb.end()) return false;
  m_targetPart = *next;
  m_inBase = m_inBaseRotation = false;
  // It dismounts to walk to a box, and MayClimbOn then lets it ride nothing but a box.
  if (m_targetPart->IsBoxPartType() && Mount()) {
    object().SetParent(nullptr);
    ReportOffDummy();
  }
  return true;
}

bool Spider::AnyPartsNotInWeb() const {
  return std::ranges::any_of(m_partsInWeb, [](const auto& part) { return part && !part->inFullWeb(); });
}

// -- Walking

void Spider::PhysicsStep() {
  if (m_onBaloon > 0) return;
  // m_hunting stays set when the target is destroyed and its Ref empties, so the loss is still
  // noticed here.
  if (m_hunting && (!m_targetPart || m_targetPart->isDead())) TrySelectNewPart();
  if (m_targetPart) {
    GoToTarget();
  } else {
    GoHome();
  }
  // A box that it rides can outlast the dummy.
  if (const Ragdoll* dummy = Game::instance().GetRagdoll(); dummy && Mount()) {
    if (dummy->inScale() && dummy->targetScale() > 1) Achievement139::Progress(*this);
  }
  if (m_targetWasReached) Age();
}

void Spider::GoToTarget() {
  if (m_targetReached) {
    m_targetPart->m_inWeb = true;
    SetPose(ATTACK);
    // When all candidates are fully wrapped, it stays and goes on biting this one.
    if (m_targetPart->inFullWeb() && AnyPartsNotInWeb()) TrySelectNewPart();
  } else if (WalkTo(m_targetPart->GetPosition())) {
    m_targetReached = m_targetWasReached = true;
    m_canChangeParent = false;
    // Its trigger may have been over this part since before it was free to climb.
    object().SetParent(&m_targetPart->object());
  }
}

void Spider::GoHome() {
  ReportOffDummy();
  if (!m_inBase) {
    m_inBase = WalkTo(m_basePosition ? m_basePosition->Position() : m_fakeBasePosition);
  } else if (!m_inBaseRotation && TurnTo(0) < m_rotationSpeed * Time::STEP) {
    m_inBaseRotation = true;
    SetPose(IDLE);
  }
}

bool Spider::WalkTo(Vec2 goal) {
  const Vec2 way = goal - Position();
  if (Length(way) < ARRIVAL_DISTANCE) return true;
  // It faces along y, so a goal straight above, at 90 degrees, needs an angle of 0. At the default
  // 100 degrees a second, a goal 90 degrees to its side keeps it turning on the spot for about
  // 0.85 seconds before it walks.
  if (TurnTo(AngleOf(way) - 90) < WALKING_ARC) object().Move(Normalized(way) * (m_moveSpeed * Time::STEP));
  return false;
}

float Spider::TurnTo(float angle) {
  const float left = DeltaAngle(object().Angle(), angle);
  object().SetAngle(object().Angle() + MoveTowards(0, left, m_rotationSpeed * Time::STEP));
  return std::abs(left);
}

void Spider::SetPose(Pose pose) {
  if (pose == RUN) {
    SoundManager::PlaySoundWeapon(m_runAudioSource, WeaponSoundType::SPIDER_RUN, 1, true, false);
  } else {
    m_runAudioSource->Stop();
  }
  m_anim->SetInt("state", pose);
  OnAnimChangedEvent.Fire(pose);
}

// -- Riding

RagdollPart* Spider::Mount() const { return object().Parent() ? object().Parent()->TryGet<RagdollPart>() : nullptr; }

bool Spider::MayClimbOn(const RagdollPart& part) const {
  if (!m_canChangeParent) return false;
  // If the target is a box, only a box may carry it. Otherwise each part that it touches may,
  // until it rides on the target itself.
  return !m_targetPart || (m_targetPart != Mount() && (part.IsBoxPartType() || !m_targetPart->IsBoxPartType()));
}

void Spider::OnTriggerEnter(Collider& other) {
  RagdollPart* part = LivePartOf(other);
  if (!part || Game::state() == GameState::build) return;
  if (MayClimbOn(*part)) object().SetParent(&part->object());

  if (part->IsBoxPartType()) {
    // Touching a box drops the other candidates, so the spider stays with its present target after
    // wrapping it instead of moving on to them.
    std::erase_if(m_partsInWeb, [this](const auto& candidate) { return candidate != m_targetPart; });
    return;
  }
  if (GameMode::IsHandMode()) Achievement244::Inc(*this);
  if (!m_onRagdoll) Land(*part);
}

void Spider::OnTriggerExit(Collider& other) {
  if (const RagdollPart* part = PartOf(other); part && !part->IsBoxPartType()) ReportOffDummy();
}

void Spider::Land(const RagdollPart& part) {
  if (GameMode::IsHandMode()) {
    if (Achievement264::HaveSpider(object())) Achievement265::Spider();
    Achievement264::RemoveSpider(object(), true);
  }
  Achievement165::IncSpider(1);
  // Pushed directly, because AddPart would choose afresh for each part.
  for (const Ref<RagdollPart>& each : part.GetRagdoll().GetPartsOfRagdoll(false)) {
    if (!Lists(m_partsInWeb, each)) m_partsInWeb.push_back(each);
  }
  // Must come before m_onRagdoll is set, since SetOnBaloon does nothing from then on.
  SetOnBaloon(false, true);
  m_onRagdoll = true;
  // The web's sensor finds nothing new to add now, so a spider that was touched first must choose for itself.
  if (!m_targetPart) TrySelectNewPart();
}

void Spider::SetOnBaloon(bool held, bool forceFull) {
  // No balloon lifts it off the dummy.
  if (m_onRagdoll) return;
  Body& body = Get<Body>();
  if (held) {
    ++m_onBaloon;
    body.SetKinematic(false);
    SetPose(IDLE);
    return;
  }
  // Holds are counted: of two balloons, the first to let go leaves 1 and the spider still cannot
  // walk; the second leaves 0 and frees it.
  m_onBaloon = forceFull ? 0 : std::max(m_onBaloon - 1, 0);
  if (m_onBaloon > 0) return;
  body.SetKinematic(true);
  body.Stop();
  if (!forceFull) TrySelectNewPart();
}

void Spider::ReportOffDummy() const {
  if (GameMode::IsHandMode()) Achievement244::Dec(*this);
}

// -- Biting and leaving

void Spider::Attack() {
  // On a box, it may outlive the dummy by a few frames.
  if (m_targetPart && m_targetPart->HasRagdoll()) {
    // The default 8, times 0.8 after DamageMulHand, makes 6.4 a bite.
    m_targetPart->GetRagdoll().DealDamage(m_targetPart->GetPartType(), m_damage * m_damageMul, M_SPIDER_WEB, &object());
    DecalManager::instance().SpawnAllBlood(m_targetPart.get(), Position(), object().Up() * BLOOD_THROW, BLOOD_SCALE);
  }
  SoundManager::PlaySpiderBite(1);
}

void Spider::Age() {
  m_currActiveTime += Time::STEP;
  if (m_currActiveTime <= MAX_ACTIVE_TIME) return;
  // At 7.25 seconds alpha is 0.75; past 8 it falls below 0 and the spider is destroyed.
  const float alpha = 1 - (m_currActiveTime - MAX_ACTIVE_TIME) / FADE_TIME;
  for (Sprite* sprite : object().GetAllBelow<Sprite>()) sprite->SetAlpha(Clamp01(alpha));
  if (alpha >= 0) return;

  if (m_onRagdoll) Achievement165::IncSpider(-1);
  object().SetActive(false);
  object().Destroy();
}

}  // namespace zorvath
