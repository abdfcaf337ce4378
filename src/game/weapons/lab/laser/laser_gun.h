#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Particles;
class WallSparks;

// A beam along its object's +x that ends at the first part of the dummy, or else at the wall.
class LaserRay : public Component {
 public:
  // Fits the picture and the sparks to what the beam touches now, and returns the part, if it is one.
  RagdollPart* Cast();
  float length() const { return m_length; }

  void Declare(Fields& fields) override;
  void AfterUpdate() override;

 private:
  // One unit long, and stretched.
  Ref<Object> m_img;
  // Motes that run down the beam.
  Ref<Particles> m_trail;
  Ref<Particles> m_particles_player;
  Ref<WallSparks> m_wallSparks;
  float m_length = 0;
};

// A gun that keeps its beam on while the dummy is in reach, and burns whichever part the beam touches.
class LaserGun : public BaseWeapon {
 public:
  void RemovedFromGrid() override { TurnOff(); }
  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void Attack(RagdollPart& part, float distance) override;
  void OnShot(RagdollPart& part, float distance) override;
  void StopAttaking() override;
  void ResetForBuildingMode() override { TurnOff(); }
  void TurnOff();

  Ref<Animator> m_anim;
  Ref<LaserRay> m_ray;
  // The beam has hit since it came on.
  bool m_inAttack = false;
};

}  // namespace zorvath
