/*
 * Renders backdrop and stains through two cameras and publishes the targets as parameters of the
 * shared material. A request only sets a flag, so many in one frame cost one pair of renders in
 * AfterUpdate.
 */
#include "game/ragdoll/camera/mask_manager.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace zorvath {
namespace {

// The parameters of shaders/blood_mask.frag.
constexpr auto BACKDROP = "_Backdrop";
constexpr auto STAINS = "_Stains";
constexpr auto AREA = "_MaskArea";

}  // namespace

REGISTER_COMPONENT(MaskManager);
REGISTER_COMPONENT(BloodMask);

void MaskManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_cameraMask, m_cameraDecal); }

void MaskManager::NeedGenerateMask() {
  SetOn(true);
  m_needGenerateMask = true;
}

void MaskManager::SetOn(bool on) {
  if (on && m_maskObject == 0) return;
  m_isMaskGenerated = on;
  // The stains parameter changes only in GenerateMask, so switching off needs a new run too.
  if (!on) m_needGenerateMask = true;
}

void MaskManager::AfterUpdate() {
  if (std::exchange(m_needGenerateMask, false)) GenerateMask();
}

void MaskManager::GenerateMask() {
  if (m_maskObject == 0) return;
  ++m_generations;
  m_cameraMask->Render();
  m_cameraDecal->Render();

  const Rect area = m_cameraMask->View();
  Material& shared = Material::Shared();
  shared.Set(AREA, std::vector{area.min.x, area.min.y, area.Size().x, area.Size().y});
  shared.Set(BACKDROP, m_cameraMask->Target());
  shared.Set(STAINS, m_isMaskGenerated ? m_cameraDecal->Target() : nullptr);
}

void MaskManager::OnDestroy() {
  // Lets go of the cameras' targets, which the shared parameters would otherwise keep alive.
  for (const char* picture : {BACKDROP, STAINS}) Material::Shared().Set(picture, std::shared_ptr<Texture>());
}

void BloodMask::OnActivate() {
  // Counted before the request, because SetOn(true) does nothing while the count is 0.
  ++MaskManager::m_maskObject;
  if (MaskManager* manager = MaskManager::TryInstance()) manager->NeedGenerateMask();
}

}  // namespace zorvath
