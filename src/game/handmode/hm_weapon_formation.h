#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/handmode/hm_weapon_type.h"

namespace zorvath {

class HM_BaseWeapon;
class RagdollPart;

enum class WeaponFormationType { TARGET, CIRCLE, NONE };

struct Formation {
  WeaponFormationType type = WeaponFormationType::NONE;
  // Copies in the wedge's first row, or in the ring.
  int count = 0;
  bool operator==(const Formation&) const = default;
};

// Turns the held weapon into a group of copies: a wedge pointed at the nearest part, or a ring round the dummy.
class HM_WeaponFormation : public Component, public Single<HM_WeaponFormation> {
 public:
  static bool Allows(HM_WeaponType type);

  // The choice outlasts a weapon that allows no formation.
  void Choose(Formation formation);
  Formation chosen() const { return m_chosen; }
  // Forgets the choice, and puts nothing back in the hand.
  void Reset();

  const std::vector<Ref<HM_BaseWeapon>>& objs() const { return m_objs; }
  // Of one shot from every copy.
  int GetPrice() const;
  // The copies fire together or not at all.
  bool HoldsBack(const HM_BaseWeapon& weapon) const;
  // The highest copy with room for the price over it; null without copies.
  HM_BaseWeapon* GetTopWeapon() const;

  void Start() override;
  void Update() override;
  void AfterUpdate() override;

 private:
  void OnWeaponTaken(HM_WeaponType type);
  void DestroyCopies();
  void LayOutWedge(const RagdollPart& target);
  void LayOutRing(const RagdollPart& middle);

  Formation m_chosen;
  std::vector<Ref<HM_BaseWeapon>> m_objs;
  Vec2 m_finger{};
  float m_dstToTarget = 0;
  bool m_volleyAffordable = false;
};

}  // namespace zorvath
