/*
 * Shows runes by id and gives a weapon the effect of its rune. BaseRune draws the picture and, as
 * an item of the picker, handles its button; SelectedRune wraps one and adds the slot's background
 * and buttons. RuneIcon puts the picture on a weapon and owns the effect object, whose Apply and
 * Remove it calls in pairs. Only MaxAmmoRune alters the weapon; other runes get the plain base
 * effect, which just remembers it.
 */
#include "game/gui/runes/runes.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "game/grid/base_weapon.h"

namespace zorvath {
namespace {

bool IsRune(int id) { return id > NO_RUNE && id <= LAST_RUNE; }

SpriteImage PictureOf(int id) {
  return IsRune(id) ? SpriteImage::Load(Format("gui/runes/runes.svg#rune{}", id)) : SpriteImage();
}

// The weapon takes up its new ammunition at its next reset.
class MaxAmmoRune : public BaseIngameRune {
 public:
  void Apply(BaseWeapon& weapon) override {
    // Stores the weapon, which Remove needs to undo the changes.
    BaseIngameRune::Apply(weapon);
    weapon.SetMaxAmmoMultipler(MULTIPLIER);
    weapon.SetProgressorColorMoreAmmo();
  }

  void Remove() override {
    // Null before Apply and after an earlier Remove, when there is nothing to undo.
    if (m_weapon) {
      m_weapon->SetProgressorColorGreen();
      m_weapon->SetMaxAmmoMultipler(1);
    }
    BaseIngameRune::Remove();
  }

 private:
  static constexpr float MULTIPLIER = 3;
};

}  // namespace

REGISTER_COMPONENT(BaseRune);
REGISTER_COMPONENT(SelectedRune);
REGISTER_COMPONENT(RuneIcon);

void BaseRune::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_id, m_picture, m_button, m_selection); }

void BaseRune::Init() {
  // A rune without a button is only a picture and has no states to reset. An item starts visible
  // but can't be picked until On is called.
  if (m_button) {
    Deselect();
    Off();
  }
  SelectRune(m_id);
}

void BaseRune::SelectRune(int id) {
  m_id = std::clamp(id, NO_RUNE, LAST_RUNE);
  m_picture->SetImage(PictureOf(id));
}

void BaseRune::On() {
  // The picked item has its button hidden, and enabling it here would bring the button back beside
  // the selection mark.
  if (m_selection->IsSwitchedOn()) return;
  m_button->SetInteractable(true);
  m_button->object().SetActive(true);
}

void BaseRune::Off() {
  m_button->SetInteractable(false);
  m_button->object().SetActive(true);
}

void BaseRune::ShowSelected(bool selected) {
  m_selection->SetActive(selected);
  m_button->object().SetActive(!selected);
}

void SelectedRune::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_baseRune, m_bgAnim, m_blueButton, m_yelowButton);
}

void SelectedRune::Start() {
  DeselectRune();
  SetHighlight(false);
}

void SelectedRune::SelectRune(int id) {
  m_baseRune->SelectRune(id);
  m_bgAnim->SetBool("selected", id != NO_RUNE);
}

void SelectedRune::SetHighlight(bool highlighted) {
  m_blueButton->object().SetActive(!highlighted);
  m_yelowButton->object().SetActive(highlighted);
}

void SelectedRune::DisableButton() { m_blueButton->SetInteractable(false); }

void SelectedRune::EnableButton() { m_blueButton->SetInteractable(true); }

void RuneIcon::Start() { Get<Sprite>().SetEnabled(false); }

void RuneIcon::SelectRune(BaseWeapon& weapon, int id) {
  m_id = std::clamp(id, NO_RUNE, LAST_RUNE);
  // The old effect goes before the new one is applied. In the other order, replacing a MaxAmmoRune
  // by another would set the multiplier back from 3 to 1.
  if (m_myRune) std::exchange(m_myRune, nullptr)->Remove();
  if (m_picture) std::exchange(m_picture, nullptr)->Destroy();
  if (!IsRune(id)) return;
  Object& picture = Object::Create("rune", &object());
  picture.SetLocalPosition({0, 0});
  Sprite& sprite = picture.Add<Sprite>();
  sprite.SetImage(PictureOf(id));
  sprite.SetSorting(Get<Sprite>().GetSortingLayer(), Get<Sprite>().Order());
  m_picture = picture;
  m_myRune = id == MAX_AMMO_RUNE ? std::make_unique<MaxAmmoRune>() : std::make_unique<BaseIngameRune>();
  m_myRune->Apply(weapon);
}

}  // namespace zorvath
