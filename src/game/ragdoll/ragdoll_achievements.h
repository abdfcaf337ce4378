#pragma once

namespace zorvath {

class Object;
class Ragdoll;
class RagdollPart;

// Tells the achievements what happens to the dummy, so that the damage path itself stays readable.
namespace RagdollAchievements {

void OnFrame(const Ragdoll& ragdoll);
void OnMoved(const Ragdoll& ragdoll, float distance);
// A whole hit, once it has been shared out.
void OnDamageDealt(const Ragdoll& ragdoll, int weaponType);
// One share, before and after its status effect or wound.
void OnPartHit(const RagdollPart& part, float damage, int weaponType, Object* weap);
void OnPartAffected(const RagdollPart& part, float damage, int weaponType);
// Also for the chest while it is kept alive.
void OnOutOfHealth(const RagdollPart& part, int weaponType);
void OnHeadOff(int weaponType);
// Only for live parts.
void OnWallTouched(const RagdollPart& part);

}  // namespace RagdollAchievements
}  // namespace zorvath
