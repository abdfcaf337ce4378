#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// Pins another object's joint anchor to a point of this one. Joints alone would lag behind a part that changes size.
class RagdollPartPositionHelper : public Component {
 public:
  // Pins the target where its anchor is now.
  void SetTarget(Object& target);
  void UpdateJointPos();
  bool IsActive() const { return m_active; }
  void SetActive(bool active) { m_active = active; }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  Ref<Object> m_targetTransform;
  bool m_active = false;
  // The same point, in this object's space and in the target's.
  Vec2 m_pin{}, m_targetAnchor{};
};

}  // namespace zorvath
