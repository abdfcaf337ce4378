#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

class Animator;
class Control;
class Image;
class Text;
class WeaponInfoForUpgrade;

// The screen on which a crystal buys a weapon's next level, and a tab's reset gives its crystals back. It lists the
// lab's or the dungeon's weapons, as the mode has it. The levels themselves are kept by WeaponLevels.
class UpgradesGUI : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void OnActivate() override { Refresh(); }
  // Crystals and weapons can be won behind the screen.
  void Update() override { Refresh(); }

  void ShowTab(int tab);
  void SetWeaponUpgradeDescription(int id) { m_selectedWeapon = id; }
  // Buys a level, which every placed weapon of that id takes at once. False without a crystal, or at the last level.
  bool UpgradeWeapon(int id);
  // Upgrades count from 1. A dungeon weapon with a lab weapon's name shares its texts, but for those that the dungeon
  // words its own way under the key with `m_` before it.
  static std::string UpgradeText(int id, int upgrade, bool dungeon);
  // Asks whether to give back the crystals of the open tab.
  void ShowResetMenu();
  void HideResetMenu();

 private:
  struct Tab {
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, button, page, lab, dungeon); }
    const std::vector<WeaponType>& Weapons() const;

    Ref<Control> button;
    Ref<Object> page;
    std::vector<WeaponType> lab, dungeon;
  };

  void MakeEntries(const Tab& tab);
  void OpenTab(int tab);
  void LinkControls();
  void Refresh();
  void RefreshDescription();
  void UpgradeSelectedWeapon();
  void DoReset();

  std::array<Tab, 4> m_tabs;
  Template m_entry;
  Ref<Text> m_descriptionCaption, m_descriptionText, m_euros;
  Ref<Image> m_descriptionIcon;
  Ref<Control> m_descriptionButton, m_resetButton;
  SpriteImage m_spentFace;
  Ref<Animator> m_moneyAnim, m_showcase;
  Ref<Object> m_hint, m_full, m_resetMenu;

  std::vector<Ref<WeaponInfoForUpgrade>> m_entries;
  int m_openTab = 0;
  int m_selectedWeapon = UNKNOWN_WEAPON;
};

}  // namespace zorvath
