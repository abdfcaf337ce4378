/*
 * Keeps a Box2D joint in step with each joint component. Most setters only store a value and mark
 * the joint stale or let it go; Sync then compares that state with the last build and, where
 * needed, has the kind's own Build make a new library joint. Destroy drops just the library joint
 * and keeps the rest pose, while Release forgets the pose too, so that the next Sync takes hold
 * afresh. Hinge settings and a new target point go straight to a joint that is already built.
 */
#include "engine/physics/joint.h"

#include "engine/physics/body.h"
#include "engine/physics/solver.h"

namespace zorvath {

REGISTER_COMPONENT(HingeJoint);
REGISTER_COMPONENT(FixedJoint);
REGISTER_COMPONENT(DistanceJoint);
REGISTER_COMPONENT(SpringJoint);
REGISTER_COMPONENT(SliderJoint);
REGISTER_COMPONENT(TargetJoint);

// Lives for one Build call. The anchors are in each body's own frame with its scale worked in, and
// the rest angle is in radians.
struct Joint::Frame {
  b2Body *a, *b;
  b2Vec2 anchorA, anchorB;
  float restAngle;
  bool collide;
  // False when it is only built anew.
  bool takingHold;

  // Fills in whichever of these fields the definition has: a hinge has anchors and a reference
  // angle, a distance joint only anchors, a mouse joint neither.
  template <class Definition>
  Definition Define() const {
    Definition definition;
    definition.bodyA = a;
    definition.bodyB = b;
    definition.collideConnected = collide;
    if constexpr (requires { definition.localAnchorA; }) {
      definition.localAnchorA = anchorA;
      definition.localAnchorB = anchorB;
    }
    if constexpr (requires { definition.referenceAngle; }) definition.referenceAngle = restAngle;
    return definition;
  }
  b2Joint* Create(const b2JointDef& definition) const { return b->GetWorld()->CreateJoint(&definition); }
};

void Joint::Declare(Fields& fields) {
  fields.Add("connected", m_connected);
  fields.Add("anchor", m_anchor);
  fields.Add("connectedAnchor", m_connectedAnchor);
  fields.Add("collideConnected", m_collideConnected);
  fields.Add("breakForce", m_breakForce);
}

void Joint::Validate() {
  if (m_connected == &Get<Body>()) Fail("a joint cannot tie a body to itself");
}

void Joint::OnActivate() {
  // Remembers that a body was named even once the reference is empty. Otherwise Sync would take a
  // destroyed partner for the world and pin this body there.
  m_toBody |= static_cast<bool>(m_connected);
  Solver::instance().Add(*this);
}

void Joint::OnDeactivate() {
  Solver::instance().Forget(*this);
  Release();
}

void Joint::Connect(Body* body) {
  if (body && &body->object() == &object()) {
    return ReportError(Format("{}: refused a joint from a body to itself", object().Path()));
  }
  // A new partner needs a new rest pose, so a mere rebuild would not do.
  Release();
  m_connected = body;
  m_toBody = body != nullptr;
}

void Joint::SetAnchor(Vec2 anchor) {
  if (!IsSound(*this, "anchor", anchor)) return;
  m_anchor = anchor;
  // The held anchor was worked out from the old anchor, so the joint must take hold again.
  Release();
}

void Joint::SetConnectedAnchor(std::optional<Vec2> anchor) {
  if (anchor && !IsSound(*this, "anchor", *anchor)) return;
  m_connectedAnchor = anchor;
  Release();
}

void Joint::SetCollideConnected(bool collide) {
  m_collideConnected = collide;
  Rebuild();
}

float Joint::Gap() const {
  if (!m_joint) return 0;
  const Vec2 held = m_connected ? m_connected->object().ToWorld(ConnectedAnchor()) : ConnectedAnchor();
  return Distance(object().ToWorld(m_anchor), held);
}

float Joint::Turn() const {
  if (!m_held) return 0;
  // With a rest angle of 10, this object at 50 and the connected one at 20, the turn is 20.
  return DeltaAngle(m_restAngle, object().Angle() - (m_connected ? m_connected->object().Angle() : 0));
}

void Joint::Wake() {
  if (m_joint) m_joint->GetBodyB()->SetAwake(true);
}

// The order matters: TakeHold sets the rest angle that Unwind corrects, and Unwind may mark the
// joint stale, so both come before the check that skips the build.
void Joint::Sync() {
  if (!m_own) m_own = TryGet<Body>();
  const Body *own = m_own.get(), *other = m_connected.get();
  if (!own || !own->IsLive() || own == other || (m_toBody && !(other && other->IsLive()))) return Release();

  const bool takingHold = !m_held;
  if (takingHold) TakeHold(*own, other);
  Unwind();
  // One number stands for both bodies; when it differs from that of the last build, the joint is
  // rebuilt with its rest pose kept.
  const int revisions = own->m_revision + (other ? other->m_revision : 0);
  if (m_joint && !m_stale && revisions == m_revisions) return;

  Destroy();
  m_revisions = revisions;
  m_stale = false;
  // Library bodies know no scale, so it goes into the anchors. An anchor in the world needs none.
  const Vec2 anchorA = other ? ConnectedAnchor() * other->m_scale : ConnectedAnchor();
  const Vec2 anchorB = m_anchor * own->m_scale;
  // If a value is refused `m_joint` stays null, so a later Sync that gets this far tries again.
  if (!IsSound(*this, "anchor", anchorA + anchorB) || !IsSound(*this, "angle", m_restAngle)) return;
  m_joint = Build({other ? other->m_body : &Solver::instance().Ground(), own->m_body, ToB2(anchorA), ToB2(anchorB),
                   Radians(m_restAngle), m_collideConnected, takingHold});
  m_joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
  // Creating a joint does not wake its bodies, and a sleeping one would not respond to it.
  Wake();
}

void Joint::TakeHold(const Body& own, const Body* other) {
  const Vec2 point = object().ToWorld(m_anchor);
  // Used while no connected anchor is given: the same world point, seen from the other body.
  m_heldAnchor = other ? other->object().ToLocal(point) : point;
  m_restAngle = own.m_pose.angle - (other ? other->m_pose.angle : 0);
  m_held = true;
}

// The library counts whole turns. After an angle is written as 0 rather than 720, it would spin the limb back twice.
void Joint::Unwind() {
  const std::optional<float> heldTurn = HeldTurn();
  if (!heldTurn) return;
  const float angle = m_own->m_pose.angle - (m_connected ? m_connected->m_pose.angle : 0);
  // Taken hold at 720 with a held turn of 0, an angle rewritten as 0 gives -720 / 360 = -2 turns,
  // and the rest angle becomes 0. Less than half a turn off rounds to 0 and is left for the joint
  // to pull back.
  const float wholeTurns = std::round((angle - m_restAngle - *heldTurn) / 360);
  if (wholeTurns == 0) return;
  m_restAngle += wholeTurns * 360;
  Rebuild();
}

void Joint::Release() {
  Destroy();
  m_held = false;
}

void Joint::Destroy() {
  // The pointer is cleared before the call, so destroying twice does nothing.
  if (m_joint) Solver::instance().world().DestroyJoint(std::exchange(m_joint, nullptr));
}

void Joint::BreakIfOverloaded() {
  // Reading the load also clears it, so it counts once. The default limit is infinite and is never
  // exceeded.
  if (!m_joint || Length(std::exchange(m_load, {})) <= m_breakForce) return;
  // Switched off before the listeners hear of it, but removed only after them, as each is handed a
  // reference to it.
  SetEnabled(false);
  // By index: a listener may add components to the object.
  for (std::size_t i = 0; i < object().Components().size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component& listener = *object().Components()[i];
    listener.Guarded([&] { listener.OnJointBreak(*this); });
  }
  Remove();
}

// -- Hinge

void ReadField(const Node& node, HingeJoint::Limits& value) {
  const Vec2 pair = Fields::Read<Vec2>(node);
  if (pair.x > pair.y) node.Fail("the lower limit comes first");
  value = {pair.x, pair.y};
}

void HingeJoint::Declare(Fields& fields) {
  Joint::Declare(fields);
  fields.Add("limits", m_limits);
  fields.Add("motorSpeed", m_motorSpeed);
  fields.Add("motorTorque", m_motorTorque);
}

void HingeJoint::SetLimits(Limits limits) {
  if (!IsSound(*this, "limit", {limits.lower, limits.upper})) return;
  // Limits in the wrong order are swapped here, whereas ReadField refuses them.
  m_limits = {std::min(limits.lower, limits.upper), std::max(limits.lower, limits.upper)};
  // Changes a built joint in place. With none built this does nothing, and Build applies the
  // stored values later.
  Configure(Built());
}

void HingeJoint::UseLimits(bool use) {
  m_useLimits = use;
  Configure(Built());
}

void HingeJoint::SetMotor(float degreesPerSecond, float maxTorque) {
  if (!IsSound(*this, "motor", {degreesPerSecond, maxTorque})) return;
  m_motorSpeed = degreesPerSecond;
  m_motorTorque = maxTorque;
  Configure(Built());
}

std::optional<float> HingeJoint::HeldTurn() const {
  if (!m_limits || !m_useLimits) return std::nullopt;
  // The middle of the range, so limits of 0 and 90 give 45. With no limits in force there is no
  // held turn, and the hinge may wind up whole turns freely.
  return (m_limits->lower + m_limits->upper) / 2;
}

b2Joint* HingeJoint::Build(const Frame& frame) {
  b2Joint* joint = frame.Create(frame.Define<b2RevoluteJointDef>());
  Configure(joint);
  return joint;
}

void HingeJoint::Configure(b2Joint* joint) const {
  if (!joint) return;
  auto& hinge = static_cast<b2RevoluteJoint&>(*joint);
  hinge.EnableLimit(m_limits && m_useLimits);
  // Without limits this sets 0 to 0, which has no effect as the limit is off.
  hinge.SetLimits(Radians(GetLimits().lower), Radians(GetLimits().upper));
  hinge.EnableMotor(m_motorTorque > 0);
  hinge.SetMotorSpeed(Radians(m_motorSpeed));
  hinge.SetMaxMotorTorque(m_motorTorque);
}

// -- Fixed

b2Joint* FixedJoint::Build(const Frame& frame) { return frame.Create(frame.Define<b2WeldJointDef>()); }

// -- Distance and spring

void DistanceJoint::Declare(Fields& fields) {
  Joint::Declare(fields);
  fields.Add("distance", m_distance);
  fields.Add("rope", m_rope);
}

void DistanceJoint::SetDistance(std::optional<float> distance) {
  // An unsound distance leaves the old one. An empty one falls back to the distance measured when
  // the joint took hold.
  if (!distance || IsSound(*this, "distance", *distance)) m_distance = distance;
  Rebuild();
}

b2Joint* DistanceJoint::Build(const Frame& frame) {
  // Measured only on taking hold; measuring at each rebuild would turn any momentary stretch into
  // the new length. It is done even when a distance is given, so that this can be cleared later.
  if (frame.takingHold) {
    m_heldDistance = b2Distance(frame.a->GetWorldPoint(frame.anchorA), frame.b->GetWorldPoint(frame.anchorB));
  }
  auto definition = frame.Define<b2DistanceJointDef>();
  definition.length = definition.maxLength = m_distance.value_or(m_heldDistance);
  // For a distance of 2, a rope allows 0 to 2 and a rod exactly 2.
  definition.minLength = m_rope ? 0 : definition.length;
  return frame.Create(definition);
}

void SpringJoint::Declare(Fields& fields) {
  DistanceJoint::Declare(fields);
  fields.Add("frequency", m_frequency);
  fields.Add("damping", m_damping);
}

b2Joint* SpringJoint::Build(const Frame& frame) {
  auto* spring = static_cast<b2DistanceJoint*>(DistanceJoint::Build(frame));
  float stiffness = 0, damping = 0;
  // Works out stiffness from the masses of the bodies, so the same frequency suits light and heavy
  // ones. A body with zero mass is left out.
  b2LinearStiffness(stiffness, damping, m_frequency, m_damping, frame.a, frame.b);
  // With equal limits the library would hold the length rigidly and ignore the stiffness. Opening
  // them leaves `length` as the spring's rest length, and makes the rope setting irrelevant.
  spring->SetMinLength(0);
  spring->SetMaxLength(b2_maxFloat);
  spring->SetStiffness(stiffness);
  spring->SetDamping(damping);
  return spring;
}

// -- Slider

void SliderJoint::Declare(Fields& fields) {
  Joint::Declare(fields);
  fields.Add("angle", m_angle);
}

void SliderJoint::SetAngle(float degrees) {
  if (IsSound(*this, "angle", degrees)) m_angle = degrees;
  Rebuild();
}

b2Joint* SliderJoint::Build(const Frame& frame) {
  auto definition = frame.Define<b2PrismaticJointDef>();
  const Vec2 mirror{Sign(object().Scale().x), Sign(object().Scale().y)};
  // The library wants the axis in the connected body's frame. The angle is given in this object's
  // space, so it is mirrored by the signs of the scale and then turned by the rest angle: angle 0
  // with a rest angle of 90 degrees slides along the connected body's y axis.
  definition.localAxisA = ToB2(Rotated(Direction(m_angle) * mirror, Degrees(frame.restAngle)));
  return frame.Create(definition);
}

// -- Target

void TargetJoint::Declare(Fields& fields) {
  Joint::Declare(fields);
  fields.Add("maxForce", m_maxForce);
  fields.Add("frequency", m_frequency);
  fields.Add("damping", m_damping);
}

Vec2 TargetJoint::Target() const {
  // A given target wins, then the anchor held since the joint took hold; before that, wherever the
  // anchor lies now.
  return m_target.value_or(IsHolding() ? ConnectedAnchor() : object().ToWorld(Anchor()));
}

void TargetJoint::SetTarget(Vec2 worldPoint) {
  if (!IsSound(*this, "target", worldPoint)) return;
  m_target = worldPoint;
  // Moves the target without a rebuild, so it can be called often. Before the joint is built, the
  // stored point waits for Build.
  if (Built()) static_cast<b2MouseJoint*>(Built())->SetTarget(ToB2(worldPoint));
}

void TargetJoint::SetMaxForce(float force) {
  // A negative force counts as 0.
  if (IsSound(*this, "force", force)) m_maxForce = std::max(force, 0.f);
  Rebuild();
}

b2Joint* TargetJoint::Build(const Frame& frame) {
  auto definition = frame.Define<b2MouseJointDef>();
  // The library takes its first target for the anchor.
  definition.target = frame.b->GetWorldPoint(frame.anchorB);
  definition.maxForce = m_maxForce;
  b2LinearStiffness(definition.stiffness, definition.damping, m_frequency, m_damping, frame.a, frame.b);
  auto* joint = static_cast<b2MouseJoint*>(frame.Create(definition));
  // Set only after creation: in the definition, this point would become the grabbed spot on the
  // body, and nothing would pull.
  joint->SetTarget(ToB2(m_target.value_or(ConnectedAnchor())));
  return joint;
}

}  // namespace zorvath
