#pragma once

#include <array>
#include <vector>

#include "engine/audio/clip.h"
#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;

// The dungeon's crossbow. Its attack only starts the animation, which releases a bolt, or two once it is upgraded.
// The bolts deal their damage through it.
class mArbalet : public BaseWeapon {
 public:
  // A bolt has stuck in the part.
  void DeadDamage(RagdollPart& part, Object& bolt);
  // The one that last hurt the dummy, which its finishing scene starts from.
  Object* GetLastBolt() const { return m_lastAttackBolt.get(); }

  void Declare(Fields& fields) override;
  void InitLevel(int level) override;

 private:
  // What it looks like at one level, and where its bolts leave.
  struct Bow {
    Ref<Animator> anim;
    std::vector<Ref<Object>> shotPositions;
    void Declare(Fields& fields);
  };

  void Attack(RagdollPart& part, float distance) override;
  void ResetForBuildingMode() override;
  void CreateBolt();
  void PlayStretchFX();
  const Bow& CurrentBow() const { return m_lvl > 1 ? m_bows.back() : m_bows.front(); }

  Template m_bolt;
  float m_shotForce = 1600;
  Clip m_stretchFX;
  std::array<Bow, 2> m_bows;

  Ref<Object> m_lastAttackBolt;
};

}  // namespace zorvath
