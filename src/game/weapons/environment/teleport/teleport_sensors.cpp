/*
 * Turns contacts in and round a teleport's shaft into requests. One sensor sends box parts and
 * loose dead pieces through on their own and otherwise asks TeleportManager for a trip of the
 * whole dummy; another hands Teleportable travellers over; a third flags the dummy as in the shaft
 * for a while. The last pushes parts along the mouth's axis and runs a timed boost, which must end
 * through EndBoost so that the joint limits come back.
 */
#include "game/weapons/environment/teleport/teleport_sensors.h"

#include "engine/physics/collider.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/weapon_sound.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleport.h"
#include "game/weapons/environment/teleport/teleport_manager.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {
namespace {

constexpr float IN_TELEPORT_TIME = 5;
constexpr float BOOST_DELAY = 2.5f, BOOST_TIME = 0.3f, BOOST_FACTOR = 10;

Teleport& MouthOf(const Component& sensor) { return sensor.object().GetAbove<Teleport>(); }

}  // namespace

REGISTER_COMPONENT(TeleportSensor);

void TeleportSensor::OnTriggerEnter(Collider& other) {
  RagdollPart* part = PartOf(other);
  if (!part || Game::state() != GameState::play) return;
  TeleportManager& manager = TeleportManager::instance();
  if (part->IsBoxPartType()) return manager.TeleportOther(*part, MouthOf(*this));

  // A dead trunk part, or a dead part on the rocket, doesn't go alone: it falls through to the
  // request for the whole dummy.
  if (part->isDead() && !IsTrunkType(part->GetPartType()) && !TeleportManager::IsOnRocket(*part)) {
    Achievement212::AddPart(part);
    return manager.TeleportOther(*part, MouthOf(*this));
  }
  if (manager.IgnoresRagdoll()) return;
  // The first part to arrive with the flag set uses it up and asks for nothing; a later one can
  // ask again.
  if (std::exchange(part->GetRagdoll().m_isTeleportation, false)) return WeaponSound::resetTeleportTime();
  manager.NeedTeleportation(MouthOf(*this), *part);
}

REGISTER_COMPONENT(TeleportBulletSensor);

void TeleportBulletSensor::OnTriggerEnter(Collider& other) {
  if (LivePartOf(other)) return MouthOf(*this).PlaySoundIn();
  auto* traveller = other.object().TryGetAbove<Teleportable>();
  if (traveller) TeleportManager::TeleportBullets(*traveller, MouthOf(*this));
}

REGISTER_COMPONENT(TeleportRagdollSensor);

void TeleportRagdollSensor::OnTriggerEnter(Collider& other) {
  const RagdollPart* part = PartOf(other);
  if (!part) return;
  const Ref<Ragdoll> ragdoll = part->GetRagdoll();
  ragdoll->m_inTeleport = true;
  // Every part that enters restarts the countdown: entries at 0 s and 3 s keep the flag up until 8
  // s.
  m_teleportOff.Stop();
  // On the dummy's own clock, since a finishing scene switches this sensor off.
  m_teleportOff = ragdoll->After(IN_TELEPORT_TIME, [ragdoll] { ragdoll->m_inTeleport = false; });
}

REGISTER_COMPONENT(TeleportGravitySensor);

void TeleportGravitySensor::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_gravityImpuls); }

// With the default impulse this gives 0.002, or 0.02 during the boost.
float TeleportGravitySensor::Pull() const { return m_gravityImpuls * (m_boosted ? BOOST_FACTOR : 1); }

void TeleportGravitySensor::Reset() {
  m_bodyInGravitation = 0;
  m_suckIn.Stop();
  EndBoost();
}

// Whatever comes into the field counts, and a stay of 2.5 s tugs the dummy hard.
void TeleportGravitySensor::OnTriggerEnter(Collider&) {
  ++m_bodyInGravitation;
  StartSuckIn();
}

void TeleportGravitySensor::OnTriggerStay(Collider& other) {
  RagdollPart* part = PartOf(other);
  if (!part) return;
  const Teleport& mouth = MouthOf(*this);
  // ExitDirection points into the room, so the plain pull pushes parts out and the negated one
  // draws them in.
  part->SetImpuls(mouth.ExitDirection() * (mouth.m_teleportState == Teleport::GRAVITATION_FROM ? Pull() : -Pull()));
  // SuckIn ends after one tug, so a part that stays starts the next wait here.
  StartSuckIn();
}

void TeleportGravitySensor::OnTriggerExit(Collider&) {
  if (Game::state() == GameState::build) return;
  MouthOf(*this).m_teleportState = Teleport::GRAVITATION_IN;
  // Reset can zero the count while bodies are still in the field, and their exits must not take it
  // below zero.
  if (m_bodyInGravitation == 0) return;
  // A boost under way runs to its end, because stopping it here would skip EndBoost and leave the
  // joints loose.
  if (--m_bodyInGravitation == 0 && !m_boosted) m_suckIn.Stop();
}

void TeleportGravitySensor::StartSuckIn() {
  if (m_bodyInGravitation > 0 && !m_suckIn.IsRunning()) m_suckIn = Launch(SuckIn());
}

Sequence TeleportGravitySensor::SuckIn() {
  co_await Seconds(BOOST_DELAY);
  const Ref<Ragdoll> ragdoll = Game::instance().GetRagdoll();
  if (!ragdoll) co_return;
  m_boosted = ragdoll;
  ragdoll->JointLimitsOn(false);
  co_await Seconds(BOOST_TIME);
  EndBoost();
  if (ragdoll && ragdoll->currentScale() > 1) Achievement138::Complete();
}

void TeleportGravitySensor::EndBoost() {
  // Emptying m_boosted first makes a second call do nothing, so Reset can call this whether or not
  // a boost is running.
  if (const Ref<Ragdoll> ragdoll = std::exchange(m_boosted, nullptr)) ragdoll->JointLimitsOn(true);
}

}  // namespace zorvath
