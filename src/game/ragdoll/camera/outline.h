#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Camera;
class MeshQuad;

// What a held weapon offers so that it can be outlined.
class Outlined {
 public:
  // A hidden child whose sprites give the silhouette; null if there is none.
  virtual Object* outlineObj() const = 0;
  // Called before and after the silhouette is photographed.
  virtual void ConfigOutline() {}
  virtual void ResetOutline() {}

 protected:
  ~Outlined() = default;
};

// Highlights the dummy, one of its parts or a held weapon. The thing's hidden silhouettes are photographed once, and
// the picture's edge stays in the room until it is hidden or replaced. Nothing is shown while the wipe runs.
class Outline : public Component, public Single<Outline> {
 public:
  void ShowRagdollOutline();
  void ShowRagdollPart(int partType);
  // `weapon` has a component that is Outlined.
  void ShowHandModeObj(Object& weapon, bool needHideOutlineObj);
  void Hide();
  void HideRagdollOutline() { Hide(); }
  bool isShowing() const;

  // Over everything, or under the surface of the hand mode's water.
  void ResetLayer();
  void ChangeLayerForWater();

  void Declare(Fields& fields) override;

 private:
  void Photograph(const std::vector<Object*>& silhouettes, bool hideAfter);
  void Frame(const std::vector<Object*>& subjects);

  Ref<MeshQuad> m_mesh;
  Ref<Camera> m_camera;
  // In world units.
  float m_thickness = 0.06f;
};

}  // namespace zorvath
