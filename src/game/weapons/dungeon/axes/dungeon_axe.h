#pragma once

#include <vector>

#include "engine/render/sprite_image.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/weapon_traits.h"

namespace zorvath {

class BloodStages;
class Sprite;

// One axe of the rotor. It cuts the harder the faster it strikes, and with its last unit of ammunition it flies off the
// hub, to cut a few times more and end in a wall.
class m_Axe : public BaseWeapon, public BreakableBlade {
 public:
  // Before each play. The spin is in degrees a second.
  void Init(float damage, int maxAmmo, float attackDelay, float spin);
  bool IsBroken() const override { return m_broken; }
  bool IsStuck() const { return m_connectedToWall; }
  // From the moment a blade reaches a teleport's mouth until the trip, it ignores the walls and what it strikes; so it
  // does for the rest of the trip's step, whose contacts were found at the mouth that it entered.
  bool IsCrossingTeleport() const { return m_inTeleport || m_justThrough; }
  // A blade is at a teleport's mouth.
  void EnterTeleport();

  // For its blades.
  void DealDamage(RagdollPart& part, float speed);
  void ConnectToWall(const Contact& contact);

  // Alone on the hub, it has a counterweight.
  void InitLevel(int level) override;
  void Declare(Fields& fields) override;
  void Start() override;
  void PhysicsStep() override;
  void Update() override;
  void AfterUpdate() override;

  // Turns the mask, which hides what of the blade lies in a wall, toward the nearest of the room's walls.
  void UpdateMask();
  Vec2 dirToClosestWall() const { return m_dirToClosestWall; }

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void Break();
  void SetBroken(bool broken);
  void SetSortingLayer(SortingLayer layer);
  void SetTrailsEmitting(bool emitting);
  void ResetTeleportation();

  Ref<Object> m_weight, m_maskHelper, m_mask;
  Ref<Sprite> m_wallBreak;
  Vec2 m_dirToClosestWall{};
  std::vector<SpriteImage> m_wallBreakSprites;

  bool m_broken = false, m_connectedToWall = false;
  // Between a mouth and the trip.
  bool m_inTeleport = false, m_justThrough = false;
  // The mouth it was sent out of, until it next touches a mouth.
  Ref<Object> m_targetTeleport;
};

// One of an axe's two edges, each with a stain of its own.
class mAxeBlade : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<m_Axe> m_axe;
  Ref<BloodStages> m_blood;
};

}  // namespace zorvath
