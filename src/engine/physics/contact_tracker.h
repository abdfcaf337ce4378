#pragma once

#include <box2d/b2_world_callbacks.h>

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/component.h"

// Private to this folder, as it shows the library.
namespace zorvath {

class Solver;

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
  void FindTriggersAmongListed(b2Fixture& fixture);
  void NoteIfTriggered(b2Fixture& fixture, b2Fixture& near);
  static Key KeyOf(const Collider& a, const Collider& b, bool trigger);
  void Note(Touch touch, bool trigger);
  static void Tell(Phase phase, bool trigger, const Touch& touch);
  static void Tell(Phase phase, bool trigger, const Contact& contact);

  Solver& m_solver;
  std::map<Key, Touch> m_before, m_now;
  // The fixtures of triggers on enabled bodies, in this step.
  std::vector<b2Fixture*> m_triggers;
};

}  // namespace zorvath
