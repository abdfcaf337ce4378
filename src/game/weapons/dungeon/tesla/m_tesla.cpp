#include "game/weapons/dungeon/tesla/m_tesla.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/lightning/lighting.h"

namespace zorvath {
namespace {

// The shares of the charge at which the sparks and each of the lights come on.
constexpr float SPARKS_SHARE = 0.15f;
constexpr std::array LIGHT_SHARES{0.33f, 0.66f};
constexpr float SHOT_VOLUME = 0.7f;

}  // namespace

REGISTER_COMPONENT(mTesla);

void mTesla::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_maxRotorSpeed, m_lighting, m_animator, m_rotor, m_lights, m_sparksFx, m_shotFx);
}

float mTesla::FollowAsFireWeapon(RagdollPart& part) { return m_fixed ? 0 : BaseWeapon::FollowAsFireWeapon(part); }

void mTesla::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  if (!m_lighting->GetEnded() || m_lighting->m_continue) return;
  m_fixed = false;
  m_dummy = nullptr;
}

// The rotor winds up only while it charges, and runs down when charged and after each bolt. Out of ammunition, hiding
// or waiting out a finishing scene, it runs on as it was.
void mTesla::Update() {
  const float change = m_maxRotorSpeed * Time::Delta();
  if (GetState() == S_SHOT) {
    m_currRotorSpeed = std::max(m_currRotorSpeed - change, 0.f);
    m_sparksFx->Stop();
  } else if (GetState() == S_AIM && m_inSlow) {
    m_currRotorSpeed -= change;
    if (m_currRotorSpeed < 0) {
      m_inSlow = false;
      m_currRotorSpeed = 0;
    }
  } else if (GetState() == S_AIM && HaveAmmo()) {
    if (m_currRotorSpeed < m_maxRotorSpeed) m_currRotorSpeed += change;
    ShowCharge(GetChardgePrc());
  }
  m_rotor->Rotate(-m_currRotorSpeed * Time::Delta());
}

void mTesla::ShowCharge(float share) {
  if (share > SPARKS_SHARE) m_sparksFx->Play();
  for (std::size_t i = 0; i < m_lights.size(); ++i) m_lights[i]->SetActive(share > LIGHT_SHARES[i]);
}

void mTesla::Discharge() {
  ShowCharge(0);
  m_sparksFx->Stop();
}

void mTesla::OnShot(RagdollPart& part, float /*distance*/) {
  m_inSlow = m_fixed = true;
  AttackEnded();
  Discharge();
  m_lighting->object().SetActive(true);
  m_lighting->StrikeAt(part.GetPosition());
  m_animator->SetTrigger("attack");
  m_shotFx->Play();
  SpawnLightningHit(part.GetPosition());
  SoundManager::PlayMTeslaAttack(audioSource(), SHOT_VOLUME);
}

void mTesla::ResetForBuildingMode() {
  m_inSlow = m_fixed = false;
  m_currRotorSpeed = 0;
  m_rotor->SetLocalAngle(0);
  Discharge();
  m_shotFx->Stop();
  m_lighting->Clear();
  m_animator->Restart();
}

}  // namespace zorvath
