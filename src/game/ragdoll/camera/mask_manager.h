#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Camera;

// Keeps pictures of the backdrop and of the stains on it, for the material `blood_mask`. A sprite with that material
// paints the bare room over whatever lies under it, so that a blade seems to sink into the wall. The pictures are
// taken only on request, and only while some mask is showing.
class MaskManager : public Component, public Single<MaskManager> {
 public:
  // How many masks are showing. They count themselves: see BloodMask.
  static int needMask() { return m_maskObject; }

  // Takes the pictures again at the end of this frame, or now.
  void NeedGenerateMask();
  void GenerateMask();
  // Off, masks show the backdrop without stains.
  void SetOn(bool on);
  bool IsOn() const { return m_isMaskGenerated; }
  // How often the pictures have been taken.
  int generations() const { return m_generations; }

  void Declare(Fields& fields) override;
  void AfterUpdate() override;
  void OnDestroy() override;

 private:
  friend class BloodMask;

  static inline int m_maskObject = 0;

  Ref<Camera> m_cameraMask, m_cameraDecal;
  bool m_needGenerateMask = false;
  bool m_isMaskGenerated = false;
  int m_generations = 0;
};

// Stands beside a sprite with the material `blood_mask`, and has the mask kept for as long as it shows.
// The template ragdoll/camera/mask has both.
class BloodMask : public Component {
 public:
  void OnActivate() override;
  void OnDeactivate() override { --MaskManager::m_maskObject; }
};

}  // namespace zorvath
