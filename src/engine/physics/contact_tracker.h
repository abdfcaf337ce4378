#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world_callbacks.h>

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

// Private to this folder, as it shows the library.
namespace zorvath {

class Solver;

// Whether the two shapes overlap, as the library's exact test answers. Where a corner of one's core lies deep inside
// the other's that is sure, and the test is not asked: most triggers hold the parts that they meet, whole or in part.
bool ShapesOverlap(const b2Shape& a, const b2Transform& poseA, const b2Shape& b, const b2Transform& poseB);

// Gathers which colliders touch during a step, and afterwards tells their components what changed since the last.
// It goes by colliders, not fixtures, so a polygon's pieces make one contact and reshaping does not interrupt it.
class ContactTracker : public b2ContactListener {
 public:
  explicit ContactTracker(Solver& solver) : m_solver(solver) {}

  // Before the first substep: the triggers that those between substeps may meet.
  void ListTriggers();
  // Between substeps, so that a projectile cannot skip a thin trigger.
  void FindTriggersOfFastBodies();
  // After the last substep.
  void FindAll();
  void Deliver();

 private:
  enum class Phase { begin, stay, end };
  struct Key {
    std::uint64_t a, b;
    std::uint32_t lifeOfA, lifeOfB;
    bool trigger;
    auto operator<=>(const Key&) const = default;
  };
  // As `a` sees it.
  struct Touch {
    Ref<Collider> a, b;
    Vec2 point{}, normal{}, relativeVelocity{};
  };

  void BeginContact(b2Contact* contact) override { NoteSolid(*contact); }
  void NoteSolid(b2Contact& contact);
  void FindTriggers(b2Fixture& fixture);
  void FindTriggersAmong(b2Fixture& fixture, const std::vector<b2Fixture*>& candidates);
  void ListFixturesOfBodies();
  void NoteIfTriggered(b2Fixture& fixture, b2Fixture& near);
  static Key KeyOf(const Collider& a, const Collider& b, bool trigger);
  void Note(Touch touch, bool trigger);
  static void Tell(Phase phase, bool trigger, const Touch& touch);
  static void Tell(Phase phase, bool trigger, const Contact& contact);

  // A step's pairs, kept in the order of their keys. There are seldom more than a few dozen, so a sorted list finds
  // them faster than a tree, and keeps its room from one step to the next.
  struct Pair {
    Key key;
    Touch touch;
  };
  using Pairs = std::vector<Pair>;
  static const Pair* Find(const Pairs& pairs, const Key& key);

  Solver& m_solver;
  Pairs m_before, m_now;
  // The lists being told, swapped in by Deliver so that their room is kept too.
  Pairs m_told, m_telling;
  // The fixtures of triggers on enabled bodies, and all fixtures on them, in this step.
  std::vector<b2Fixture*> m_triggers, m_fixtures;
  // The fixtures of enabled bodies, after the last substep: the only ones that a trigger without a body can meet.
  std::vector<b2Fixture*> m_fixturesOfBodies;
};

}  // namespace zorvath
