#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// A row of dots, one for each upgrade that can be bought, lit for those that have been. A Layout beside it sets them
// out.
class UpgradesProgressor : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_dot); }

  void SetProgress(int progress, int maxDots);

 private:
  Template m_dot;
};

}  // namespace zorvath
