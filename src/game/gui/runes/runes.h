#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class BaseWeapon;
class Control;
class Image;

// Runes are small upgrades that are slotted into a placed weapon. No screen offers them.
// Their ids run from 1 to LAST_RUNE; any other shows no rune.
constexpr int NO_RUNE = 0, MAX_AMMO_RUNE = 1, FIRE_GUNS_RUNE = 2, LAST_RUNE = 15;

// A rune on a canvas: an item of the picker if it has a button, or else only the picture.
class BaseRune : public Component {
 public:
  void Declare(Fields& fields) override;
  void Init();

  void SelectRune(int id);
  int GetId() const { return m_id; }
  bool ForFireGuns() const { return m_id == FIRE_GUNS_RUNE; }

  // Whether an item can be picked, and whether it is the picked one.
  void On();
  void Off();
  void Select() { ShowSelected(true); }
  void Deselect() { ShowSelected(false); }

 private:
  void ShowSelected(bool selected);

  int m_id = 1;
  Ref<Image> m_picture;
  Ref<Control> m_button;
  Ref<Object> m_selection;
};

// The slot that shows the chosen rune.
class SelectedRune : public Component {
 public:
  void Declare(Fields& fields) override;
  void Start() override;

  void SelectRune(int id);
  void DeselectRune() { SelectRune(NO_RUNE); }
  int GetId() const { return m_baseRune->GetId(); }

  void SetHighlight(bool highlighted);
  void DisableButton();
  void EnableButton();

 private:
  Ref<BaseRune> m_baseRune;
  Ref<Animator> m_bgAnim;
  Ref<Control> m_blueButton, m_yelowButton;
};

// What a rune does to its weapon.
class BaseIngameRune {
 public:
  virtual ~BaseIngameRune() = default;
  virtual void Apply(BaseWeapon& weapon) { m_weapon = weapon; }
  virtual void Remove() { m_weapon = nullptr; }

 protected:
  Ref<BaseWeapon> m_weapon;
};

// Carries a rune on a placed weapon. Its own Sprite only marks the place and its layer: the rune's picture is a child
// of it, kept upright whatever the weapon's turn.
class RuneIcon : public Component {
 public:
  void Start() override;
  void Update() override { object().SetAngle(0); }

  // Takes the effect of the rune before it away.
  void SelectRune(BaseWeapon& weapon, int id);
  int GetId() const { return m_id; }

 private:
  int m_id = NO_RUNE;
  std::unique_ptr<BaseIngameRune> m_myRune;
  Ref<Object> m_picture;
};

}  // namespace zorvath
