#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Particles;
class RagdollPart;
class Rocket;
struct Passage;

// A homing rocket, or a chicken that takes itself for one. It heads straight for its part and explodes on the first
// that it touches; only one from a launcher does damage. It follows the dummy through a teleport that it is close to.
class RocketBullet : public Component {
 public:
  // Units a second.
  float m_speed = 8;
  // A finishing scene's rocket keeps to its part, dead or not, and pushes what it hits.
  bool m_isInFatality = false;

  void SetRagdollPart(RagdollPart& part);
  void SetMainRocketgun(Rocket& launcher);
  void SetAsChicken();
  // Shows the explosion and destroys the rocket.
  void Boom();
  bool isExploded() const { return m_isExploded; }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void FollowThrough(const Passage& passage);
  // False when there is no live part left.
  bool KeepLiveTarget();
  void SteerAt(Vec2 target);

  Ref<Object> m_rocket, m_chicken;
  Ref<Particles> m_smoke, m_feathers;

  Ref<RagdollPart> m_part;
  Ref<Rocket> m_mainRocketGun;
  // The points that lead into a teleport, the next one last.
  std::vector<Vec2> m_detour;
  // Where it was at the last step, for the distance that it flies.
  std::optional<Vec2> m_prevPos;
  bool m_isExploded = false;
};

}  // namespace zorvath
