#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;

// The solid cube that other weapons are mounted on; its mounting zones are the grid's. The lab's scowls while a weapon
// on it aims, and the dungeon's answers a goblin that jumps into it from below with a homing rocket.
class Block : public BaseWeapon {
 public:
  // The lab's block is no wall to a rail rocket or to a black hole's rays. The dungeon's is.
  static bool IsLabBlock(const Object& object);

  // The face calms down a second after the last call.
  void SetEvil();
  // Does nothing once this play's rockets are spent.
  void CreateRocket();

  void Declare(Fields& fields) override;
  void Update() override;
  void PlayMode() override;
  // It stays solid.
  void DisableCollider() override {}
  void InitLevel(int level) override;

 private:
  // The lab's has a face, and the dungeon's a rocket.
  Ref<Animator> m_anim;
  Template m_rocket;
  int m_maxRocketCount = 3;
  Ref<Object> m_plainArt, m_upgradedArt;

  int m_currentRocketCount = 0;
  float m_evilTimeLeft = 0;
};

// A trigger on one side of the dungeon's block.
class BlockGoblinSensor : public Component {
 public:
  // Fires the block's rocket if this is the side that gravity points to.
  void OnJumpingGoblin();

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zorvath
