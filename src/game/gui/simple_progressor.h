#pragma once

#include "game/gui/progressor.h"

namespace zorvath {

// The small bar on a placed weapon that shows its ammunition or charge. It shortens the sprite of its child "bar".
class SimpleProgressor : public Progressor {
 public:
  void SetVals(int curr, int max) override;
  void SetActive(bool on) { object().SetActive(on); }
  void SetBarColorMoreAmmo() override;
  void SetGreenBarColor() override;

  void Declare(Fields& fields) override;

 private:
  Ref<Object> m_bar;
};

}  // namespace zorvath
