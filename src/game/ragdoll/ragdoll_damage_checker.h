#pragma once

#include <span>

#include "engine/scene/event.h"

// The sandbox's record of which weapons have hurt the dummy in this play. Using every weapon of one category and no
// other, or every weapon of them all, earns that category's finishing scene.
namespace zorvath::RagdollDamageChecker {

enum class DamageType { ALL, COLD, ELEMENTAL, FIREARMS, EXPLOSIVE, OTHER };

// The weapon ids of a category.
std::span<const int> WeaponsOf(DamageType type);
// The id that a weapon is recorded under: variants of one weapon count as one.
int CheckEqualsWeapons(int weaponType);
// Takes the id as it is given.
bool IsColdWeaponType(int weaponType);

// Forgets the play; also when a mode starts.
void ResetRecord();
// Does nothing outside the sandbox.
void RecordDamage(int weaponType);

// For the row of weapon icons: the recorded id of each hit, and the record's reset.
Event<int>& WeaponRecorded();
Event<>& RecordReset();

// The category of the play's first weapon; ALL before that, and once a weapon of another has joined in.
DamageType GetDamageType();
bool isFailOnThisPlay();
bool IsDamageTypeRecorded(DamageType type);
bool IsCurrentDamageTypeRecorded();

// For developers: logs the record of a category; completes a category and kills the dummy.
void PrintByType(DamageType type);
void DealTestDamage(DamageType type);

}  // namespace zorvath::RagdollDamageChecker
