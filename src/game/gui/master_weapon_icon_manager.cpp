/*
 * Builds one icon for each weapon that RagdollDamageChecker lists, then follows its events: a
 * recorded weapon lights its icon, a reset record darkens them all. The icons are keyed by weapon
 * id, and both events end in Light.
 */
#include "game/gui/master_weapon_icon_manager.h"

#include "engine/ui/image.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/grid/weapon_table.h"
#include "game/ragdoll/ragdoll_damage_checker.h"

namespace zorvath {
namespace {

constexpr Color LIT{0, 0.9f, 0.1f, 1}, UNLIT{0, 0, 0, 1};

}  // namespace

REGISTER_COMPONENT(MasterWeaponIconManager);

void MasterWeaponIconManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_icon); }

void MasterWeaponIconManager::OnCreate() {
  // In other modes the map stays empty and nothing is subscribed, so both public methods find no
  // icon to change.
  if (GameMode::GetGameMode() != GameMode::M_SANDBOX) return;
  for (int id : RagdollDamageChecker::WeaponsOf(RagdollDamageChecker::DamageType::ALL)) {
    Object& icon = m_icon.Instantiate(&object());
    icon.SetName(Format("weapon{}", id));
    icon.Child("picture").Get<Image>().SetImage(WeaponTable::Row(id).icon);
    m_icons[id] = icon;
  }
  ResetIcons();
  RagdollDamageChecker::WeaponRecorded().Subscribe(*this, [this](int id) { ActivateIcon(id); });
  RagdollDamageChecker::RecordReset().Subscribe(*this, [this] { ResetIcons(); });
}

void MasterWeaponIconManager::ActivateIcon(int weaponId) {
  // The lookup has to come first, because operator[] on a missing id would insert an empty
  // reference that ResetIcons would later dereference.
  if (Game::state() == GameState::play && m_icons.contains(weaponId)) Light(*m_icons[weaponId], true);
}

void MasterWeaponIconManager::ResetIcons() {
  for (const auto& [id, icon] : m_icons) Light(*icon, false);
}

void MasterWeaponIconManager::Light(Object& icon, bool lit) const {
  icon.Child("picture").Get<Image>().SetColor(lit ? LIT : UNLIT);
}

}  // namespace zorvath
