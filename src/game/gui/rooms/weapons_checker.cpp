/*
 * Builds an icon for each placeable weapon of one kind, then marks the icons by the answers of the
 * caller's function. Init has to run first: without icons UpdateIcons asks nothing and returns
 * true.
 */
#include "game/gui/rooms/weapons_checker.h"

#include "engine/ui/image.h"
#include "game/grid/weapon_table.h"

namespace zorvath {
namespace {

constexpr float UNUSED_OPACITY = 0.11f;

}  // namespace

REGISTER_COMPONENT(WeaponsChecker);

void WeaponsChecker::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_icon, m_baseColor, m_disableColor); }

void WeaponsChecker::Init(bool labWeapons) {
  for (int id = 0; id < TOTAL_WEAPONS; ++id) {
    if (IsWeapoinIdLab(id) != labWeapons || !WeaponTable::IsPlaceable(id)) continue;
    Object& icon = m_icon.Instantiate(&object());
    icon.Child("picture").Get<Image>().SetImage(WeaponTable::Row(id).icon);
    m_icons[id] = icon;
  }
}

bool WeaponsChecker::UpdateIcons(const std::function<Need(int)>& needOf) {
  bool canBeLoaded = true;
  for (const auto& [id, icon] : m_icons) {
    const Need need = needOf(id);
    icon->Get<Group>().SetOpacity(need == Need::none ? UNUSED_OPACITY : 1);
    icon->Get<Image>().SetColor(need == Need::lacking ? m_disableColor : m_baseColor);
    icon->Child("lock").SetActive(need == Need::lacking);
    // The loop doesn't stop at a lacking weapon, because the icons after it still need their
    // marks.
    canBeLoaded &= need != Need::lacking;
  }
  return canBeLoaded;
}

}  // namespace zorvath
