#pragma once

#include "game/weapons/environment/saw_tracks/movable_by_path.h"

namespace zorvath {

class Animator;
class BloodStages;
class ClipBox;

// A spinning blade that cuts what touches it and flings it on. It stands free in the room's centre, and half sunk in a
// slot anywhere else. Its m_rotationSpeed is in degrees a second, counter-clockwise.
class Saw : public MovableByPath {
 public:
  bool Clockwise() const { return m_rotationSpeed < 0; }
  // Something solid is touching the blade.
  void Touch(Collider& other);

  // Reverses the spin, and turns the art and the arrow with it.
  void ChangeDirrection();
  void ChangeDirection() override { ChangeDirrection(); }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void HideWeapon() override;
  void OnTravelled(float distance) override;

  void FitToPlacement();
  void DoAttack(RagdollPart& part);
  void HoldUpright();

  // Shows the direction while building, and the blur of the spin in play.
  Ref<Animator> m_anim;
  // The arrow's, with the bool "clockwise", for the picture: on the right wall the saw is mirrored.
  Ref<Animator> m_dirrectionArrowAnim;
  // Drawn for a counter-clockwise spin, and mirrored for the other.
  std::vector<Ref<Object>> m_handedArt;
  // What goes with the blade without turning, held upright; the arrow in it, turned over on the ceiling.
  Ref<Object> m_noRotation, m_rotationObj;
  // What is only there in the centre or only on a surface.
  Ref<Object> m_centerArt, m_wallArt;
  // The charges: upright in the centre, turned with the surface on one.
  Ref<Object> m_centerProgressor, m_wallProgressor;
  // The dungeon's stand, which is stained by the share of charges spent.
  Ref<BloodStages> m_baseBlood;
  // Hides what is behind the wall's face.
  Ref<ClipBox> m_mask;
  // The blade's local x on a surface.
  float m_sunkX = 0;
};

}  // namespace zorvath
