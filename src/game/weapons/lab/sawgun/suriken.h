#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class RagdollPart;
class Sawgun;

// A throwing star. It flies through the dummy and cuts the first live part. At a wall it breaks, unless its launcher is
// upgraded: then it sticks there, and cuts whatever touches it until it is worn out.
class Suriken : public Component {
 public:
  enum class State { normal, stick, broken };

  void Init(Sawgun& sawgun);
  State state() const { return m_state; }

  void Declare(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;

 private:
  void Cut(RagdollPart& part);
  bool CheckIgnoreCollision(const Object& wall) const;
  void StickSuriken(const Rect& wall);
  void ChangeState(State state);

  // The cuts that it has left once it is stuck.
  int m_ammo = 1;
  State m_state = State::normal;
  Ref<Sawgun> m_sawgun;
  bool m_damageInFlyDealed = false;
};

}  // namespace zorvath
