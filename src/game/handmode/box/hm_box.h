#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/game.h"

namespace zorvath {

class BlackholeMesh;
class CircleProgressor;
class RagdollPart;

// A target that joins the dummy as a part during play. Broken within one play, it pays once and never comes back;
// otherwise it heals.
class HM_Box : public Component {
 public:
  // Counting from 0.
  static bool WasDestroyed(std::size_t box);
  // The boxes' eyes may follow `target` for as long as it exists.
  static void AddEyeTarget(Object& target);

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  void FollowGameState();
  void JoinDummy();
  // Once after each play.
  void Heal();
  // Returns whether any of them has something left.
  bool ShowRings();
  void CollectDamageNumber();
  void Break();
  // A weapon of the room that clings to the box, such as a mine, is not the box's to destroy: it goes home later.
  void LetGoOfRoomWeapons();
  void KeepApart();

  float m_maxHealth = 500;
  int m_partType = 0, m_money = 0;
  // One for its health, or one for each kind of damage.
  std::vector<Ref<CircleProgressor>> m_rings;
  Template m_moneyPref, m_popFX;

  Ref<RagdollPart> m_part;
  std::vector<Object*> m_originalChilds;
  GameState m_gameState = GameState::build;
  bool m_inDelay = false;
  int m_delay = 0;
  float m_lastHealth = 0, m_uncountedDamage = 0, m_damageDelay = 0;
  // The box it was last found to overlap, until they are apart.
  Ref<HM_Box> m_intersectedBox;
  float m_intersectionTime = 0, m_pushTime = 0;
};

// The swirl that a box comes out of.
class BoxAppearFX : public Component {
 public:
  void Init(Object& box);
  void Declare(Fields& fields) override;

 private:
  Sequence Reveal();
  Sequence Swirl(float from, float to);

  Ref<Object> m_box, m_particles;
  Ref<BlackholeMesh> m_mesh;
};

}  // namespace zorvath
