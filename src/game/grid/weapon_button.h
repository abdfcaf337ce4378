#pragma once

#include <string>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

class Image;
class Text;

// Buys one weapon, in one of its directions, into the player's hand. It keeps its own look in step with the unlocks,
// the upgrade levels and what stands in the room.
class WeaponButton : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void OnActivate() override { Refresh(); }
  void Update() override { Refresh(); }

  int weaponId() const { return m_weaponId; }
  // Opens the popup over this button, if it can be pressed.
  void ShowInfo();

 private:
  void HideInfo();
  void Buy();
  // A press that is dragged off the button buys there, so that the finger carries the weapon into the room; its click,
  // if it comes back, buys nothing more.
  void BuyOnDrag();
  bool IsUnlocked() const;
  // How many more can be bought, a pair counting as one; negative where there is no limit.
  int Remaining() const;
  void Refresh();

  WeaponType m_weaponId = UNKNOWN_WEAPON;
  // How often the new weapon's direction is changed, and whether it is put in turbo.
  int m_turns = 0;
  bool m_turbo = false;
  bool m_boughtOnPress = false;
  int m_neededLevel = 1;
  SpriteImage m_badgeImage;

  Ref<Image> m_icon, m_badge;
  Ref<Text> m_cost, m_count;
  // The icons' heights with the price under them and without it.
  float m_pricedIconY = 0, m_freeIconY = 0;
  Ref<Object> m_face, m_lock, m_newMark, m_counter, m_selection;
};

// One page of the building panel. Its children are the buttons.
class WeaponTab : public Component {
 public:
  void Declare(Fields& fields) override;

  // The key of its title.
  std::string caption;
  // What the category button shows and is called while it leads here.
  SpriteImage icon;
  std::string opener;
  // The tab, often this one, that a visit here looks over for weapons still new. From then until the next such look,
  // the category button wears the "new" mark while it leads to that tab if one was found.
  Ref<WeaponTab> checksNew;
  bool holdsNew = false;
};

}  // namespace zorvath
