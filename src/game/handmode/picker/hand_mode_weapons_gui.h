#pragma once

#include <set>
#include <vector>

#include "engine/scene/component.h"
#include "game/gui/weapon_unlock_icon.h"

namespace zorvath {

class Button;
class Slider;
class Text;

// The hand mode's picker of weapons, formations and the water level. The game stands still while it shows. It has a
// button for every weapon of the damage bar that the creator can make.
class HandModeWeaponsGUI : public Component, public Single<HandModeWeaponsGUI> {
 public:
  void ShowHide();
  void Hide();
  bool isShowing() const { return m_panel->IsSwitchedOn(); }
  // Takes any item of the damage bar.
  void OpenWeapon(HM_WeaponType type, bool addNewWeaponBlink);

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  struct WeaponButton {
    Unlock weapon;
    Ref<Button> button;
  };

  // Unlocked, and not yet pointed at.
  static inline std::set<HM_WeaponType> m_weaponsToBlink;

  void Show();
  void AddButton(const Unlock& weapon);
  void UpdateLocks();
  void ShowSection(Object& section, HM_WeaponType item, bool opened);
  void AnswerPointer();

  // The weapon that is never locked.
  Unlock m_firstWeapon;
  Template m_buttonPref;
  Ref<Object> m_opener, m_panel, m_weapons, m_formations, m_water;
  Ref<Slider> m_waterLevel;
  Ref<Text> m_weaponName;

  std::vector<WeaponButton> m_weaponsButtons;
  float m_prevTime = 1;
};

}  // namespace zorvath
