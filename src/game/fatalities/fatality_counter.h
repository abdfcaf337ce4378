#pragma once

#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

class Sprite;
class WorldText;

// A board on the room's wall that tallies the finishing scenes of each weapon.
class FatalityCounter : public Component {
 public:
  void UpdateStats();
  // Lights a weapon's icon up, during play only.
  void SelectIcon(int weapId);
  void ResetIconsColor();
  // Null when the board has no cell for that weapon.
  Sprite* GetIconByWeapID(int weapId) const;

  void Declare(Fields& fields) override;
  void Start() override;

 private:
  struct Cell {
    WeaponType weaponId;
    Ref<Sprite> icon;
    Ref<WorldText> count;
    Color defColor;
  };

  SpriteImage IconOf(WeaponType weapon) const;
  void AddCell(WeaponType weapon);

  std::vector<WeaponType> m_weaponIds;
  // The sandbox shows two boards, which need not both have these.
  std::vector<WeaponType> m_notInSandbox;
  // By the id's name, for what the weapon table has no icon for.
  std::map<std::string, SpriteImage> m_icons;
  Template m_cell;
  int m_columns = 1;
  Vec2 m_firstCell{}, m_spacing{};
  float m_iconSize = 1;

  std::vector<Cell> m_cells;
};

}  // namespace zorvath
