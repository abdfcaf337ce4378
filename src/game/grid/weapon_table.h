#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"
#include "game/grid/grid_element.h"
#include "game/grid/weapons_counter.h"
#include "game/grid/zones.h"

namespace zorvath {

// One row of content/weapons/weapons.table.yaml, which explains the columns.
struct WeaponRow {
  void Declare(Fields& fields);

  std::string name;
  int cost = 0;
  Zones zones;
  int limit = WeaponsCounter::NO_LIMIT;
  std::optional<int> sandboxLimit;
  WeaponType sharesLimit = UNKNOWN_WEAPON;
  float baseRotation = 0;
  bool directional = false;
  bool desert = true;
  float snap = GridElement::CELL_SIZE;
  bool refund = true;
  Template prefab;
  SpriteImage icon;
};

// Everything that the game attaches to a weapon id, so that no hub has to know a weapon by its class.
class WeaponTable : public Component, public Single<WeaponTable> {
 public:
  // An empty row for an id that has none.
  static const WeaponRow& Row(int id);
  // Whether there is a weapon to place under this id.
  static bool IsPlaceable(int id) { return static_cast<bool>(Row(id).prefab); }
  // Puts a row in the place of the authored one, for tests.
  static void Replace(int id, WeaponRow row) { instance().m_rows[id] = std::move(row); }

  void Declare(Fields& fields) override;
  void OnFieldsChanged() override;

 private:
  Node m_file;
  std::map<int, WeaponRow> m_rows;
};

}  // namespace zorvath
