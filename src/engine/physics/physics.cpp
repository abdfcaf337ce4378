#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/solver.h"

namespace zorvath {
namespace {

// Rays that are asked to be endless stop here.
constexpr float MAX_RAY_LENGTH = 1e4f;

bool IsIn(const LayerMask& mask, b2Fixture& fixture) { return mask.Contains(ColliderOf(fixture).object().GetLayer()); }

[[gnu::cold]] void RefuseQuery() { ReportError("refused a physics query that is not finite"); }

// Asked by every ray, so the refusal is kept out of line.
bool IsSoundQuery(Vec2 place, Vec2 extent) {
  if (IsFinite(place) && IsFinite(extent)) return true;
  RefuseQuery();
  return false;
}

template <class Test>
std::vector<Collider*> Overlap(Vec2 centre, float reach, LayerMask mask, Test test) {
  if (!IsSoundQuery(centre, Vec2(reach))) return {};
  Solver::instance().Sync();
  std::vector<Collider*> found;
  Solver::instance().Query({ToB2(centre - reach), ToB2(centre + reach)}, [&](b2Fixture& fixture) {
    if (IsIn(mask, fixture) && test(fixture)) found.push_back(&ColliderOf(fixture));
  });
  std::ranges::sort(found, {}, &Collider::Id);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// Keeps the nearest hit on each collider.
struct RayCollector : b2RayCastCallback {
  RayCollector(std::vector<RayHit>& hits, LayerMask mask, float length) : hits(hits), mask(mask), length(length) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    constexpr float GO_ON = 1;
    if (!IsIn(mask, *fixture)) return GO_ON;
    const RayHit hit{&ColliderOf(*fixture), FromB2(point), FromB2(normal), fraction * length};
    const auto known = std::ranges::find(hits, hit.collider, &RayHit::collider);
    if (known == hits.end()) {
      hits.push_back(hit);
    } else if (hit.distance < known->distance) {
      *known = hit;
    }
    return GO_ON;
  }

  std::vector<RayHit>& hits;
  LayerMask mask;
  float length;
};

// A fixture's bounds hold its shape where its body is; the margin keeps a line that grazes them.
b2AABB BoundsOfLine(const b2Vec2& from, const b2Vec2& to, float margin) {
  return {b2Min(from, to) - b2Vec2(margin, margin), b2Max(from, to) + b2Vec2(margin, margin)};
}

// A body that is switched off is out of the tree.
bool MayMeet(const b2Fixture& fixture, const b2AABB& line) {
  return fixture.GetBody()->IsEnabled() && b2TestOverlap(fixture.GetAABB(0), line);
}

// Meets what the tree of bounds would, with the same answers: the tree only passes over fixtures whose bounds the line
// misses. The collector goes on to the end of the line, whatever it meets. Colliders are made of circles and polygons
// only, whose shapes have one child each.
void CastThrough(std::span<b2Fixture* const> fixtures, RayCollector& collector, const b2Vec2& from, const b2Vec2& to) {
  const b2AABB line = BoundsOfLine(from, to, b2_aabbExtension);
  const b2RayCastInput input{from, to, 1};
  for (b2Fixture* fixture : fixtures) {
    b2RayCastOutput output;
    if (!MayMeet(*fixture, line) || !fixture->RayCast(&output, input, 0)) continue;
    collector.ReportFixture(fixture, (1 - output.fraction) * from + output.fraction * to, output.normal,
                            output.fraction);
  }
}

// At least as long as any line inside the box.
float Span(const Rect& box) { return box.Size().x + box.Size().y; }

// What OverlapPoint finds, when `fixtures` hold every fixture on its mask whose bounds reach the point: the tree would
// offer no other, and the point stands inside the bounds of what holds it, with the tree's margin to spare.
std::vector<Collider*> HoldersAmong(std::span<b2Fixture* const> fixtures, Vec2 point) {
  std::vector<Collider*> found;
  for (b2Fixture* fixture : fixtures) {
    if (fixture->GetBody()->IsEnabled() && fixture->TestPoint(ToB2(point))) found.push_back(&ColliderOf(*fixture));
  }
  return found;
}

// The bounds that CastThrough tests for the line, round the very end that CastRay asks for, when CastRay keeps the
// line's length; none for a line that is too long or not finite.
std::optional<b2AABB> BoundsOfShortLine(Vec2 from, Vec2 to) {
  const float length = Distance(from, to);
  if (!(length <= MAX_RAY_LENGTH && IsFinite(from))) return std::nullopt;
  const Vec2 end = from + Normalized(to - from) * length;
  return BoundsOfLine(ToB2(from), ToB2(end), b2_aabbExtension);
}

// How far that end may stray from the line's own through roundings: a few parts in ten million of the coordinates and
// the length, taken a hundred times over.
float EndSlack(const Rect& box) {
  const float farthest = std::max({std::abs(box.min.x), std::abs(box.min.y), std::abs(box.max.x), std::abs(box.max.y)});
  return 1e-4f * (1 + farthest + Span(box));
}

}  // namespace

Physics::Physics() : m_solver(std::make_unique<Solver>()) {}
Physics::~Physics() = default;

void Physics::SetFineness(Fineness fineness) { Solver::instance().SetFineness(fineness); }

Vec2 Physics::Gravity() { return FromB2(Solver::instance().world().GetGravity()); }

void Physics::SetGravity(Vec2 gravity) {
  if (!IsFinite(gravity)) return ReportError("refused a gravity that is not finite");
  if (gravity == Gravity()) return;
  b2World& world = Solver::instance().world();
  world.SetGravity(ToB2(gravity));
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

bool Physics::LayersCollide(Layer a, Layer b) { return Solver::instance().LayersCollide(a, b); }
void Physics::SetLayersCollide(Layer a, Layer b, bool collide) { Solver::instance().SetLayersCollide(a, b, collide); }
LayerMask Physics::VisibleLayers() { return Solver::instance().VisibleLayers(); }

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  const std::vector<RayHit> hits = RaycastAll(origin, direction, length, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  return CastRay(origin, direction, length, mask, Holders::hit);
}

std::vector<RayHit> Physics::LinecastAll(Vec2 from, Vec2 to, LayerMask mask) {
  return RaycastAll(from, to - from, Distance(from, to), mask);
}

// Most of these are the particles' short flights, which pass no fixture's bounds. Those are told apart before a ray is
// set up, by the bounds that CastThrough would test round the very end that CastRay would ask for.
std::vector<RayHit> Physics::LinecastCrossings(Vec2 from, Vec2 to, LayerMask mask) {
  if (const auto line = BoundsOfShortLine(from, to)) {
    if (const auto* few = Solver::instance().FewFixturesOn(mask)) {
      if (std::ranges::none_of(*few, [&line](const b2Fixture* fixture) { return MayMeet(*fixture, *line); })) return {};
    }
  }
  return CastRay(from, to - from, Distance(from, to), mask, Holders::skipped);
}

std::vector<RayHit> Physics::CastRay(Vec2 origin, Vec2 direction, float length, LayerMask mask, Holders holders,
                                     const Fixtures* among) {
  length = std::clamp(length, 0.f, MAX_RAY_LENGTH);
  if (!IsSoundQuery(origin, direction * length)) return {};
  direction = Normalized(direction);

  std::vector<RayHit> hits;
  if (holders == Holders::hit) {
    for (Collider* holder : OverlapPoint(origin, mask)) hits.push_back({holder, origin, -direction, 0});
  }
  const Vec2 end = origin + direction * length;
  if (Distance(origin, end) > b2_epsilon) {
    RayCollector collector(hits, mask, length);
    if (among) {
      CastThrough(*among, collector, ToB2(origin), ToB2(end));
    } else if (const auto* few = Solver::instance().FewFixturesOn(mask)) {
      CastThrough(*few, collector, ToB2(origin), ToB2(end));
    } else {
      Solver::instance().world().RayCast(&collector, ToB2(origin), ToB2(end));
    }
  }
  // Most lines cross nothing, and then what holds the origin need not be asked for.
  if (holders == Holders::skipped && !hits.empty()) {
    const std::vector<Collider*> held = among ? HoldersAmong(*among, origin) : OverlapPoint(origin, mask);
    std::erase_if(hits, [&held](const RayHit& hit) {
      return hit.distance == 0 || std::ranges::find(held, hit.collider) != held.end();
    });
  }
  std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Id()); });
  return hits;
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point, LayerMask mask) {
  return Overlap(point, 0, mask, [point](b2Fixture& fixture) { return fixture.TestPoint(ToB2(point)); });
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.f);
  const b2Transform place(ToB2(centre), b2Rot(0));
  return Overlap(centre, circle.m_radius, mask, [&](b2Fixture& fixture) {
    return b2TestOverlap(&circle, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform());
  });
}

int Physics::BodyCount() { return Solver::instance().BodyCount(); }

void Physics::Step() { m_solver->Step(); }
void Physics::Interpolate() { m_solver->Interpolate(Time::StepFraction()); }

// A line inside the box meets the bounds of a fixture only where the box, widened by the margin of the line's own
// bounds and the slack of its end, does.
Physics::LineSieve::LineSieve(const Rect& box, LayerMask mask)
    : m_mask(mask), m_few(Solver::instance().FewFixturesOn(mask)) {
  if (Solver::instance().HasChanges()) m_few = nullptr;
  if (!m_few) return;
  m_slack = EndSlack(box);
  const b2AABB bounds = BoundsOfLine(ToB2(box.min - m_slack), ToB2(box.max + m_slack), b2_aabbExtension);
  std::size_t count = 0;
  for (b2Fixture* fixture : *m_few) {
    if (!MayMeet(*fixture, bounds)) continue;
    if (count == KEPT) {
      m_near = *m_few;
      return;
    }
    m_kept[count++] = fixture;
  }
  m_near = Fixtures(m_kept.data(), count);
  m_clear = count == 0 && Span(box) <= MAX_RAY_LENGTH;
}

std::vector<RayHit> Physics::LineSieve::Crossings(Vec2 from, Vec2 to) const {
  if (!m_few) return LinecastCrossings(from, to, m_mask);
  // Most lines are told apart by their own box, widened as the sieve's was, before the end of the ray is worked out.
  const b2AABB rough = BoundsOfLine(ToB2(from), ToB2(to), b2_aabbExtension + m_slack);
  const auto mayMeet = [](const b2AABB& line) {
    return [&line](const b2Fixture* fixture) { return MayMeet(*fixture, line); };
  };
  if (std::ranges::none_of(m_near, mayMeet(rough))) return {};
  if (const auto line = BoundsOfShortLine(from, to)) {
    if (std::ranges::none_of(m_near, mayMeet(*line))) return {};
  }
  return CastRay(from, to - from, Distance(from, to), m_mask, Holders::skipped, &m_near);
}

}  // namespace zorvath
