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

// A weapon that waits on the damage bar for the bar to reach it.
class WeaponUnlockIcon : public Component {
 public:
  void Declare(Fields& fields) override;
  void Init(Unlock unlock);

  const Unlock& unlock() const { return m_unlock; }
  // Hands the weapon to the player, and leaves the bar.
  void Open(bool blinkAsNew);

 private:
  Ref<Image> m_picture;
  Unlock m_unlock;
};

}  // namespace zorvath
