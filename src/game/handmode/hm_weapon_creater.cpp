/*
 * Turns a weapon type into an object built from the template stored under the type's enum name.
 * Every weapon made joins one list, but only a non-silent one replaces the held weapon, becomes
 * the remembered last type and is announced through the event. Weapons can also vanish on their
 * own, so empty references are swept out or skipped.
 */
#include "game/handmode/hm_weapon_creater.h"

#include "game/fatalities/fatality_manager.h"
#include "game/handmode/hm_base_weapon.h"

namespace zorvath {
namespace {

// The pointer is usually on a button, and a swung weapon must not appear inside a wall.
const Rect SPAWN_AREA{{-7.3f, -1.7f}, {7.3f, 2.8f}};

}  // namespace

REGISTER_COMPONENT(HM_WeaponCreater);

void HM_WeaponCreater::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_weaponPrefs); }

Object& HM_WeaponCreater::CreateWeapon(HM_WeaponType type, bool silent) {
  const auto prefab = m_weaponPrefs.find(std::string(EnumName(type)));
  if (prefab == m_weaponPrefs.end()) Fail("there is no held weapon {}", EnumName(type));
  // A silent copy starts where its template stands; whoever made it puts it in its place.
  Object& weapon = silent ? prefab->second.Instantiate()
                          : prefab->second.Instantiate(SPAWN_AREA.Clamp(HM_BaseWeapon::PointerInWorld()));
  std::erase(m_weapons, nullptr);
  m_weapons.emplace_back(weapon.Get<HM_BaseWeapon>());
  // The formation asks for silent copies from inside its handler of weaponTaken, so a silent call
  // must end before the event, or each copy would set off another round.
  if (silent) return weapon;

  if (m_currentWeap) DestoryWeapon(*m_currentWeap);
  m_currentWeap = weapon;
  m_lastType = type;
  if (FatalityManager* fatalities = FatalityManager::TryInstance())
    fatalities->ExpectSceneOf(weapon.Get<HM_BaseWeapon>().KillsAs());
  // Fired once the hand is up to date, because the formation's handler reads the current weapon at
  // once.
  weaponTaken.Fire(type);
  return weapon;
}

void HM_WeaponCreater::TakeInHand(HM_WeaponType type) {
  // Only barrel on barrel is ignored; choosing an axe with an axe in the hand still replaces it
  // with a new one.
  if (type != HM_WeaponType::BARREL || currentWeaponType() != HM_WeaponType::BARREL) CreateWeapon(type, false);
}

bool HM_WeaponCreater::CanCreate(HM_WeaponType type) const {
  return m_weaponPrefs.contains(std::string(EnumName(type)));
}

void HM_WeaponCreater::TryCreateLastUsedWeapon() {
  if (m_lastType != HM_WeaponType::NONE) CreateWeapon(m_lastType, false);
}

void HM_WeaponCreater::DestoryWeapon(Object& weapon) {
  std::erase(m_weapons, weapon.TryGet<HM_BaseWeapon>());
  weapon.Destroy();
}

HM_WeaponType HM_WeaponCreater::currentWeaponType() const {
  return m_currentWeap ? m_currentWeap->Get<HM_BaseWeapon>().type() : HM_WeaponType::NONE;
}

std::vector<HM_BaseWeapon*> HM_WeaponCreater::GetHMWeapons(HM_WeaponType type) const {
  std::vector<HM_BaseWeapon*> found;
  for (const Ref<HM_BaseWeapon>& weapon : m_weapons) {
    if (weapon && weapon->type() == type) found.push_back(weapon.get());
  }
  return found;
}

}  // namespace zorvath
