#include "engine/scene/component.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {

// Leaves a small stain wherever a drop of its object's particles lands.
class BloodParticles : public Component {
 public:
  void OnParticleHit(Object&, Vec2 point) override {
    constexpr float STAIN_SCALE = 0.4f;
    DecalManager::instance().SpawnOnlyBloodDeal(point, static_cast<float>(Random::Effects().Int(1, 359)), STAIN_SCALE);
  }
};

REGISTER_COMPONENT(BloodParticles);

}  // namespace zorvath
