#include "engine/physics/collider.h"
#include "game/core/game_mode.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {

// A trigger beyond the walls, which sends a dummy that has been forced out of the room back to its centre.
class RagdollTeleportToCenter : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    // Leaving is the point of the desert, and a lost limb is no reason to move the rest.
    const auto* part = other.TryGet<RagdollPart>();
    if (GameMode::IsDesertMode() || !part || part->isDead() || part->IsBoxPartType()) return;

    Ragdoll& ragdoll = part->GetRagdoll();
    const bool carried = ragdoll.m_isOnRocket || ragdoll.m_isOnStake || ragdoll.m_isInDethRay || ragdoll.m_inTeleport;
    if (!carried) ragdoll.TeleportToCenter();
  }
};

REGISTER_COMPONENT(RagdollTeleportToCenter);

}  // namespace zorvath
