#pragma once

#include "game/ragdoll/ragdoll.h"

namespace zorvath {

class Teleport;
class Teleportable;
struct Passage;

// Carries things from one mouth of the teleport pair to the other: the dummy as a whole, its loose pieces, and whatever
// is Teleportable. The grid keeps the pair itself. Nothing happens at a mouth that has no partner.
class TeleportManager : public Component, public Single<TeleportManager> {
 public:
  // The dummy goes in the next physics step, so parts that touch a mouth together make one trip.
  void NeedTeleportation(Teleport& entry, RagdollPart& touching);
  // Before a finishing scene: sends a dummy that is outside the room through the nearer mouth. True if it does.
  bool FetchRagdoll();
  // These go at once.
  static void TeleportOther(RagdollPart& loosePart, Teleport& entry);
  static void TeleportBullets(Teleportable& traveller, Teleport& entry);

  // A TeleportCube, for trying a pair out.
  const Template& cube() const { return m_cube; }

  // For a moment after each trip, while the dummy is still in the exit's shaft.
  bool IgnoresRagdoll() const { return m_returnSensorDelay > 0; }
  static bool IsOnRocket(const RagdollPart& part);
  // Forgets the trip that is asked for or under way.
  void Reset();

  void Declare(Fields& fields) override;
  void PhysicsStep() override;

 private:
  void Teleportation(Teleport& entry, RagdollPart& touching);
  void MoveRagdoll(Ragdoll& ragdoll, const Teleport& entry, const Passage& passage);

  Template m_cube;
  float m_minTeleportSpeed = 10, m_maxTeleportSpeed = 15;

  // The request.
  Ref<Teleport> m_startTeleport;
  Ref<RagdollPart> m_partOfBodyOnTeleport;
  // The parts that get their exit velocity in the next step.
  RagdollParts m_leaving;
  Vec2 m_speed{};
  float m_returnSensorDelay = 0;
};

}  // namespace zorvath
