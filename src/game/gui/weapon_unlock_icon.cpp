/*
 * Turns rows of the unlock table into icons and opens their weapons. ReadUnlocks gives the sorted
 * rows, Init hands one to an icon, and Open passes it to the building screen or the hand mode's
 * list, depending on whether the row has an item.
 */
#include "game/gui/weapon_unlock_icon.h"

#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "game/core/localization.h"
#include "game/grid/building_gui.h"
#include "game/grid/weapon_table.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/handmode/picker/hand_mode_weapons_gui.h"

namespace zorvath {

REGISTER_COMPONENT(WeaponUnlockIcon);

void Unlock::Declare(Fields& fields) { DECLARE_FIELDS(fields, damage, weapon, also, item, icon, name); }

// An item takes precedence over the weapon column: it is mapped to the placement weapon whose name
// and icon serve as defaults.
WeaponType Unlock::NamedAfter() const {
  return item == HM_WeaponType::NONE ? weapon : HandModeToPlacementWeaponId(item);
}

SpriteImage Unlock::Picture() const {
  if (item != HM_WeaponType::NONE && item < HM_WeaponType::LAST_ID && !HM_WeaponCreater::instance().CanCreate(item))
    return {};
  return icon ? icon : WeaponTable::Row(NamedAfter()).icon;
}

std::string Unlock::DisplayName() const {
  return name.empty() ? BuildingGUI::GetWeaponNameById(NamedAfter()) : Localization::GetText(name);
}

std::vector<Unlock> ReadUnlocks(const char* mode) {
  std::vector<Unlock> unlocks;
  FieldCodec<std::vector<Unlock>>::Read(Content::instance().Load("gui/hud/unlocks.table.yaml").At(mode), unlocks,
                                        nullptr);
  // Stable, so rows with equal damage keep the order of the table.
  std::ranges::stable_sort(unlocks, {}, &Unlock::damage);
  return unlocks;
}

void WeaponUnlockIcon::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_picture, m_badge, m_string); }

void WeaponUnlockIcon::HangAside(float offset) {
  const Vec2 knot = m_string->object().LocalPosition();
  const Vec2 badge(offset, m_badge->LocalPosition().y);
  m_badge->SetLocalPosition(badge);
  // The string runs down from its knot under the bar to the top of the badge.
  const Vec2 run = badge + Vec2(0, Widget::BoxOf(*m_badge).Size().y / 2) - knot;
  m_string->SetSize({m_string->Size().x, Length(run)});
  // A string straight down has angle 0. With a run of (3, -3) the angle is atan2(3, 3), which is
  // 45 degrees, to the right.
  m_string->object().SetLocalAngle(Degrees(std::atan2(run.x, -run.y)));
}

void WeaponUnlockIcon::Init(Unlock unlock) {
  m_unlock = std::move(unlock);
  m_picture->SetImage(m_unlock.Picture());
}

void WeaponUnlockIcon::Open(bool blinkAsNew) {
  object().SetActive(false);
  if (m_unlock.item == HM_WeaponType::NONE) {
    BuildingGUI::instance().OpenWeapon(m_unlock.weapon, blinkAsNew);
    // The variants open along with the main weapon; a row with an item ignores both columns.
    for (WeaponType variant : m_unlock.also) BuildingGUI::instance().OpenWeapon(variant, blinkAsNew);
  } else {
    HandModeWeaponsGUI::instance().OpenWeapon(m_unlock.item, blinkAsNew);
  }
}

}  // namespace zorvath
