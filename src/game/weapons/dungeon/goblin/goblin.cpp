/*
 * Takes a goblin from the barrel to its puff: launch, touches, water, frost, bites and the end.
 * Each frame Update first moves the state machine in goblin_states.cpp, then ages an attacker,
 * brakes a frozen goblin and watches for one that hangs upside down. A touch only stores m_target;
 * the state machine enters ATTACK later, and that calls ClingToTarget. Clinging removes the body,
 * so m_rigBody is null from then on and the goblin must not leave ATTACK again. What Touch counts
 * up, UpdateDissappear counts down before it destroys the object.
 */
#include "game/weapons/dungeon/goblin/goblin.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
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
#include "game/weapons/common/fire_and_frost.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/gravity/gravity_manager.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "game/weapons/environment/water/swimmer.h"

namespace zorvath {
namespace {

constexpr Vec2 MUZZLE{0.5f, 0};
constexpr float LAUNCH_FORCE = 332;
// Degrees by which it leans into its flight.
constexpr float LAUNCH_LEAN = 60;
// In its own frame.
constexpr Vec2 SWIM_STROKE{2.5f, 37};
constexpr float MIN_FROZEN_SLIDE = 0.1f;
// Degrees between its up and the room's down.
constexpr float UPSIDE_DOWN = 5, UPRIGHT_AGAIN = 170;
constexpr float LAUGH_CHANCE = 0.4f, GRAB_VOLUME = 0.4f;
// Seconds from the puff until it counts as gone.
constexpr float PUFF_TIME = 0.4f;
// One that is fired under water starts to swim up within these seconds, which is no leap of its own.
constexpr float WATER_FIX_DELAY = 0.1f;

// How far from a part's middle a goblin stands.
float FootholdOn(int partType) {
  // The order of the tests matters: boxes, trunks and the head must be answered before the last
  // line, which splits whatever is left by its type number alone.
  if (IsBoxType(partType)) return 0.4f;
  if (IsTrunkType(partType)) return 0.3f;
  if (partType == T_HEAD) return 0.2f;
  return partType <= T_ARM_R_1 ? 0.15f : 0.1f;
}

}  // namespace

REGISTER_COMPONENT(Goblin);

void Goblin::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_disappearPref, m_animator, m_audioSource, m_audioSourceAttack, m_timeToDisappear,
                 m_timeToJump, m_speedOnFloor, m_jumpForce, m_maxSpeed);
  DECLARE_ACTIONS(fields, &Goblin::AttackTarget, &Goblin::SwimUpImpulse);
}

void Goblin::OnCreate() {
  m_rigBody = Get<Body>();
  if (GravityManager* gravity = GravityManager::TryInstance()) {
    gravity->OnGravityChangeEvent.Subscribe(*this,
                                            [this](GravityDirection, GravityDirection) { m_isGravityChanged = true; });
  }
  m_fireAndFrost = Get<FireAndFrost>();
  m_fireAndFrost->frozenChanged.Subscribe(*this, [this](bool frozen) { m_animator->SetSpeed(frozen ? 0 : 1); });
  m_fireAndFrost->firstFrozen.Subscribe(*this, [] { Achievement289::ProgressGoblins(); });
  Get<Swimmer>().waterChanged.Subscribe(*this, [this](bool inWater) { SetInWater(inWater); });
  Get<Teleportable>().arrived.Subscribe(*this, [](const Passage&) { Achievement211::Progress(); });
  After(WATER_FIX_DELAY, [this] { m_jumpedFromWater = false; });
}

void Goblin::FireFrom(const Object& barrel, float biteDamage) {
  const Vec2 aim = Normalized(barrel.Matrix().x);
  const bool rightwards = aim.x > 0;
  m_biteDamage = biteDamage;
  m_direction = {rightwards ? 1 : -1, 0};
  object().SetLocalScale({m_direction.x, 1});
  // The lean is mirrored along with the x scale. A level barrel to the right gives 0 - 60 = -60
  // degrees; one to the left gives 180 + 180 + 60 = 420, which is 60. Both lean forward.
  object().SetPose(barrel.ToWorld(MUZZLE), AngleOf(aim) + (rightwards ? -LAUNCH_LEAN : 180 + LAUNCH_LEAN));
  SetForce(aim * LAUNCH_FORCE);
}

void Goblin::SetForce(Vec2 force) {
  // Once the goblin clings there is no body left, and a push that still arrives is dropped.
  if (m_rigBody) m_rigBody->AddForce(force);
}

void Goblin::Update() {
  // It turns and pushes by the frame, which must not go on through a pause.
  if (Time::Delta() == 0) return;
  // The state goes first, so a goblin that clings in this frame already has this frame's time
  // counted as biting.
  UpdateState();
  if (IsInAttack() && m_canDisappear) UpdateDissappear();
  UpdateFrost();
  if (!m_target) UpdateAch();
}

// Parameters are set through here rather than on the animator, or a listening outline would fall
// out of step. The animator's speed is not passed on.
void Goblin::SetAnim(std::string_view parameter, bool value) {
  m_animator->SetBool(parameter, value);
  OnAnimChangedEvent.Fire(parameter, value);
}

// -- What happens to it

void Goblin::OnContactBegin(const Contact& contact) { Touch(contact.other); }

void Goblin::OnTriggerEnter(Collider& other) {
  Log::Info(" name: {}", other.object().Name());
  if (other.object().HasTag("walls")) {
    // After meeting a wall, an earlier leap out of the water no longer counts in
    // ReportHandModeAttack.
    m_jumpedFromWater = false;
    return;
  }
  Touch(other);
}

void Goblin::Touch(const Collider& other) {
  RagdollPart* part = LivePartOf(other);
  // The first live part is kept and later touches change nothing, so the counts below rise once
  // for a goblin. While frozen it can't grab.
  if (!part || m_target || m_fireAndFrost->inFreez()) return;
  m_target = part;
  part->IncGoblins();
  Achievement165::IncGoblin(1);
  SoundManager::PlaySoundWeapon(m_audioSourceAttack, WeaponSoundType::GOBLIN_FLESH, GRAB_VOLUME);
}

void Goblin::SetInWater(bool inWater) {
  // FALL_DOWN can lead to RUN, which uses m_rigBody unchecked, and a clinging goblin has none.
  if (IsInAttack()) return;
  SetAnim("swim", inWater);
  inWater ? Achievement258::AddGoblins(this) : Achievement258::RemoveGoblins(this);
  ChangeState(inWater ? GoblinState::SWIM_DOWN : GoblinState::FALL_DOWN);
}

void Goblin::SwimUpImpulse() { SetForce(object().Matrix().Vector(SWIM_STROKE)); }

void Goblin::UpdateFrost() {
  if (!m_fireAndFrost->inFreez() || !m_rigBody) return;
  const Vec2 velocity = m_rigBody->Velocity();
  const float slide = velocity.x / 2;
  // This comes after the state's own step, so it overrides the velocity that UpdateRun may just
  // have set. The y part is passed through, and a frozen goblin still falls.
  m_rigBody->SetVelocity({slide > MIN_FROZEN_SLIDE ? slide : 0, velocity.y});
}

void Goblin::UpdateAch() {
  const float fromDown = std::abs(DeltaAngle(object().Angle(), 180));
  // The two limits lie far apart so that wobbling does not count twice. At 178 degrees it is 2
  // from upside down and counts +1; at 90 nothing changes; at 5 it is 175 away, past 170, and
  // counts -1.
  if (m_upsideDown ? fromDown <= UPRIGHT_AGAIN : fromDown >= UPSIDE_DOWN) return;
  m_upsideDown = !m_upsideDown;
  Achievement185::Progress(m_upsideDown ? 1 : -1);
}

// -- The attack

void Goblin::ClingToTarget() {
  // The report asks whether the goblin is in water, so it comes before the swimmer is switched
  // off.
  if (GameMode::IsHandMode()) ReportHandModeAttack();
  // Frost that struck between the touch and this step may have left the speed at 0.
  m_animator->SetSpeed(1);
  SetAnim("swim", false);
  SetAnim("attack", true);

  // From here on only rays find it.
  Get<Collider>().SetTrigger(true);
  object().SetLayer("ignore_collision");
  Get<Swimmer>().SetEnabled(false);
  // The member is emptied as the body goes, which is what SetForce and UpdateFrost test.
  std::exchange(m_rigBody, nullptr)->Remove();

  Object& self = object();
  self.SetParent(&m_target->object());
  const float foothold = FootholdOn(m_target->GetPartType());
  // Read after the change of parent, so that it is in the part's own frame.
  const Vec2 touch = self.LocalPosition();
  if (m_target->IsBoxPartType()) {
    self.SetLocalPosition(Normalized(touch) * foothold);
    // Its up points away from the middle of the box: touching at (2, 0) puts it at (0.4, 0),
    // turned by -90 degrees.
    self.SetLocalAngle(AngleOf(touch) - 90);
  } else {
    const float halfHeight = m_target->Get<Collider>().Bounds().Size().y / 2;
    // A touch beyond the end of a limb is drawn in to halfway along that side. With a half height
    // of 0.5, a touch at 0.8 becomes 0.25, while one at 0.3 stays.
    const float along = std::abs(touch.y) > halfHeight ? Sign(touch.y) * halfHeight / 2 : touch.y;
    self.SetLocalPosition({-foothold * Facing(), along});
    self.SetLocalAngle(90 * Facing());
  }

  const Sprite* host = m_target->TryGet<Sprite>();
  for (Sprite* sprite : m_animator->object().GetAllBelow<Sprite>()) {
    // Adding the host's order keeps the goblin's sprites in their own sequence: 3 on a host of 20
    // becomes 23. Doing this twice would add it twice.
    sprite->SetSorting("Ragdoll", sprite->Order() + (host ? host->Order() : 0));
  }
}

void Goblin::ReportHandModeAttack() {
  if (!m_target->IsBoxPartType()) {
    // Asked before the goblin is taken off the list below.
    if (Achievement264::HaveGoblin(this)) Achievement265::Goblin();
    if (m_jumpedFromWater && !Get<Swimmer>().inWater()) Achievement279::Progress();
    if (m_landed && m_target->GetRagdoll().m_isOnRocket) Achievement277::Progress(this);
  }
  Achievement264::RemoveGoblin(this, true);
  Achievement258::RemoveGoblins(this);
}

void Goblin::AttackTarget() {
  // Clinging to a box, it may outlive the dummy by a few frames.
  if (!m_target || !m_target->HasRagdoll()) return;
  if (!m_target->isDead()) {
    m_target->GetRagdoll().DealDamage(m_target->GetPartType(), m_biteDamage, GOBLIN_CANNON, &object());
  }
  DecalManager::instance().SpawnAllBlood(m_target.get(), m_target->GetPosition(), object().Right());
  // Just the first bite can bring a laugh, since the flag is set whether or not the chance comes
  // up.
  if (!std::exchange(m_hehePlayed, true) && Random::Chance(LAUGH_CHANCE)) PlayHAHA();
}

void Goblin::PlayHAHA() { SoundManager::PlaySoundWeapon(m_audioSource, WeaponSoundType::GOBLIN_LAUGH); }

void Goblin::UpdateDissappear() {
  m_currentTimeToDisappear += Time::Delta();
  // Hiding the animator's object also ends this condition, so there is one puff. With the default
  // second of biting it comes at 1 s, and the goblin itself goes at 1.4 s.
  if (m_currentTimeToDisappear >= m_timeToDisappear && m_animator->IsLive()) {
    Object& puff = m_disappearPref.Instantiate(m_animator->Position());
    if (Game::IsFatalityNow()) puff.SetLayerOfSubtree("fatality");
    puff.Get<SoundSource>().RandomizePitch();
    m_animator->object().SetActive(false);
    m_fireAndFrost->StopBurn();
    m_fireAndFrost->StopFreez();
    m_fireAndFrost->SetEnabled(false);
  }
  if (m_currentTimeToDisappear < m_timeToDisappear + PUFF_TIME) return;
  // These two undo the counts made in Touch, and need m_target while the goblin still exists.
  m_target->DecGoblins();
  Achievement165::IncGoblin(-1);
  object().Destroy();
}

}  // namespace zorvath
