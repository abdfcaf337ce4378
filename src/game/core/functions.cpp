/*
 * Applies one blast to the ragdoll's parts, the Monstros, the camera and the balloons, with
 * effects that weaken with distance.
 */
#include "game/core/functions.h"

#include "game/grid/placement_grid.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/ragdoll/camera/main_camera.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/monstro/monstro.h"

namespace zorvath::Functions {

void ExplotionDamageAndImpulse(Ragdoll& ragdoll, Vec2 center, float radius, float impulse, float damage, int weaponType,
                               Object* weapon) {
  // This list is a copy: one hit can kill parts further down it.
  for (const Ref<RagdollPart>& part : ragdoll.GetPartsOfRagdoll(true)) {
    if (!part || part->isDead()) continue;
    const Vec2 offset = part->GetPosition() - center;
    // At a distance of 2, damage of 5 becomes 2.5, rounded up to 3, and an impulse of 10 becomes
    // 5. The floor of 1 keeps the division finite at the centre.
    const float distance = std::max(Length(offset), 1.f);
    if (distance > radius) continue;
    part->ResetSpeed();
    part->SetImpuls(Normalized(offset) * impulse / distance);
    ragdoll.DealDamage(part->GetPartType(), std::ceil(damage / distance), weaponType, weapon);
  }
  for (Monstro* monstro : PlacementGrid::instance().WeaponsOf<Monstro>()) {
    const Vec2 offset = monstro->GetPosition() - center;
    // At the very centre there is no direction to kick in and the length is 0. The radius is not
    // tested for Monstros.
    if (offset != Vec2{}) monstro->Kick(Normalized(offset) * impulse / Length(offset));
  }
  MainCamera::instance().Shake(weaponType);
  HM_Balloon::PopBaloons(center, radius);
}

}  // namespace zorvath::Functions
