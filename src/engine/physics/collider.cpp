/*
 * Turns the shape fields of a collider into Box2D fixtures, on the library body of the nearest
 * Body at or above it or on a static one of its own. Changes set stale flags and queue the
 * collider; Sync then picks the host, works out the shape's frame in it, and rebuilds or refilters
 * the fixtures only if needed. Each kind supplies convex pieces in its own space, which are cached
 * until the shape changes. Bounds and Contains use those pieces with the object's present matrix,
 * so they do not wait for a sync.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/convex.h"
#include "engine/physics/solver.h"

namespace zorvath {
namespace {

// Anything smaller is no shape to the library.
constexpr float MIN_EDGE = b2_linearSlop, MIN_AREA = MIN_EDGE * MIN_EDGE;

float GreaterScale(const Affine& frame) { return std::max(Length(frame.x), Length(frame.y)); }

bool IsSame(const Affine& a, const Affine& b) {
  // The frame is computed afresh at each sync, and rounding alone must not rebuild the fixtures.
  return Distance(a.x, b.x) + Distance(a.y, b.y) + Distance(a.origin, b.origin) < 1e-5f;
}

// From the object's space to the unscaled space of `host`, at or above it. It is made of the local transforms, so it
// is the same wherever the host is.
Affine FrameIn(const Object& host, const Object& object) {
  // The host's scale is included because a library body has only a position and an angle. The
  // recursion ends only here, so `host` must be the object or one of its ancestors.
  if (&object == &host) return Affine::From({}, 0, host.Scale());
  return FrameIn(host, *object.Parent()) *
         Affine::From(object.LocalPosition(), object.LocalAngle(), object.LocalScale());
}

// Fills the shape by hand, as the library's own way aborts on a sliver. False when too little is left of the piece.
bool MakePolygon(const std::vector<Vec2>& points, const Affine& frame, b2PolygonShape& shape) {
  std::vector<Vec2> outline;
  for (Vec2 point : points) {
    const Vec2 corner = frame.Point(point);
    // Corners closer than this are merged, since an edge of almost no length has no usable normal.
    const auto isNear = [corner](Vec2 kept) { return Distance(kept, corner) < MIN_EDGE; };
    if (std::ranges::none_of(outline, isNear)) outline.push_back(corner);
  }
  const float area = SignedArea(outline);
  // Written as a negation so that an area of NaN is turned away too.
  if (!(std::abs(area) > MIN_AREA)) return false;
  // Mirroring turns the outline clockwise, and the library needs it counter-clockwise.
  if (area < 0) std::ranges::reverse(outline);

  shape.m_count = static_cast<int>(outline.size());
  shape.m_centroid.SetZero();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    shape.m_vertices[i] = ToB2(outline[i]);
    // The normal of edge i, from corner i to the next; the remainder closes the loop at the last
    // corner.
    shape.m_normals[i] = ToB2(-Perpendicular(Normalized(outline[(i + 1) % outline.size()] - outline[i])));
    // The mean of the corners, which lies inside any convex outline. ComputeMass finds the true
    // centre from the vertices.
    shape.m_centroid += ToB2(outline[i] / static_cast<float>(outline.size()));
  }
  return true;
}

bool ConvexContains(const std::vector<Vec2>& outline, Vec2 point) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // The outline must run counter-clockwise. For an edge of (1, 0) and a point at (0.5, -1) from
    // its start, the product is -1, so the point is outside. A point on the edge gives 0 and
    // counts as inside.
    if (Cross(outline[(i + 1) % outline.size()] - outline[i], point - outline[i]) < 0) return false;
  }
  return true;
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

void Collider::Declare(Fields& fields) {
  fields.Add("offset", m_offset);
  fields.Add("trigger", m_trigger);
  fields.Add("friction", m_friction);
  fields.Add("bounciness", m_bounciness);
}

void Collider::SetOffset(Vec2 offset) {
  // The old value is replaced only once the new one has passed, and an equal one causes no
  // rebuild.
  if (IsSound(*this, "offset", offset) && std::exchange(m_offset, offset) != offset) Reshape();
}

void Collider::SetTrigger(bool trigger) {
  if (std::exchange(m_trigger, trigger) != trigger) Reshape();
}

void Collider::SetFriction(float friction) {
  if (IsSound(*this, "friction", friction)) m_friction = std::max(friction, 0.f);
  Reshape();
}

void Collider::SetBounciness(float bounciness) {
  if (IsSound(*this, "bounciness", bounciness)) m_bounciness = bounciness;
  Reshape();
}

// Also returns a body that has not been created in the library yet; Sync waits for it.
Body* Collider::GetBody() const {
  for (const Object* above = &object(); above; above = above->Parent()) {
    // One that has been destroyed stays on its object until the frame ends.
    if (Body* body = above->TryGet<Body>(); body && (body->m_body || !body->IsDoomed())) return body;
  }
  return nullptr;
}

Rect Collider::Bounds() const {
  const Affine frame = object().Matrix() * Affine::From(m_offset, 0);
  std::optional<Rect> bounds;
  for (const Piece& piece : CachedPieces()) {
    const Vec2 reach(piece.radius * GreaterScale(frame));
    for (Vec2 local : piece.points) {
      const Vec2 point = frame.Point(local);
      // Starts from the first point rather than the origin, which may lie outside. A circle of
      // radius 0.5 at (3, 0), scaled by 2, reaches from 2 to 4 across.
      bounds = bounds.value_or(Rect{point, point}).Including(point - reach).Including(point + reach);
    }
  }
  // An empty shape has a box of no size, at its offset.
  return bounds.value_or(Rect{frame.origin, frame.origin});
}

bool Collider::Contains(Vec2 worldPoint) const {
  const Affine frame = object().Matrix() * Affine::From(m_offset, 0);
  return Bounds().Contains(worldPoint) && std::ranges::any_of(CachedPieces(), [&](const Piece& piece) {
           // A polygon is tested in its own space, where mirroring cannot reverse its outline. A
           // circle is tested in the world, because it stays round under an uneven scale.
           if (piece.radius == 0) return ConvexContains(piece.points, frame.Inverse().Point(worldPoint));
           return Distance(frame.Point(piece.points[0]), worldPoint) <= piece.radius * GreaterScale(frame);
         });
}

const std::vector<Collider::Piece>& Collider::CachedPieces() const {
  if (std::exchange(m_piecesStale, false)) m_pieces = Pieces();
  return m_pieces;
}

void Collider::OnCreate() {
  // Touch does nothing until this is set, so a setter called before creation only changes its
  // field.
  m_known = true;
  object().AddObserver(*this);
}

void Collider::OnActivate() {
  ++m_life;
  Touch();
}

void Collider::OnDeactivate() { Detach(); }

void Collider::OnDestroy() {
  m_known = false;
  object().RemoveObserver(*this);
}

void Collider::OnMoved() {
  // A collider that the simulation carries along keeps its place within its body, so there is
  // nothing to sync.
  if (IsLive() && !Solver::instance().IsReadingBack()) Touch();
}

void Collider::OnLayerChanged() {
  Solver::instance().NoteFixturesChanged();
  // A new layer changes only what the fixtures meet, so they can stay.
  m_filterStale = true;
  Touch();
}

void Collider::Reshape() {
  m_piecesStale = m_shapeStale = true;
  Touch();
}

void Collider::Touch() {
  if (m_known && !std::exchange(m_queued, true)) Solver::instance().Queue(*this);
}

void Collider::Sync() {
  m_queued = false;
  if (!IsLive()) return;
  Body* body = GetBody();
  // Its body is not in the library yet. Body::OnCreate queues the colliders below it again.
  if (body && !body->m_body) return;
  if (m_body != body) Detach();

  m_body = body;
  if (body) {
    m_host = body->m_body;
  } else {
    PlaceStaticBody();
  }
  // A static collider is its own host, so its frame holds just scale and offset; moving it shifts
  // the host and keeps the fixtures.
  const Affine frame = FrameIn(body ? body->object() : object(), object()) * Affine::From(m_offset, 0);
  // Either branch brings the filter up to date, since new fixtures start with no old pairs.
  if (m_shapeStale || !IsSame(frame, m_inHost)) {
    m_inHost = frame;
    BuildFixtures();
  } else if (m_filterStale) {
    Refilter();
  }
  m_shapeStale = m_filterStale = false;
}

void Collider::PlaceStaticBody() {
  if (!m_host) {
    const b2BodyDef definition;
    m_host = Solver::instance().world().CreateBody(&definition);
    m_ownsHost = true;
  }
  const b2Vec2 position = ToB2(Position());
  const float angle = Radians(object().Angle());
  // An exact match means that nothing moved, and neighbours are left asleep.
  if (position == m_host->GetPosition() && angle == m_host->GetAngle()) return;
  if (!IsSound(*this, "position", Position()) || !IsSound(*this, "angle", angle)) return;
  m_host->SetTransform(position, angle);
  // Moving a static body does not by itself wake what rests on it.
  for (b2Fixture* fixture : m_fixtures) Solver::instance().WakeAround(*fixture);
}

void Collider::BuildFixtures() {
  DestroyFixtures();
  // The flag is only reached when the shape is empty, so each collider warns at most once.
  if (CachedPieces().empty() && !std::exchange(m_warnedEmpty, true)) {
    Log::Warning("{}: {} is empty, and touches nothing", object().Path(), TypeName());
  }
  // One infinite or NaN part spoils the whole sum, so a single test covers the frame.
  if (!IsSound(*this, "scale", m_inHost.x + m_inHost.y + m_inHost.origin)) return;

  // The density stays at zero, so the library does not derive a mass from the fixtures;
  // Body::SyncMass spreads it.
  b2FixtureDef definition;
  definition.isSensor = m_trigger;
  definition.friction = m_friction;
  definition.restitution = m_bounciness;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  for (const Piece& piece : CachedPieces()) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    circle.m_p = ToB2(m_inHost.Point(piece.points[0]));
    circle.m_radius = piece.radius * GreaterScale(m_inHost);
    // A polygon has radius 0 and goes on to MakePolygon. So does a circle that is too small, and
    // its single point has no area, so it is skipped.
    if (circle.m_radius >= MIN_EDGE) {
      definition.shape = &circle;
    } else if (MakePolygon(piece.points, m_inHost, polygon)) {
      definition.shape = &polygon;
    } else {
      continue;
    }
    // The library copies the shape, so the local circle and polygon may go out of scope.
    m_fixtures.push_back(m_host->CreateFixture(&definition));
    Solver::instance().NoteFixturesChanged();
    Solver::instance().WakeAround(*m_fixtures.back());
  }
}

void Collider::DestroyFixtures() {
  for (b2Fixture* fixture : m_fixtures) m_host->DestroyFixture(fixture);
  if (!m_fixtures.empty()) Solver::instance().NoteFixturesChanged();
  m_fixtures.clear();
  // The body must spread its mass again. BuildFixtures begins by calling this, so added shapes are
  // covered as well.
  if (m_body) m_body->OnFieldsChanged();
}

void Collider::Detach() {
  // The fixtures go first, while their host still exists. The host itself is destroyed only if it
  // is this collider's own; otherwise it belongs to the body.
  DestroyFixtures();
  if (std::exchange(m_ownsHost, false)) {
    Solver::instance().world().DestroyBody(m_host);
    Solver::instance().NoteFixturesChanged();
  }
  m_host = nullptr;
  m_body = nullptr;
  // The next host has no fixtures of this collider, so Sync must build them even if the frame is
  // unchanged.
  m_shapeStale = true;
}

void Collider::Refilter() {
  for (b2Fixture* fixture : m_fixtures) {
    fixture->Refilter();
    // The library looks at a contact again only while one of its bodies is awake.
    Solver::instance().WakeAround(*fixture);
  }
}

void BoxCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  fields.Add("size", m_size);
}

void BoxCollider::SetSize(Vec2 size) {
  if (IsSound(*this, "size", size) && std::exchange(m_size, size) != size) Reshape();
}

std::vector<Collider::Piece> BoxCollider::Pieces() const {
  if (m_size.x <= 0 || m_size.y <= 0) return {};
  const Vec2 half = m_size / 2.f;
  // Counter-clockwise from the lower left: a size of (2, 4) gives (-1, -2), (1, -2), (1, 2), (-1,
  // 2).
  return {Piece{{-half, {half.x, -half.y}, half, {-half.x, half.y}}}};
}

void CircleCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  fields.Add("radius", m_radius);
}

void CircleCollider::SetRadius(float radius) {
  if (IsSound(*this, "radius", radius) && std::exchange(m_radius, radius) != radius) Reshape();
}

std::vector<Collider::Piece> CircleCollider::Pieces() const {
  if (m_radius <= 0) return {};
  // The centre is the origin, as the offset is applied later, through the frame.
  return {Piece{{Vec2{}}, m_radius}};
}

void PolygonCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  fields.Add("points", m_points);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  // One bad point refuses the whole list, and the old outline stays.
  if (!std::ranges::all_of(points, [this](Vec2 point) { return IsSound(*this, "point", point); })) return;
  m_points = std::move(points);
  Reshape();
}

std::vector<Collider::Piece> PolygonCollider::Pieces() const {
  std::vector<Piece> pieces;
  // The limit is the number of vertices that a library polygon has room for; MakePolygon relies on
  // it when it fills the arrays.
  for (std::vector<Vec2>& outline : SplitIntoConvex(m_points, b2_maxPolygonVertices)) {
    pieces.push_back({std::move(outline)});
  }
  return pieces;
}

}  // namespace zorvath
