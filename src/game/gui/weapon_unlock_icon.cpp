#include "game/gui/weapon_unlock_icon.h"

#include "engine/ui/image.h"
#include "game/core/localization.h"
#include "game/grid/building_gui.h"
#include "game/grid/weapon_table.h"

namespace zorvath {

REGISTER_COMPONENT(WeaponUnlockIcon);

void Unlock::Declare(Fields& fields) { DECLARE_FIELDS(fields, damage, weapon, also, item, icon, name); }

WeaponType Unlock::NamedAfter() const {
  return item == HM_WeaponType::NONE ? weapon : HandModeToPlacementWeaponId(item);
}

SpriteImage Unlock::Picture() const { return icon ? icon : WeaponTable::Row(NamedAfter()).icon; }

std::string Unlock::DisplayName() const {
  return name.empty() ? BuildingGUI::GetWeaponNameById(NamedAfter()) : Localization::GetText(name);
}

void WeaponUnlockIcon::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_picture); }

void WeaponUnlockIcon::Init(Unlock unlock) {
  m_unlock = std::move(unlock);
  m_picture->SetImage(m_unlock.Picture());
}

void WeaponUnlockIcon::Open(bool blinkAsNew) {
  object().SetActive(false);
  if (m_unlock.item == HM_WeaponType::NONE) {
    BuildingGUI::instance().OpenWeapon(m_unlock.weapon, blinkAsNew);
    for (WeaponType variant : m_unlock.also) BuildingGUI::instance().OpenWeapon(variant, blinkAsNew);
  }
}

}  // namespace zorvath
