#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

// A cage that drops a handful of thumbtacks when play starts. They stick to the dummy, and do it no harm.
class ThumbtackHolder : public BaseWeapon {
 public:
  const std::vector<Ref<Object>>& thumbtacks() const { return m_arrThumbtack; }

  void Declare(Fields& fields) override;

 private:
  void ResetForPlayMode() override { Launch(DropThumbtacks()); }
  void ResetForBuildingMode() override;

  Sequence DropThumbtacks();
  void CreateThumbtack();

  Template m_prefThumbtack;
  int m_countThumbtack = 5;

  std::vector<Ref<Object>> m_arrThumbtack;
};

}  // namespace zorvath
