#pragma once

#include <optional>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;

// Blows up when a live part of the dummy touches it. In the room's centre it is a ball that clings to the part first.
// It is the first weapon that the player meets, so it also drives the building tutorial.
class Mine : public BaseWeapon {
 public:
  // Seconds that must pass between two blasts for a clinging mine's to be shown; 0.2 once there has been one.
  static inline float TIMEOUT_EXPLOSION = 0.1f;

  bool GetInCenter() const { return m_ball->IsSwitchedOn(); }
  // Switches between the ball and the form that lies on a surface.
  void SetInCenter(bool inCenter);

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void PlayMode() override;
  void BuildingMode() override;
  void AddedToGrid() override;
  void Place() override;
  void RemovedFromGrid() override;

 private:
  void Attack(RagdollPart& part, float distance) override;
  Sequence Cling(Ref<RagdollPart> part);
  void ShowExplosion(bool killing);
  void ReportExplosion(const Ragdoll& ragdoll) const;
  float ClingingShare() const;
  void FitToPlacement();

  // The blast's; m_impulse is the direct hit's, and both deal m_damage.
  float m_impul = 0, m_impulseRadius = 3;
  // The share of m_damage that a mine clinging to the dummy deals, since it goes off on the part itself. The last
  // level has its own, so that a minefield that fills the whole room leaves the dummy standing for longer.
  float m_clingingShare = 1;
  std::optional<float> m_lastLevelClingingShare;
  float m_timeToSBoom = 1, m_timeToHide = 2;
  // Holds both forms, and glows when the dummy comes near.
  Ref<Animator> m_art;
  Ref<Object> m_ball, m_plate;

  Ref<Object> m_boom;
  bool m_worked = false, m_stuck = false;
  // The zone that the look was last fitted to.
  std::optional<Placement> m_prevPlacement;
};

}  // namespace zorvath
