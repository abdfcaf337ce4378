#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class DamageRecord;
class Image;
class NewWeapons;
class Ragdoll;
class Text;
class WeaponUnlockIcon;

// The damage bar: how much of the dummy is gone, against the mode's record. Weapons stand along it and unlock as the
// bar reaches them, and a new record is paid for when the dummy is cleared away.
class HealthGUI : public Component {
 public:
  void Declare(Fields& fields) override;
  void Validate() override;
  // Sets out the weapons of the current mode.
  void StartInit();
  void Update() override;

  // Follows this dummy, whose health is set up, until Stop.
  void Init(Ragdoll& ragdoll);
  // Settles the record and empties the bar.
  void Stop();

  // Takes a stored record, and unlocks everything below it without notes.
  void SetRecordDamage(int val, bool addNewWeaponBlink, bool fromLoadGame);
  int GetRecordDamage() const { return static_cast<int>(m_damageRecord); }
  int GetMaxDamage() const { return static_cast<int>(std::max(m_damageRecord, m_damageVal)); }

  // For a mode in which every weapon is open from the start.
  void HideWeaponsBar();

  // The badge of the next weapon to unlock, while there is one on the bar.
  const Object* NextUnlockBadge() const;

 private:
  float Width() const;
  float ShareOfHealth(float damage) const;
  void SetPrc(float prc, float recordPrc);
  void MoveRecordLine(float share);
  void UpdateRecordPos();
  void SettleRecord();
  void CheckOpenedWeapons(float x, bool addOpenAnimation, bool addNewWeaponBlink);
  void ShowNextIcons();

  Template m_iconTemplate;
  Ref<Object> m_strip, m_damageRecordLine;
  Ref<Image> m_greenBar, m_recordBar;
  Ref<Animator> m_gradient;
  Ref<Text> m_damage;
  Ref<NewWeapons> m_newWeapons;
  Ref<DamageRecord> m_record;

  // Those still locked, from the left.
  std::vector<Ref<WeaponUnlockIcon>> m_locked;
  Ref<Ragdoll> m_ragdoll;
  float m_damageRecord = 0;
  float m_damageVal = 0;
};

}  // namespace zorvath
