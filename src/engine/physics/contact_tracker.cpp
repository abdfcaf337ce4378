#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <span>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/solver.h"

namespace zorvath {
namespace {

// Slower than this, a body moves less than a limb's width in a step.
constexpr float FAST_SPEED = 8;
// Up to this many fixtures, going through them costs less than asking the tree.
constexpr std::size_t FEW_FIXTURES = 64;
// In metres, as wide as the tree's own margin round a fixture.
constexpr float BOUNDS_MARGIN = b2_aabbExtension;

// A fixture's bounds hold its shape and skin wherever its body was during the step, so shapes that touch have bounds
// that meet. The tree offers pairs whose widened bounds meet; those apart by more than rounding need no finer test.
bool BoundsApart(const b2Fixture& a, const b2Fixture& b) {
  b2AABB box = a.GetAABB(0);
  box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
  return !b2TestOverlap(box, b.GetAABB(0));
}

// How far inside the other shape's core a corner must lie for the overlap to be sure: far beyond the rounding of the
// library's measure, which then finds the cores overlapping.
constexpr float SURELY_INSIDE = b2_linearSlop;

// The corners of the shape's core: a polygon's own, a circle's centre. Other shapes have none that counts here.
std::span<const b2Vec2> CornersOf(const b2Shape& shape) {
  switch (shape.GetType()) {
    case b2Shape::e_polygon: {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      return {polygon.m_vertices, static_cast<std::size_t>(polygon.m_count)};
    }
    case b2Shape::e_circle: return {&static_cast<const b2CircleShape&>(shape).m_p, 1};
    default: return {};
  }
}

// The point is in the shape's own frame.
bool IsDeepInside(const b2Shape& shape, b2Vec2 point) {
  if (shape.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    const float reach = circle.m_radius - SURELY_INSIDE;
    return reach > 0 && b2DistanceSquared(point, circle.m_p) < reach * reach;
  }
  if (shape.GetType() != b2Shape::e_polygon) return false;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  for (int side = 0; side < polygon.m_count; ++side) {
    if (b2Dot(polygon.m_normals[side], point - polygon.m_vertices[side]) > -SURELY_INSIDE) return false;
  }
  return true;
}

bool HoldsCornerOf(const b2Shape& holder, const b2Transform& holderPose, const b2Shape& shape,
                   const b2Transform& pose) {
  const b2Transform toHolder = b2MulT(holderPose, pose);
  return std::ranges::any_of(CornersOf(shape),
                             [&](b2Vec2 corner) { return IsDeepInside(holder, b2Mul(toHolder, corner)); });
}

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& poseA, const b2Shape& b, const b2Transform& poseB) {
  return HoldsCornerOf(a, poseA, b, poseB) || HoldsCornerOf(b, poseB, a, poseA) ||
         b2TestOverlap(&a, 0, &b, 0, poseA, poseB);
}

void ContactTracker::ListTriggers() {
  m_triggers.clear();
  m_fixtures.clear();
  for (b2Body* body = m_solver.world().GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled()) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (fixture->IsSensor()) m_triggers.push_back(fixture);
      m_fixtures.push_back(fixture);
    }
  }
}

void ContactTracker::FindTriggersOfFastBodies() {
  const bool fewTriggers = m_triggers.size() <= FEW_FIXTURES, fewFixtures = m_fixtures.size() <= FEW_FIXTURES;
  for (b2Body* body = m_solver.world().GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled() || body->GetLinearVelocity().LengthSquared() < FAST_SPEED * FAST_SPEED) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      const bool sensor = fixture->IsSensor();
      if (fewTriggers && !sensor) {
        FindTriggersAmong(*fixture, m_triggers);
      } else if (fewFixtures && sensor) {
        FindTriggersAmong(*fixture, m_fixtures);
      } else {
        FindTriggers(*fixture);
      }
    }
  }
}

void ContactTracker::FindAll() {
  for (b2Contact* contact = m_solver.world().GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) NoteSolid(*contact);
  }
  ListFixturesOfBodies();
  const bool fewOfBodies = m_fixturesOfBodies.size() <= FEW_FIXTURES;
  for (b2Body* body = m_solver.world().GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled()) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (!fixture->IsSensor()) continue;
      if (fewOfBodies && ColliderOf(*fixture).m_ownsHost) {
        FindTriggersAmong(*fixture, m_fixturesOfBodies);
      } else {
        FindTriggers(*fixture);
      }
    }
  }
}

// A collider without a body holds its fixtures on a fixed host of its own, which holds nothing else.
void ContactTracker::ListFixturesOfBodies() {
  m_fixturesOfBodies.clear();
  for (b2Body* body = m_solver.world().GetBodyList(); body; body = body->GetNext()) {
    b2Fixture* first = body->GetFixtureList();
    if (!body->IsEnabled() || !first || ColliderOf(*first).m_ownsHost) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      m_fixturesOfBodies.push_back(fixture);
    }
  }
}

void ContactTracker::NoteSolid(b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  b2Fixture &a = *contact.GetFixtureA(), &b = *contact.GetFixtureB();
  const b2Vec2 point = manifold.points[0];
  const b2Vec2 approach =
      b.GetBody()->GetLinearVelocityFromWorldPoint(point) - a.GetBody()->GetLinearVelocityFromWorldPoint(point);
  Note({ColliderOf(a), ColliderOf(b), FromB2(point), -FromB2(manifold.normal), FromB2(approach)}, false);
}

void ContactTracker::FindTriggers(b2Fixture& fixture) {
  m_solver.Query(fixture.GetAABB(0), [&](b2Fixture& near) { NoteIfTriggered(fixture, near); });
}

// Where the fixtures that the fixture may meet are few, each is tried in turn rather than asking the tree of every
// fixture: a solid fixture meets only triggers, and a trigger without a body only the fixtures of bodies. The tree
// would offer those whose bounds, widened by its margin, meet the fixture's; shapes that overlap have bounds that
// meet, so the margin added here only keeps rounding from losing one.
void ContactTracker::FindTriggersAmong(b2Fixture& fixture, const std::vector<b2Fixture*>& candidates) {
  b2AABB box = fixture.GetAABB(0);
  box.lowerBound -= b2Vec2(BOUNDS_MARGIN, BOUNDS_MARGIN);
  box.upperBound += b2Vec2(BOUNDS_MARGIN, BOUNDS_MARGIN);
  for (b2Fixture* candidate : candidates) {
    if (b2TestOverlap(box, candidate->GetAABB(0))) NoteIfTriggered(fixture, *candidate);
  }
}

void ContactTracker::NoteIfTriggered(b2Fixture& fixture, b2Fixture& near) {
  Collider &own = ColliderOf(fixture), &other = ColliderOf(near);
  if (near.GetBody() == fixture.GetBody() || (own.m_ownsHost && other.m_ownsHost)) return;
  if (!fixture.IsSensor() && !near.IsSensor()) return;
  if (!m_solver.LayersCollide(own.object().GetLayer(), other.object().GetLayer())) return;
  if (BoundsApart(fixture, near)) return;
  // A pair that this step has already found would only be noted again, which changes nothing.
  if (Find(m_now, KeyOf(own, other, true))) return;
  if (ShapesOverlap(*fixture.GetShape(), fixture.GetBody()->GetTransform(), *near.GetShape(),
                    near.GetBody()->GetTransform())) {
    Note({own, other}, true);
  }
}

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b, bool trigger) {
  if (a.Id() > b.Id()) return KeyOf(b, a, trigger);
  return {a.Id(), b.Id(), a.m_life, b.m_life, trigger};
}

// The first note of a pair in a step stands: it has the velocities from before the impact.
void ContactTracker::Note(Touch touch, bool trigger) {
  if (touch.a->Id() > touch.b->Id()) touch = {touch.b, touch.a, touch.point, -touch.normal, -touch.relativeVelocity};
  const Key key = KeyOf(*touch.a, *touch.b, trigger);
  const auto at = std::ranges::lower_bound(m_now, key, {}, &Pair::key);
  if (at == m_now.end() || at->key != key) m_now.insert(at, {key, touch});
}

const ContactTracker::Pair* ContactTracker::Find(const Pairs& pairs, const Key& key) {
  const auto at = std::ranges::lower_bound(pairs, key, {}, &Pair::key);
  return at != pairs.end() && at->key == key ? &*at : nullptr;
}

void ContactTracker::Deliver() {
  std::swap(m_told, m_before);
  std::swap(m_telling, m_now);
  m_before.clear();
  for (const auto& [key, touch] : m_told) {
    if (!Find(m_telling, key) && touch.a && touch.b) Tell(Phase::end, key.trigger, touch);
  }
  for (const auto& [key, touch] : m_telling) {
    // An earlier callback may have switched either off. What has begun still ends, with the next step.
    const bool begun = Find(m_told, key), live = touch.a->IsLive() && touch.b->IsLive();
    if (begun || live) m_before.push_back({key, touch});
    if (live) Tell(begun ? Phase::stay : Phase::begin, key.trigger, touch);
  }
  m_told.clear();
  m_telling.clear();
}

void ContactTracker::Tell(Phase phase, bool trigger, const Touch& touch) {
  Tell(phase, trigger, Contact{*touch.a, *touch.b, touch.point, touch.normal, touch.relativeVelocity});
  Tell(phase, trigger, Contact{*touch.b, *touch.a, touch.point, -touch.normal, -touch.relativeVelocity});
}

void ContactTracker::Tell(Phase phase, bool trigger, const Contact& contact) {
  static constexpr std::array ON_TRIGGER{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                         &Component::OnTriggerExit};
  static constexpr std::array ON_CONTACT{&Component::OnContactBegin, &Component::OnContactStay,
                                         &Component::OnContactEnd};
  const auto tell = [&, index = static_cast<std::size_t>(phase)](Object& object) {
    for (std::size_t i = 0; object.IsActive() && i < object.Components().size(); ++i) {
      Component& listener = *object.Components()[i];
      listener.Guarded(
          [&] { trigger ? (listener.*ON_TRIGGER[index])(contact.other) : (listener.*ON_CONTACT[index])(contact); });
    }
  };
  Object& own = contact.own.object();
  Body* body = contact.own.m_body.get();
  tell(own);
  if (body && &body->object() != &own) tell(body->object());
}

}  // namespace zorvath
