#pragma once

#include "engine/scene/component.h"

// The triggers in and round a teleport's shaft. They only notice and ask; TeleportManager moves things.
namespace zorvath {

class Ragdoll;

// Deep in the shaft: takes the dummy, or a loose piece of it.
class TeleportSensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// Just behind the portal: takes projectiles and creatures, and hears the dummy coming.
class TeleportBulletSensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// Keeps a dummy in the shaft from being taken for one that has fallen out of the room.
class TeleportRagdollSensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  Task m_teleportOff;
};

// The field round the mouth. It draws the dummy's parts in, or pushes them out of an exit, and gives a dummy that hangs
// in it a hard tug with its joints loose.
class TeleportGravitySensor : public Component {
 public:
  // The impulse on each part in a physics step.
  float Pull() const;
  void Reset();

  void Declare(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void StartSuckIn();
  Sequence SuckIn();
  void EndBoost();

  float m_gravityImpuls = 0.002f;

  // Colliders of any kind in the field.
  int m_bodyInGravitation = 0;
  Task m_suckIn;
  // The dummy, while it is being tugged.
  Ref<Ragdoll> m_boosted;
};

}  // namespace zorvath
