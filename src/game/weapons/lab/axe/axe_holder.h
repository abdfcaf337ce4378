#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class AxeBlade;

// The axe fan's hub. It turns one blade for each of its levels, and never attacks itself: its damage, ammunition and
// delay are those of each blade, and m_rotationSpeed is theirs in degrees a second, counter-clockwise.
class AxeHolder : public BaseWeapon {
 public:
  bool Clockwise() const { return m_rotationSpeed < 0; }
  // For the blades.
  void PlaySoundHitRagdoll() const;
  void BladeDestroy();

  void Declare(Fields& fields) override;
  void InitLevel(int level) override;
  // Reverses the fan; the grid reverses it so.
  void ChangeDirrection();
  void ChangeDirection() override { ChangeDirrection(); }

 private:
  // A blade, and the ring that counts its hits.
  struct Arm {
    Ref<AxeBlade> blade;
    Ref<Object> ring;
    void Declare(Fields& fields);
  };

  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void InitBlades();
  int BladeCount() const;

  std::vector<Arm> m_arms;
  // With the bools "play_mode", "counter_clockwise" and, on the arrow, "clockwise".
  Ref<Animator> m_fanAnimator, m_fanDirectionAnim;
  Ref<Object> m_dirrectionArrow;

  int m_bladesDestroyed = 0;
};

}  // namespace zorvath
