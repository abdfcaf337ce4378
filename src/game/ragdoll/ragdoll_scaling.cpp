// Growing and shrinking under a voodoo doll.

#include "game/ragdoll/part_looks.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/ragdoll/ragdoll_part_position_helper.h"
#include "game/weapons/dungeon/voodoo/vodoo_effect.h"

namespace zorvath {
namespace {

// The share of the remaining gap that a frame closes, and the step that counts as having arrived.
constexpr float SCALE_EASING = 0.12f;
constexpr float MIN_SCALE_STEP = 0.0001f;
constexpr int TELEPORT_DELAY_FRAMES = 2;

}  // namespace

void Ragdoll::ScaleTo(Component& voodoo, float newScale) {
  m_voodoo = voodoo;
  m_inScale = true;
  m_targetScale = newScale;
  PositionHelperOn(true);
  if (auto* chant = VodooEffect::TryInstance()) newScale == 1 ? chant->Off() : chant->On();
  if (m_onWheel && newScale > m_currentScale) wheelJointsBlink.Fire(true);
  for (const auto& part : newScale == 1 ? allPart() : aliveParts()) part->Get<PartLooks>().ShowVoodoo(newScale);
}

void Ragdoll::ScaleToOriginal(Component& voodoo) {
  if (m_voodoo == &voodoo) ScaleTo(voodoo, 1);
}

void Ragdoll::PositionHelperOn(bool on) {
  if (std::exchange(m_positionHelper, on) == on) return;
  for (const auto& part : aliveParts()) {
    for (auto* helper : part->object().GetAll<RagdollPartPositionHelper>()) helper->SetActive(on);
  }
  positionHelperSwitched.Fire(on);
}

void Ragdoll::ResetTeleportDelayForScale() { m_teleportDelayForScale = TELEPORT_DELAY_FRAMES; }

void Ragdoll::UpdateScaling() {
  if (m_teleportDelayForScale > 0 && --m_teleportDelayForScale == 0 && m_inScale) PositionHelperOn(true);
  if (!m_inScale || !m_positionHelper) return;

  const float step = SCALE_EASING * (m_targetScale - m_currentScale);
  if (std::abs(step) >= MIN_SCALE_STEP) {
    m_currentScale *= 1 + step;
  } else {
    m_inScale = false;
    m_currentScale = m_targetScale;
    PositionHelperOn(false);
    if (m_targetScale == 1) m_voodoo = nullptr;
    if (m_onWheel) wheelJointsBlink.Fire(false);
  }
  ScaleAllParts(m_currentScale);
}

// Limbs that came off keep their size until the spell is lifted; those that never changed must not jump then.
void Ragdoll::ScaleAllParts(float scale) {
  const bool restoring = m_targetScale == 1;
  for (const auto& part : restoring ? allPart() : aliveParts()) {
    if (part->IsBoxPartType() || (restoring && part->object().LocalScale().x == 1)) continue;
    part->object().SetLocalScale(scale);
  }
}

}  // namespace zorvath
