#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// Fades a breath, a splash or a patch in and out: everything that is drawn on its object and under it. The object is
// active only while something of it shows.
class DragonMaterialChanger : public Component {
 public:
  void Show();
  void Hide() { m_inShow = false; }
  void HideNow();

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void SetAlpha(float alpha);

  // Alpha a second.
  float m_showHideSpeed = 4;
  float m_alpha = 0;
  bool m_inShow = false;
};

}  // namespace zorvath
