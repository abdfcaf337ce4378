#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

class Animator;
class ClearZonesPanel;
class Image;
class LocalizedText;
class WeaponButton;
class WeaponInfo;
class WeaponTab;

// The bar of weapon buttons shown while building. It brings in the tabs of the current mode, leads through them
// with one category button, and remembers which weapons are unlocked. A button works out for itself whether it can
// be pressed, so nothing has to tell the panel about the room, the limits or the upgrade levels.
class BuildingGUI : public Component, public Single<BuildingGUI> {
 public:
  // Translated; empty for an id without a name.
  static std::string GetWeaponNameById(int id);

  void Declare(Fields& fields) override;
  // Once the mode is known.
  void Init();

  // -- Tabs. Changing one sells the weapon in hand.

  int TabCount() const { return static_cast<int>(m_tabs.size()); }
  int CurrentTab() const { return m_currentTab; }
  void ShowTab(int index);
  void ShowNextTab();
  // The hand mode's tabs stay hidden until its tutorial calls this.
  void ShowHandWeapons() { ShowTab(0); }
  // Those of the open tab, from the left.
  std::vector<WeaponButton*> Buttons() const;

  // -- Unlocking

  // Outside the sandboxes this is also stored in the progress.
  void OpenWeapon(int id, bool newWeaponBlink);
  void OpenAllWeapons() { m_gunsOpened.set(); }
  bool IsWeaponOpened(int id) const;
  bool BlinksAsNew(int id) const;
  void DontBlinkAsNewAnymore(int id);

  // -- What the grid and the weapon buttons report

  WeaponInfo& weaponInfo() const { return *m_weaponInfo; }
  void NoMoneyBlink();
  void ShowWeaponButtonSelection(WeaponButton& button);
  void HideWeaponButtonSelection();
  WeaponButton* selectedButton() const { return m_selectedButton.get(); }

  // -- The start and clear buttons. The start button brings and takes the clear button.

  void ShowStartGame();
  void HideStartGame();
  void SetStartGameButtonFXVisibility(bool visible);
  void ShowClearButton();
  void HideClearButton();
  void ShowClearZones();
  void HideClearZones();

 private:
  void StartGame();
  const Template& PanelOfMode() const;
  void OpenTab(int index);
  bool HoldsNewWeapons(const WeaponTab& tab) const;

  Template m_labGUI, m_medievalGUI, m_sanboxGUI, m_handGUI, m_pageDot;
  Ref<Object> m_labStartButton, m_dungeonStartButton, m_categoryButton, m_categoryNewMark, m_pageDots;
  Ref<Image> m_categoryIcon;
  Ref<LocalizedText> m_categoryName;
  Ref<Animator> m_categoryInfoAnim, m_clearAnim;
  Ref<ClearZonesPanel> m_clearZonesPanel;
  Ref<WeaponInfo> m_weaponInfo;

  std::vector<Ref<WeaponTab>> m_tabs;
  int m_currentTab = 0;
  Ref<Object> m_startButton;
  Ref<WeaponButton> m_selectedButton;
  std::bitset<TOTAL_WEAPONS> m_gunsOpened, m_gunsNeedToBlink;
};

}  // namespace zorvath
