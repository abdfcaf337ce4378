#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Control;
class Image;
class UpgradesProgressor;

// One weapon on the upgrades screen. A tap selects it, and its corner button buys the next level at once.
class WeaponInfoForUpgrade : public Component {
 public:
  void Declare(Fields& fields) override;

  void SetWeapon(int id);
  // Shows the weapon's lock and level as they are now.
  void Refresh(int selectedWeapon);
  Control& button() const { return *m_button; }

 private:
  void SetUpgradeDescriptionText();
  void UpgradeWeapon();

  int m_weaponId = 0;
  Ref<Control> m_button;
  Ref<Image> m_icon;
  Ref<UpgradesProgressor> m_progressor;
  Ref<Object> m_selection, m_lock, m_buy, m_full;
};

}  // namespace zorvath
