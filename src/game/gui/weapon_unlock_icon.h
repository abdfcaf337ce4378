#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"
#include "game/handmode/hm_weapon_type.h"

namespace zorvath {

class Image;

// One row of content/gui/hud/unlocks.table.yaml, which explains the columns.
struct Unlock {
  void Declare(Fields& fields);

  WeaponType NamedAfter() const;
  // None for a weapon that the game does not have.
  SpriteImage Picture() const;
  std::string DisplayName() const;

  int damage = 0;
  WeaponType weapon = UNKNOWN_WEAPON;
  std::vector<WeaponType> also;
  HM_WeaponType item = HM_WeaponType::NONE;
  SpriteImage icon;
  std::string name;
};

// The rows of "lab", "dungeon" or "hand", in the order in which they unlock.
std::vector<Unlock> ReadUnlocks(const char* mode);

// A weapon that waits on the damage bar for the bar to reach it. The object stands at its place along the bar, and its
// badge hangs below the bar on a string.
class WeaponUnlockIcon : public Component {
 public:
  void Declare(Fields& fields) override;
  void Init(Unlock unlock);
  // Hangs the badge so many pixels to the right of its place, out of the way of the badge before it.
  void HangAside(float offset);

  const Unlock& unlock() const { return m_unlock; }
  const Object& badge() const { return *m_badge; }
  // Hands the weapon to the player, and leaves the bar.
  void Open(bool blinkAsNew);

 private:
  Ref<Image> m_picture, m_string;
  Ref<Object> m_badge;
  Unlock m_unlock;
};

}  // namespace zorvath
