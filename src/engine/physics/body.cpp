/*
 * Keeps a scene object and its Box2D body in step, in both directions. Setters and scene events
 * change plain fields and queue the body with the solver; SyncPlace and then SyncMotion carry
 * those fields into the library. BeginStep hands over the gathered forces, ReadBack copies the
 * simulated motion to the fields and the object, and Interpolate shifts only the picture. The
 * stale flags put off the costly work on mass and joints until a sync, and m_queued keeps a body
 * from being queued twice.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/solver.h"

namespace zorvath {
namespace {

// SetMass and SyncMass both hold the mass to this, since impulses are divided by it.
constexpr float MIN_MASS = 1e-4f;
// Inertia for each kilogram: of a body with no solid shape, and the least that any has.
constexpr float SHAPELESS_INERTIA = 1, MIN_INERTIA = 1e-4f;

b2BodyType ToB2(BodyType type) {
  if (type == BodyType::dynamic) return b2_dynamicBody;
  return type == BodyType::kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

REGISTER_COMPONENT(Body);

// The list replaces the old value, so an empty one frees everything. `[x, rotation]` gives 1 | 4 =
// 5, and `[x, y]` is the same as `position`, 3.
void ReadField(const Node& node, Freeze& value) {
  value = Freeze::none;
  for (const Node& item : node.Items()) {
    const std::optional<Freeze> part = EnumFromName<Freeze>(item.Text());
    if (!part) item.Fail("expected x, y, position, rotation or all");
    value = value | *part;
  }
}

void Body::Declare(Fields& fields) {
  fields.Add("type", m_type);
  fields.Add("mass", m_mass);
  fields.Add("drag", m_drag);
  fields.Add("angularDrag", m_angularDrag);
  fields.Add("gravityScale", m_gravityScale);
  fields.Add("freeze", m_freeze);
  fields.Add("continuous", m_continuous);
  fields.Add("velocity", m_velocity);
  fields.Add("angularVelocity", m_angularVelocity);
}

// Type, mass and freeze all feed SyncMass. Collider::DestroyFixtures calls this too, as the solid
// shapes spread the mass.
void Body::OnFieldsChanged() {
  m_massStale = true;
  Touch();
}

void Body::OnCreate() {
  b2BodyDef definition;
  // It starts disabled, so that the first SyncPlace of a live body sees it arrive.
  definition.enabled = false;
  m_body = Solver::instance().world().CreateBody(&definition);
  object().AddObserver(*this);
  OnMoved();
  RehomeColliders();
}

void Body::OnActivate() {
  Solver::instance().Add(*this);
  Touch();
}

void Body::OnDeactivate() {
  Solver::instance().Forget(*this);
  object().SetDrawCorrection(std::nullopt);
  m_shown.reset();
  // Disabling only the component keeps the velocity; an inactive object loses it.
  if (!object().IsActive()) Stop();
  m_force = {};
  m_torque = 0;
  Touch();
}

void Body::OnDestroy() {
  object().RemoveObserver(*this);
  // This must come before DestroyBody, which frees the fixtures that the colliders still point to.
  RehomeColliders();
  Solver::instance().world().DestroyBody(m_body);
  Solver::instance().NoteFixturesChanged();
  m_body = nullptr;
}

void Body::RehomeColliders() {
  for (Collider* collider : object().GetAllBelow<Collider>()) {
    if (collider->m_host == m_body) collider->Detach();
    collider->Touch();
  }
  // One that has just been moved out from under this body has not been rehomed yet.
  while (b2Fixture* fixture = m_body->GetFixtureList()) ColliderOf(*fixture).Detach();
}

void Body::OnMoved() {
  m_moved = true;
  // During the read-back a driven body is being moved by its own result, which need not be sent
  // again. A resting kinematic one has been carried by its parent, and must be.
  if (!Solver::instance().IsReadingBack() || !IsDriven()) Touch();
}

void Body::Touch() {
  if (m_body && !std::exchange(m_queued, true)) Solver::instance().Queue(*this);
}

void Body::Set(float& field, float value, const char* what) {
  // NaN equals nothing, so it gets past the first test and is refused by the second.
  if (field == value || !IsSound(*this, what, value)) return;
  field = value;
  Touch();
}

void Body::SetType(BodyType type) {
  if (std::exchange(m_type, type) == type) return;
  DropFrozenMotion();
  OnFieldsChanged();
}

void Body::SetMass(float mass) {
  m_massStale |= mass != m_mass;
  // std::max returns its first argument when that is NaN, so a bad mass reaches Set and is
  // reported instead of turning into the minimum.
  Set(m_mass, std::max(mass, MIN_MASS), "mass");
}

void Body::SetDrag(float drag) { Set(m_drag, std::max(drag, 0.f), "drag"); }
void Body::SetAngularDrag(float drag) { Set(m_angularDrag, std::max(drag, 0.f), "angular drag"); }
void Body::SetGravityScale(float scale) { Set(m_gravityScale, scale, "gravity scale"); }

void Body::SetFrozen(Freeze freeze) {
  if (std::exchange(m_freeze, freeze) == freeze) return;
  DropFrozenMotion();
  OnFieldsChanged();
}

void Body::SetVelocity(Vec2 velocity) {
  if (velocity == m_velocity || !IsSound(*this, "velocity", velocity)) return;
  m_velocity = velocity;
  // With x frozen, a velocity of (3, 4) is kept as (0, 4).
  DropFrozenMotion();
  Touch();
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  Set(m_angularVelocity, degreesPerSecond, "angular velocity");
  DropFrozenMotion();
}

void Body::Stop() {
  SetVelocity({});
  SetAngularVelocity(0);
}

void Body::DropFrozenMotion() {
  // A fixed body counts as frozen in every way, whatever m_freeze holds.
  const Freeze frozen = m_type == BodyType::fixed ? Freeze::all : m_freeze;
  if (Includes(frozen, Freeze::x)) m_velocity.x = 0;
  if (Includes(frozen, Freeze::y)) m_velocity.y = 0;
  if (Includes(frozen, Freeze::rotation)) m_angularVelocity = 0;
}

bool Body::AcceptsPush(Vec2 amount, const char* what) const {
  // Soundness is tested first, so a bad value is reported for a body of any type.
  return IsSound(*this, what, amount) && m_type == BodyType::dynamic;
}

void Body::AddForce(Vec2 force) {
  if (AcceptsPush(force, "force") && IsEnabled()) m_force += force;
}

void Body::AddForceAt(Vec2 force, Vec2 worldPoint) {
  if (!AcceptsPush(force, "force")) return;
  AddForce(force);
  // The part of the force that acts across the arm turns the body: an arm of (2, 0) and a force of
  // (0, 3) give a torque of 2 * 3 - 0 * 0 = 6.
  AddTorque(Cross(worldPoint - CentreOfMass(), force));
}

void Body::AddTorque(float torque) {
  if (AcceptsPush({torque, 0}, "torque") && IsEnabled()) m_torque += torque;
}

void Body::AddImpulse(Vec2 impulse) {
  // An impulse of (6, 0) on a mass of 2 moving at (1, 0) gives (4, 0). Unlike a force, it also
  // counts while the body is disabled, because the velocity is kept.
  if (AcceptsPush(impulse, "impulse")) SetVelocity(m_velocity + impulse / m_mass);
}

void Body::AddImpulseAt(Vec2 impulse, Vec2 worldPoint) {
  if (!AcceptsPush(impulse, "impulse")) return;
  AddImpulse(impulse);
  AddAngularImpulse(Cross(worldPoint - CentreOfMass(), impulse));
}

void Body::AddAngularImpulse(float impulse) {
  if (!AcceptsPush({impulse, 0}, "angular impulse") || !m_body) return;
  Solver::instance().Sync();
  // The library gives the inertia about the body's origin, while a free body turns about its
  // centre of mass. With a mass of 2, a centre 3 away and an inertia of 20, 20 - 2 * 9 = 2 is
  // left. With rotation frozen the library holds none, so the minimum below prevents a division by
  // zero.
  const float inertia = m_body->GetInertia() - m_mass * m_body->GetLocalCenter().LengthSquared();
  SetAngularVelocity(m_angularVelocity + Degrees(impulse / std::max(inertia, m_mass * MIN_INERTIA)));
}

Vec2 Body::CentreOfMass() const {
  if (!m_body) return Position();
  Solver::instance().Sync();
  return FromB2(m_body->GetWorldCenter());
}

// A queued body does not count as asleep, since SyncMotion is going to wake it.
bool Body::IsAsleep() const { return m_body && !m_queued && !m_body->IsAwake(); }

void Body::SyncPlace() {
  if (!m_body) return;
  m_body->SetType(ToB2(m_type));
  const Pose pose{Position(), object().Angle()};
  // m_moved is cleared even when the pose turns out to be the same or is refused, so one move is
  // looked at once.
  const bool displaced = std::exchange(m_moved, false) && pose != m_pose && IsSound(*this, "position", pose.position) &&
                         IsSound(*this, "angle", pose.angle);
  if (displaced) {
    // The picture jumps by as much as the body, and stays as far behind it.
    m_poseBeforeStep.position += pose.position - m_pose.position;
    // If the step went from 10 to 12 degrees and the object is now set to 50, this becomes 48,
    // still 2 behind.
    m_poseBeforeStep.angle += pose.angle - m_pose.angle;
    m_pose = pose;
    m_body->SetTransform(ToB2(pose.position), Radians(pose.angle));
    // The joint of a frozen axis is anchored to the ground at the old place, and would pull the
    // body back.
    m_lockStale = true;
  }
  if (std::exchange(m_scale, object().Scale()) != m_scale) ++m_revision;

  const bool arrives = IsLive() && !m_body->IsEnabled();
  m_body->SetEnabled(IsLive());
  // Without this the picture would slide in from the pose held before the body was switched on.
  if (arrives) m_poseBeforeStep = m_pose;
  if ((displaced || arrives) && m_type != BodyType::dynamic) {
    for (b2Fixture* fixture = m_body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      Solver::instance().WakeAround(*fixture);
    }
  }
}

void Body::SyncMotion() {
  m_queued = false;
  if (!m_body) return;
  // Mass goes before the lock: SyncMass can shift the centre of mass, where the joint is anchored,
  // and marks the lock stale for the next line.
  if (std::exchange(m_massStale, false)) SyncMass();
  if (std::exchange(m_lockStale, false)) SyncLock();
  m_body->SetBullet(m_continuous);
  m_body->SetLinearDamping(m_drag);
  m_body->SetAngularDamping(m_angularDrag);
  m_body->SetGravityScale(m_gravityScale);
  m_body->SetLinearVelocity(ToB2(m_velocity));
  m_body->SetAngularVelocity(Radians(m_angularVelocity));
  // Setting a velocity of zero does not wake a body, so a sleeping one would not respond to a new
  // gravity scale, for example.
  m_body->SetAwake(true);
}

// The solid shapes decide how the mass is spread, but not how much there is.
void Body::SyncMass() {
  // This makes the library work out its own mass data, so it has to come before SetMassData.
  m_body->SetFixedRotation(Includes(m_freeze, Freeze::rotation));
  float area = 0, inertia = 0;
  Vec2 moment{};
  for (b2Fixture* fixture = m_body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    // A density of 1 makes the mass equal to the area. The inertia is about the body's origin.
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    moment += FromB2(piece.center) * piece.mass;
    inertia += piece.I;
  }
  const Vec2 centre = area > 0 ? moment / area : Vec2{};
  // SetMassData subtracts the mass times the squared distance of the centre, and what remains must
  // be positive. For a centre of (3, 4) the least is 25 * 1.0001 + 0.0001 = 25.0026 a kilogram,
  // which leaves 0.0026.
  const float leastInertia = LengthSquared(centre) * (1 + MIN_INERTIA) + MIN_INERTIA;
  m_mass = std::max(m_mass, MIN_MASS);
  const b2MassData data{m_mass, ToB2(centre),
                        m_mass * (area > 0 ? std::max(inertia / area, leastInertia) : SHAPELESS_INERTIA)};
  m_body->SetMassData(&data);
  m_lockStale = true;
  ++m_revision;
}

// The library only freezes rotation. An axis is frozen by a joint to the ground, which leaves the rotation free.
void Body::SyncLock() {
  Solver& solver = Solver::instance();
  if (m_lock) solver.world().DestroyJoint(std::exchange(m_lock, nullptr));
  if (m_type != BodyType::dynamic) return;

  const bool x = Includes(m_freeze, Freeze::x), y = Includes(m_freeze, Freeze::y);
  if (x && y) {
    b2RevoluteJointDef pin;
    pin.Initialize(&solver.Ground(), m_body, m_body->GetWorldCenter());
    m_lock = solver.world().CreateJoint(&pin);
  } else if (x || y) {
    b2WheelJointDef rail;
    // A wheel joint leaves its axis free and holds the other direction, so freezing x takes the
    // vertical axis.
    rail.Initialize(&solver.Ground(), m_body, m_body->GetWorldCenter(), x ? b2Vec2(0, 1) : b2Vec2(1, 0));
    m_lock = solver.world().CreateJoint(&rail);
  }
}

void Body::BeginStep() {
  m_poseBeforeStep = m_pose;
  if (m_force != Vec2{}) m_body->ApplyForceToCenter(ToB2(std::exchange(m_force, {})), true);
  if (m_torque != 0) m_body->ApplyTorque(std::exchange(m_torque, 0.f), true);
}

// Whether the simulation, rather than its parent, decides where it is.
bool Body::IsDriven() const {
  if (!IsLive() || m_type == BodyType::fixed) return false;
  return m_type == BodyType::dynamic || m_velocity != Vec2{} || m_angularVelocity != 0;
}

void Body::ReadBack() {
  m_velocity = FromB2(m_body->GetLinearVelocity());
  m_angularVelocity = Degrees(m_body->GetAngularVelocity());
  // Clears what little motion the joint let through on a frozen axis.
  DropFrozenMotion();
  // The velocities are read before this, so a body that has just fallen asleep shows zero. One
  // that sleeps but whose object was moved is still put back in its simulated place.
  if (!m_body->IsAwake() && !m_moved) return;
  object().SetPose(FromB2(m_body->GetPosition()), Degrees(m_body->GetAngle()));
  // The pose is taken from the object, not the library, so that rounding in SetPose does not look
  // like a displacement to SyncPlace.
  m_pose = {Position(), object().Angle()};
  m_moved = false;
}

// Twice a frame; the second time, most bodies have the same poses and fraction as the first.
void Body::Interpolate(float fraction) {
  if (!IsDriven()) {
    m_shown.reset();
    return object().SetDrawCorrection(std::nullopt);
  }
  const Shown now{m_poseBeforeStep, m_pose, fraction};
  if (m_shown == now) return;
  m_shown = now;
  const Affine shown = Affine::From(Lerp(m_poseBeforeStep.position, m_pose.position, fraction),
                                    Lerp(m_poseBeforeStep.angle, m_pose.angle, fraction));
  // The correction leads from the true pose to the shown one. Going from x = 0 to 4 at a fraction
  // of 0.25 shows 1, a shift of -3.
  object().SetDrawCorrection(shown * Affine::From(m_pose.position, m_pose.angle).Inverse());
}

}  // namespace zorvath
