#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/single.h"
#include "engine/scene/layers.h"

class b2Fixture;

namespace zorvath {

class Collider;
class Solver;

// Do not keep one beyond the callback that asked for it.
struct RayHit {
  Collider* collider;
  Vec2 point, normal;
  float distance;
};

// The simulation as a whole: gravity, which layers meet, and what lies where. See body.h, collider.h and joint.h.
class Physics : public Single<Physics> {
 public:
  static constexpr Vec2 DEFAULT_GRAVITY{0, -9.8f};
  // How finely a step is solved: the library steps `substeps` times in it, with these iterations in each. Four
  // substeps hold a kicked ragdoll's joints several times tighter than more iterations in one step do, and fewer
  // iterations in each open them further (bench/physics_bench.cpp).
  struct Fineness {
    int substeps, velocityIterations, positionIterations;
  };
  static constexpr Fineness FINENESS{4, 8, 3};

  // Needs the content and the layers' names.
  Physics();
  ~Physics();

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);

  static bool LayersCollide(Layer a, Layer b);
  static void SetLayersCollide(Layer a, Layer b, bool collide);

  // Queries see triggers too, and every move made so far. Without a mask they skip the table's `unseenByRays`.
  static LayerMask VisibleLayers();
  // A collider that holds the origin is hit there, at distance 0. A ray without direction hits only those.
  static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = VisibleLayers());
  // Nearest first, each collider once.
  static std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask mask = VisibleLayers());
  static std::vector<RayHit> LinecastAll(Vec2 from, Vec2 to, LayerMask mask = VisibleLayers());
  // What LinecastAll finds beyond distance 0, less the colliders that hold `from`: what something leaving them meets.
  static std::vector<RayHit> LinecastCrossings(Vec2 from, Vec2 to, LayerMask mask = VisibleLayers());
  // Oldest first.
  static std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask = VisibleLayers());
  static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask mask = VisibleLayers());

  // The live bodies, not counting static colliders.
  static int BodyCount();

  // For measuring what another fineness gives.
  static void SetFineness(Fineness fineness);

  class LineSieve;

  // For the engine: advances by Time::STEP, then tells the components of contacts, triggers and broken joints.
  void Step();
  // For the engine, last in a frame: has each body drawn between its last two steps (Object::DrawMatrix).
  void Interpolate();

 private:
  enum class Holders { hit, skipped };
  using Fixtures = std::span<b2Fixture* const>;
  // Looks at `among` alone when it is given: every fixture on the mask whose bounds reach the ray's line, in the
  // solver's order.
  static std::vector<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, LayerMask mask, Holders holders,
                                     const Fixtures* among = nullptr);

  std::unique_ptr<Solver> m_solver;
};

// Many short lines at once, such as the flights of a cloud of particles in one step: the few fixtures that a line
// inside a box may meet are found once, and each line asks them alone. Valid while nothing is moved, made or destroyed.
class Physics::LineSieve {
 public:
  // `box` holds both ends of each line that will be asked, all of them finite.
  LineSieve(const Rect& box, LayerMask mask);
  LineSieve(const LineSieve&) = delete;
  LineSieve& operator=(const LineSieve&) = delete;

  // No line inside the box crosses anything.
  bool IsClear() const { return m_clear; }
  // What LinecastCrossings(from, to, mask) finds.
  std::vector<RayHit> Crossings(Vec2 from, Vec2 to) const;

 private:
  static constexpr std::size_t KEPT = 8;
  LayerMask m_mask;
  // Null when every line goes to LinecastCrossings: the fixtures are too many to be looked at one by one, or changes
  // wait that the first ray would carry over.
  const std::vector<b2Fixture*>* m_few;
  std::array<b2Fixture*, KEPT> m_kept;
  Fixtures m_near;
  float m_slack = 0;
  bool m_clear = false;
};

}  // namespace zorvath
