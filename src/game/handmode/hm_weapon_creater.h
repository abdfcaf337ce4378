#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/handmode/hm_weapon_type.h"

namespace zorvath {

class HM_BaseWeapon;

// Makes and lists everything that the player holds, throws or ties in the hand mode, and knows what is in the hand.
class HM_WeaponCreater : public Component, public Single<HM_WeaponCreater> {
 public:
  // The hand has taken a new weapon.
  Event<HM_WeaponType> weaponTaken;

  // It appears at the pointer. Unless it is `silent`, as copies are, it replaces the weapon in the hand.
  Object& CreateWeapon(HM_WeaponType type, bool silent);
  bool CanCreate(HM_WeaponType type) const;
  // A button's choice. The barrel in the hand stays, and so does the one that it has lit.
  void TakeInHand(HM_WeaponType type);
  // Whatever was held makes way for the pause menu or a finishing scene.
  void CreateFreeHand() { CreateWeapon(HM_WeaponType::FREE_HAND, false); }
  void TryCreateLastUsedWeapon();
  void DestoryWeapon(Object& weapon);

  Object* currentWeapon() const { return m_currentWeap.get(); }
  void SetCurrentWeapon(Object& weapon) { m_currentWeap = weapon; }
  HM_WeaponType currentWeaponType() const;
  // Oldest first. Some may be gone.
  const std::vector<Ref<HM_BaseWeapon>>& weapons() const { return m_weapons; }
  std::vector<HM_BaseWeapon*> GetHMWeapons(HM_WeaponType type) const;

  void Declare(Fields& fields) override;

 private:
  // Kept until the game is closed.
  static inline HM_WeaponType m_lastType = HM_WeaponType::NONE;

  // By the name of their type.
  std::map<std::string, Template> m_weaponPrefs;
  Ref<Object> m_currentWeap;
  std::vector<Ref<HM_BaseWeapon>> m_weapons;
};

}  // namespace zorvath
