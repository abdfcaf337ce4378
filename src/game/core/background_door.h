#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class RagdollNumber;

// The door in the back wall. It opens on a picture of the next dummy, which its animation swings in on a hook and then
// swaps for the real one.
class BackgroundDoor : public Component {
 public:
  void Open();
  void Close();

  void Declare(Fields& fields) override;

 private:
  // The animation's events.
  void CreateRagdoll();
  void ShowStartGameButton();
  void DisableWeaponCollider();

  Ref<Animator> m_anim;
  Ref<Object> m_figure;
  Ref<RagdollNumber> m_ragdollNumber;
};

}  // namespace zorvath
