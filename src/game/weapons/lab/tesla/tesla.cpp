/*
 * Parts that enter arm the attack and raise a count, and parts that leave lower it. A shot strikes
 * from this coil to its partner and sets both working; when the count reaches zero or the ammo is
 * gone, the bolt stops and both go idle.
 */
#include "game/weapons/lab/tesla/tesla.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/environment/water/swimmer.h"
#include "game/weapons/lab/lightning/lighting.h"

namespace zorvath {

REGISTER_COMPONENT(Tesla);

void Tesla::Declare(Fields& fields) {
  Tripwire::Declare(fields);
  DECLARE_FIELDS(fields, m_lighting, m_anim);
}

void Tesla::Update() {
  // Before the attack, or the last charge would be put out before it is seen.
  if (!HaveAmmo()) StopLightening();
  Tripwire::Update();
  m_sensor->Get<Swimmer>().m_electrifies = m_needAttack;
}

void Tesla::PartEntered(RagdollPart& part) {
  m_needAttack = true;
  m_lastPart = part;
  ++m_partsCounter;
}

void Tesla::PartLeft() {
  // A leave that comes after the reset has zeroed the count must not take it to -1: the next entry
  // and leave would then run to 0 and back to -1, and the test below would miss its zero.
  m_partsCounter = std::max(0, m_partsCounter - 1);
  if (m_partsCounter == 0) StopLightening();
}

void Tesla::OnShot(RagdollPart& /*part*/, float /*distance*/) {
  m_lighting->StrikeAt(GetConnectedPart()->GetCenterPos());
  SoundManager::PlayLightningStrike(1);
  SetRotation(true);
}

void Tesla::StopLightening() {
  m_needAttack = false;
  m_lighting->Stop();
  SetRotation(false);
}

void Tesla::SetRotation(bool working) {
  m_anim->SetBool("working", working);
  if (const Tripwire* partner = GetConnectedPart()) partner->Get<Tesla>().m_anim->SetBool("working", working);
}

void Tesla::ResetForBuildingMode() {
  Tripwire::ResetForBuildingMode();
  m_partsCounter = 0;
  m_lighting->Clear();
  m_anim->Restart();
}

}  // namespace zorvath
