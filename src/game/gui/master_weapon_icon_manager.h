#pragma once

#include <map>

#include "engine/scene/component.h"

namespace zorvath {

// The sandbox's tally of weapons, category by category: a black silhouette turns green once its weapon has hurt the
// dummy.
class MasterWeaponIconManager : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;

  // Only during a play, and only for an id that the damage record keeps.
  void ActivateIcon(int weaponId);
  void ResetIcons();

 private:
  void Light(Object& icon, bool lit) const;

  Template m_icon;
  std::map<int, Ref<Object>> m_icons;
};

}  // namespace zorvath
