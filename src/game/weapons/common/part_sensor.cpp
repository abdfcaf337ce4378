/*
 * Filters colliders down to parts of the dummy and passes these on as events. Entering and staying
 * ask for a live part, leaving does not.
 */
#include "game/weapons/common/part_sensor.h"

#include "engine/physics/collider.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {

REGISTER_COMPONENT(PartSensor);

RagdollPart* PartOf(const Collider& collider) {
  RagdollPart* part = collider.object().HasTag("Player") ? collider.TryGet<RagdollPart>() : nullptr;
  // A part without a ragdoll counts as none, so callers may use GetRagdoll on the result.
  return part && part->HasRagdoll() ? part : nullptr;
}

RagdollPart* LivePartOf(const Collider& collider) {
  RagdollPart* part = PartOf(collider);
  return part && !part->isDead() ? part : nullptr;
}

void PartSensor::OnTriggerEnter(Collider& other) {
  if (RagdollPart* part = LivePartOf(other)) entered.Fire(*part);
}

void PartSensor::OnTriggerStay(Collider& other) {
  if (RagdollPart* part = LivePartOf(other)) stayed.Fire(*part);
}

void PartSensor::OnTriggerExit(Collider& other) {
  // A listener that keeps count can so drop a part that died inside. One that was dead on entry
  // brings a left with no entered before it.
  if (RagdollPart* part = PartOf(other)) left.Fire(*part);
}

}  // namespace zorvath
