/*
 * Runs the hook through its phases: ready, holding, resting and ready again, or broken once the
 * ammo is gone. A touch on HookSensor goes to HookRagdoll, which may start a hold; Update then
 * hits the caught part on the attack clock, while PhysicsStep times the phases and ends the hold.
 * Two records must stay in step: m_pins has the parts fixed to the body, and
 * m_arrBodyConnectedToHook the catches that were alive. DestroyHook is the common way out, for the
 * end of a hold, for a reset and for other hooks.
 */
#include "game/weapons/lab/hook/hook.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/lab/hook/hook_chain.h"

namespace zorvath {
namespace {

constexpr float ATTACH_SOUND_SPACING = 0.4f, VOLUME = 0.8f;
constexpr int CATCHES_IN_A_BLOOD_STAGE = 2;
constexpr float BROKEN_SPIKE_SECONDS = 1.5f, BROKEN_SPIKE_SPEED = 2, BROKEN_SPIKE_SPIN = 400;

// Unlike a PartSensor, it also notices dead parts.
class HookSensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (RagdollPart* part = PartOf(other)) object().GetAbove<Hook>().HookRagdoll(*part);
  }
};

}  // namespace

REGISTER_COMPONENT(Hook);
REGISTER_COMPONENT(HookSensor);

void Hook::Declare(Fields& fields) {
  MovableByPath::Declare(fields);
  DECLARE_FIELDS(fields, m_timeToDestroy, m_hookDelay, m_spikes1, m_spikes2, m_exitSensor, m_animator, m_chain);
}

void Hook::OnCreate() {
  MovableByPath::OnCreate();
  m_exitSensor->left.Subscribe(*this, [this](RagdollPart& part) { RemoveHookRagdoll(part); });
}

void Hook::InitLevel(int level) {
  MovableByPath::InitLevel(level);
  ShowSpikes(!isDestroy());
}

void Hook::SetWeaponInMouse(bool inMouse) {
  MovableByPath::SetWeaponInMouse(inMouse);
  if (inMouse) RestoreFromOnPathOrder();
}

void Hook::ShowSpikes(bool shown) {
  m_spikes1->SetActive(shown);
  m_spikes2->SetActive(shown && m_lvl > 1);
}

void Hook::ResetForPlayMode() {
  MovableByPath::ResetForPlayMode();
  if (m_chain) m_chain->Hang(rigidbody());
}

void Hook::ResetForBuildingMode() {
  DestroyHook(true);
  if (m_chain) m_chain->Straighten();
  MovableByPath::ResetForBuildingMode();
  // DestroyHook goes to ready just from holding, so a resting or broken hook needs this to start
  // afresh.
  Enter(Phase::ready);
  ShowSpikes(true);
  BloodStages::ClearAll(object());
  m_hookCurrentAttackTime = 0;
  m_partsCaught = 0;
  m_ach62Inc = false;
}

void Hook::Enter(Phase phase) {
  m_phase = phase;
  m_phaseTime = 0;
  // The enumerator's name is also the name of the animation, so a phase can't be renamed without
  // its clip.
  m_animator->Play(EnumName(phase));
}

// -- Catching

bool Hook::MayCatch(const RagdollPart& part) const {
  if (!IsAtWork(*this) || m_pins.IsPinned(part)) return false;
  // During a hold more parts may join while the list has a catch left. Once it is empty, because
  // the parts slid out or DestroyHook(false) dropped them, this hold takes nothing more.
  if (isHooking() ? m_arrBodyConnectedToHook.empty() : m_phase != Phase::ready) return false;
  const Ragdoll& ragdoll = part.GetRagdoll();
  // A dummy that hangs from some other kind of weapon is left alone; one on a hook may be caught
  // by a second.
  return !ragdoll.isHanging() || ragdoll.IsHangInWeapoinByType(HOOK) || ragdoll.IsHangInWeapoinByType(HOOK_STATIC);
}

void Hook::HookRagdoll(RagdollPart& part) {
  if (!MayCatch(part)) return;
  if (!part.isDead()) {
    // StartHold comes before the pin and the list entry, because it may call DestroyHook on the
    // hooks of the grid, perhaps this one too, and that would drop the new catch.
    if (!isHooking()) StartHold(part);
    m_arrBodyConnectedToHook.emplace_back(part);
    m_bodyToAttack = part;
    // Half a stage a catch, rounded up, so the first catch shows the second stain and the third the last.
    ++m_partsCaught;
    BloodStages::ShowAll(object(), (m_partsCaught + CATCHES_IN_A_BLOOD_STAGE - 1) / CATCHES_IN_A_BLOOD_STAGE);
  }
  m_pins.Pin(part, rigidbody());
  part.m_hooked = true;

  if (_soundHookTimeout > 0) return;
  _soundHookTimeout = ATTACH_SOUND_SPACING;
  SoundManager::PlayHookAttach(VOLUME);
}

void Hook::StartHold(RagdollPart& part) {
  Ragdoll& ragdoll = part.GetRagdoll();
  // Two hooks that draw apart would tear the dummy in two.
  if (ragdoll.m_isOnMovingHook || m_movingByGraph) {
    for (Hook* hook : PlacementGrid::instance().WeaponsOf<Hook>()) hook->DestroyHook(false);
  }
  Achievement61::Progress();
  m_pins.Hold(*this, part);
  if (m_pins.heldDummy()) {
    ragdoll.SetOnHook(true);
    ragdoll.m_isOnMovingHook = !m_chain && RunsOnPath();
  }
  // Paid at the start, so during the last hold HaveAmmo() is already false. Gnaw and EndHold rely
  // on that.
  --m_ammo;
  Enter(Phase::holding);
}

// -- Holding

void Hook::Update() {
  _soundHookTimeout -= Time::Delta();
  if (!isHooking()) {
    if (!HaveAmmo()) m_movingByGraph = false;
    return;
  }
  m_hookCurrentAttackTime += Time::Delta();
  if (m_hookCurrentAttackTime < m_attackDelay) return;
  m_hookCurrentAttackTime = 0;
  // A live catch alone sets m_bodyToAttack, so when that part dies the hits cease until another
  // live part is caught, even if others still hang.
  if (m_bodyToAttack && !m_bodyToAttack->isDead()) Gnaw();
}

void Hook::Gnaw() {
  RagdollPart& part = *m_bodyToAttack;
  if (!HaveAmmo() && !std::exchange(m_ach62Inc, true)) Achievement62::Progress();
  m_animator->Play("holding");
  Shot(part, 0, false);
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), Direction(Random::Effects().Range(0, 360)));
}

void Hook::PhysicsStep() {
  MovableByPath::PhysicsStep();
  m_phaseTime += Time::STEP;
  // By default a hold lasts 2 seconds and the rest 4, so after a full hold the next can begin 6
  // seconds after the last began. The broken phase has no time limit.
  if (isAfterHoking() && m_phaseTime >= m_hookDelay) Enter(Phase::ready);
  if (isHooking() && m_phaseTime >= m_timeToDestroy) EndHold();
}

// -- Letting go

void Hook::RemoveHookRagdoll(RagdollPart& part) {
  // A part that was dead when caught is not in the list, so it stays pinned after it leaves the
  // sensor, until DestroyHook frees it.
  if (std::erase(m_arrBodyConnectedToHook, &part) == 0) return;
  m_pins.Unpin(part);
  part.m_hooked = false;
}

void Hook::EndHold() {
  DestroyHook(true);
  if (!HaveAmmo()) BreakSpikesOff();
  Enter(HaveAmmo() ? Phase::resting : Phase::broken);
}

void Hook::DestroyHook(bool resetHooking) {
  if (!resetHooking && !m_pins.IsEmpty()) Achievement150::Progress();
  for (const Ref<RagdollPart>& part : m_pins.Parts()) part->m_hooked = false;
  m_pins.UnpinAll();
  m_arrBodyConnectedToHook.clear();
  if (!resetHooking) return;

  if (Ragdoll* ragdoll = m_pins.heldDummy()) {
    ragdoll->m_isOnMovingHook = false;
    ragdoll->SetOnHook(false);
  }
  m_pins.LetGo();
  if (isHooking()) Enter(Phase::ready);
}

// Copies fall, so that the spikes themselves need only be shown again.
void Hook::BreakSpikesOff() {
  for (const Ref<Object>& set : {m_spikes1, m_spikes2}) {
    if (!set->IsActive()) continue;
    for (const Object* spike : set->Children()) {
      Object& broken = spike->Clone();
      Body& body = broken.Get<Body>();
      body.SetEnabled(true);
      body.SetVelocity(rigidbody().Velocity() + broken.Right() * BROKEN_SPIKE_SPEED);
      body.SetAngularVelocity(Random::Range(-BROKEN_SPIKE_SPIN, BROKEN_SPIKE_SPIN));
      broken.DestroyAfter(BROKEN_SPIKE_SECONDS);
    }
  }
  // Comes after the loop, which picks the sets to break by whether they are active; hidden first,
  // they would throw no spikes.
  ShowSpikes(false);
  SoundManager::PlayHookBroke(VOLUME);
}

}  // namespace zorvath
