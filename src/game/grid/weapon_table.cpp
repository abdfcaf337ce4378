/*
 * Reads the weapons' rows from a content file into a map by type and hands them out by id.
 */
#include "game/grid/weapon_table.h"

#include "engine/content/content.h"

namespace zorvath {

void WeaponRow::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, name, cost, zones, limit, sandboxLimit, sharesLimit, baseRotation, directional, desert, snap,
                 refund, prefab, icon);
}

REGISTER_COMPONENT(WeaponTable);

const WeaponRow& WeaponTable::Row(int id) {
  static const WeaponRow EMPTY;
  const std::map<int, WeaponRow>& rows = instance().m_rows;
  const auto found = rows.find(id);
  // An unknown id gets a static row of defaults, so callers need no check and the reference stays
  // valid.
  return found != rows.end() ? found->second : EMPTY;
}

void WeaponTable::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_file); }

void WeaponTable::OnFieldsChanged() {
  Content& content = Content::instance();
  for (const auto& [name, row] : content.Load(content.Resolve(m_file, m_file.Text())).Entries()) {
    // The entry's key is read as a weapon type, and a repeated type replaces the earlier row.
    m_rows[Fields::Read<WeaponType>(row.MakeScalar(name))] = Fields::Read<WeaponRow>(row);
  }
}

}  // namespace zorvath
