/*
 * Fires a stream of instant hits and shows their effects. OnShot plays the muzzle, and in the
 * dungeon also lights the lamps and claims a loop shared by all guns of this class; elsewhere a
 * sound is played for each shot. StopAttaking undoes the lamps and the loop, while Update turns
 * the firing flag into a glow that climbs from stage to stage.
 */
#include "game/weapons/lab/minigun/minigun.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/weapon_sound.h"
#include "game/weapons/common/sleeve.h"

namespace zorvath {
namespace {

// Against the speed of heating; and each stage against the one before.
constexpr float COOLING_RATE = 0.125f, STAGE_RATE = 3;

}  // namespace

REGISTER_COMPONENT(MiniganFake);

void MiniganFake::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_animator, m_muzzle, m_lvl1Objects, m_lvl2Objects, m_shotParticles, m_lightsObjects,
                 m_shotSFX, m_shotEndSFX, m_heatingSprites, m_heatingLevels, m_heatingSpeed);
}

void MiniganFake::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  for (const Ref<Object>& each : m_lvl1Objects) each->SetActive(level < 2);
  for (const Ref<Object>& each : m_lvl2Objects) each->SetActive(level >= 2);
}

void MiniganFake::OnShot(RagdollPart& part, float /*distance*/) {
  m_animator->SetTrigger("attack");
  m_muzzle->Play();
  SpillBlood(part, 1);
  if (m_isDungeon) {
    SetLit(true);
    // This runs at every shot, so when the owner of the loop stops, the next gun to fire takes it
    // over.
    StartLoop();
  } else {
    WeaponSound::PlayMinigun(audioSource(), 1);
  }
  Achievement14::Start();
  ReportIfEmptiedOnBlock();
}

void MiniganFake::StopAttaking() {
  if (m_wasAttaking) SetLit(false);
  // Only the loop's owner gets true here, so a group of guns makes one closing sound, not one
  // each.
  if (StopLoop()) audioSource()->PlayOneShot(m_shotEndSFX);
  BaseWeapon::StopAttaking();
}

void MiniganFake::FatalityWaitMode() {
  BaseWeapon::FatalityWaitMode();
  StopAttaking();
}

void MiniganFake::ResetForBuildingMode() {
  SetLit(false);
  // The result is dropped on purpose: a reset cuts the loop without the closing sound.
  StopLoop();
  Get<SleeveEjector>().ClearSleeves();
  for (const Ref<Sprite>& glow : m_heatingSprites) glow->SetAlpha(0);
  m_animator->Restart();
}

void MiniganFake::SetLit(bool lit) {
  for (const Ref<Object>& lamp : m_lightsObjects) lamp->SetActive(lit);
  if (m_shotParticles) lit ? m_shotParticles->Play() : m_shotParticles->Stop();
}

void MiniganFake::StartLoop() {
  if (m_loopOwner) return;
  m_loopOwner = *this;
  audioSource()->RandomizePitch();
  audioSource()->PlayLoop(m_shotSFX, audioSource()->Volume());
}

bool MiniganFake::StopLoop() {
  // A gun that does not own the loop must leave it alone, or it would silence one that is still
  // firing.
  if (m_loopOwner.get() != this) return false;
  m_loopOwner = nullptr;
  audioSource()->Stop();
  audioSource()->SetLoop(false);
  return true;
}

// The barrels heat up while it fires, and otherwise cool.
void MiniganFake::Update() {
  // At a speed of 0.1 the first stage gains 0.1 a second and the next ones 0.3 and 0.9. Cooling
  // runs at an eighth of that, so 10 seconds of heating take 80 to fade.
  float change = m_heatingSpeed * Time::Delta() * (m_wasAttaking ? 1 : -COOLING_RATE);
  for (std::size_t stage = 0; stage < m_heatingSprites.size(); ++stage, change *= STAGE_RATE) {
    const float heat = Clamp01(m_heatingSprites[stage]->Alpha() + change);
    m_heatingSprites[stage]->SetAlpha(heat);
    // The last glow has no level of its own, so there may be at most one more sprite than levels;
    // a longer list would make at() throw while firing.
    if (stage == m_heatingLevels.size()) {
      if (heat >= 1) Achievement173::Progress(*this);
    } else if (m_wasAttaking && heat < m_heatingLevels.at(stage)) {
      return;
    }
  }
}

}  // namespace zorvath
