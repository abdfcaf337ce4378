#pragma once

#include "game/weapons/common/launcher.h"

namespace zorvath {

// The grenade launcher. Its rack shows the grenades that it has left.
class Granatomet : public Launcher {
 public:
  void AttackEnded() override;
  void FatalityWaitMode() override;
  void Declare(Fields& fields) override;

 private:
  void OnShot(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;
  void ShowGrenades(int count);

  // The last is used first.
  std::vector<Ref<Object>> m_drumGrenades;
};

}  // namespace zorvath
