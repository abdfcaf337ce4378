#include "game/weapons/lab/blackhole/absorb.h"

#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// The impulse on each part at a distance of 1, which falls with the square of the distance, and its limit.
constexpr float PULL = 75, MAX_PULL = 5;

}  // namespace

REGISTER_COMPONENT(Absorb);

void Absorb::OnShot(RagdollPart& part, float /*distance*/) {
  const Ragdoll& ragdoll = part.GetRagdoll();
  const Vec2 toWeapon = Position() - ragdoll.mainBody().GetPosition();
  const Vec2 impulse = Normalized(toWeapon) * std::min(PULL / LengthSquared(toWeapon), MAX_PULL);
  for (const Ref<RagdollPart>& each : ragdoll.aliveParts()) each->SetImpuls(impulse);
}

}  // namespace zorvath
