/*
 * Keeps a list of the dummy's colliders inside the trigger, which counts as touched while at least
 * one still exists.
 */
#include "game/desert/contact_with_ragdoll.h"

#include "engine/physics/collider.h"

namespace zorvath {

REGISTER_COMPONENT(ContactWithRagdoll);

bool ContactWithRagdoll::IsTouched() const {
  return std::ranges::any_of(m_partsOnWall, [](const Ref<Collider>& part) { return static_cast<bool>(part); });
}

void ContactWithRagdoll::OnTriggerEnter(Collider& other) {
  // References to destroyed colliders read as null and get no exit call, so they are dropped here.
  std::erase(m_partsOnWall, nullptr);
  if (other.object().HasTag("Player")) m_partsOnWall.emplace_back(other);
}

void ContactWithRagdoll::OnTriggerExit(Collider& other) { std::erase(m_partsOnWall, &other); }

}  // namespace zorvath
