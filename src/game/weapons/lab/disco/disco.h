#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class DiscoDamageRay;
class DiscoRay;

// The disco ball: music and coloured light, and once upgraded four red rays that cut. It never runs out.
class Disco : public BaseWeapon {
 public:
  void TurnOn();
  // Ignored during the ball's own finishing scene.
  void TurnOff();
  void FurnOffDamageRay();
  // Continues a red ray that points into a teleport out of the other mouth, `exit`.
  DiscoDamageRay& CreatenRayForTeleport(DiscoDamageRay& parent, GridElement& exit);

  void InitLevel(int level) override;
  void RemovedFromGrid() override;
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;

  Template m_discoRayPrefab, m_discoDamageRayPrefab;
  Ref<Object> m_raysHolder, m_damageRaysHolder;
  Ref<Animator> m_anim;
  std::vector<Ref<DiscoRay>> m_rays;
  std::vector<Ref<DiscoDamageRay>> m_damageRays;
};

}  // namespace zorvath
