#pragma once

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

// Private to this folder, as it shows the library.
namespace zorvath {

class Body;

// The library's own search for the time of impact, which the game's stand-in for it passes on to. No world is made
// without it.
using TimeOfImpactSearch = void (*)(b2TOIOutput*, const b2TOIInput*);
extern const TimeOfImpactSearch LIBRARY_TIME_OF_IMPACT;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

// The library aborts on a value that is not finite, or whose square is not. Reports one that must not reach it.
bool IsSound(const Component& asker, const char* what, Vec2 value);
inline bool IsSound(const Component& asker, const char* what, float value) { return IsSound(asker, what, {value, 0}); }

// Keeps the library's world in step with the components. They hold the truth and queue themselves when it changes;
// the changes are carried over before each step and each query, so they may be made in any order, in any callback.
class Solver : public Single<Solver>, private b2ContactFilter, private b2DestructionListener {
 public:
  Solver();

  b2World& world() { return m_world; }
  // What joints to the world, and frozen bodies, hold on to.
  b2Body& Ground() { return *m_ground; }

  void Add(Body& body) { m_bodies.push_back(&body); }
  void Add(Joint& joint) { m_joints.push_back(&joint); }
  void Forget(Body& body) { std::erase(m_bodies, &body); }
  void Forget(Joint& joint) { std::erase(m_joints, &joint); }
  void Queue(Body& body);
  void Queue(Collider& collider);
  int BodyCount() const { return static_cast<int>(m_bodies.size()); }
  void SetFineness(Physics::Fineness fineness) { m_fineness = fineness; }
  // True while the step's results are written to the transforms.
  bool IsReadingBack() const { return m_readingBack; }

  bool LayersCollide(Layer a, Layer b) const { return m_matrix[a.Index()].Contains(b); }
  void SetLayersCollide(Layer a, Layer b, bool collide);
  LayerMask VisibleLayers() const { return m_visibleLayers; }

  void Sync();
  // Changes are waiting for the next Sync.
  bool HasChanges() const { return !m_changedBodies.empty() || !m_changedColliders.empty(); }
  void Step();
  void Interpolate(float fraction);
  // A sleeper does not notice by itself that something was put in its way.
  void WakeAround(b2Fixture& fixture);

  // The fixtures on the mask's layers, when they are few enough to be looked at one by one faster than through the
  // tree of bounds; otherwise null. Valid until fixtures come, go or change layer, which their owners note.
  const std::vector<b2Fixture*>* FewFixturesOn(LayerMask mask);
  void NoteFixturesChanged() { ++m_fixturesVersion; }

  // Calls `visit` with each fixture whose bounds may touch the box.
  template <class Visit>
  void Query(const b2AABB& box, Visit visit) {
    struct Callback : b2QueryCallback {
      explicit Callback(Visit& visit) : visit(visit) {}
      bool ReportFixture(b2Fixture* fixture) override {
        visit(*fixture);
        return true;
      }
      Visit& visit;
    } callback(visit);
    m_world.QueryAABB(&callback, box);
  }

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  void LoadMatrix(const Node& table);
  void Solve();
  void ReadBack();

  b2World m_world;
  Physics::Fineness m_fineness = Physics::FINENESS;
  b2Body* m_ground;
  ContactTracker m_contacts{*this};
  std::array<LayerMask, Layer::MAX_COUNT> m_matrix;
  LayerMask m_visibleLayers;
  std::vector<Body*> m_bodies;
  std::vector<Joint*> m_joints;
  std::vector<Ref<Body>> m_changedBodies;
  std::vector<Ref<Collider>> m_changedColliders;
  // Kept from step to step for its room.
  struct Driven {
    int depth, order;
    Body* body;
  };
  std::vector<Driven> m_driven;
  bool m_readingBack = false;

  struct FixturesOnMask {
    LayerMask mask;
    std::uint64_t version = 0;
    bool many = false;
    std::vector<b2Fixture*> fixtures;
  };
  FixturesOnMask& ListFixturesOn(LayerMask mask);
  std::uint64_t m_fixturesVersion = 1;
  std::vector<FixturesOnMask> m_fixturesOnMasks;
};

}  // namespace zorvath
