#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

// On the trigger that lies over the desert's floor: knows whether any part of the dummy is on the ground.
class ContactWithRagdoll : public Component, public Single<ContactWithRagdoll> {
 public:
  bool IsTouched() const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  // Not a count: a dummy that is destroyed on the ground never leaves it.
  std::vector<Ref<Collider>> m_partsOnWall;
};

}  // namespace zorvath
