#pragma once

#include <limits>
#include <optional>

#include "engine/scene/component.h"

class b2Joint;

namespace zorvath {

class Body;

// Ties the body on its object to another, or to the world when none is named. Every kind has these fields:
//
//   {connected: ../body0, anchor: [0, 0], connectedAnchor: [0, 0], collideConnected: false, breakForce: 50}
//
// A joint takes hold at the next physics step, so it can be added and then set up. The pose of the two bodies at that
// moment is its rest pose, and without a `connectedAnchor` it holds the other body where `anchor` lies then. It takes
// hold afresh after it, or either body, has been off. It lets go quietly when the other body is destroyed.
class Joint : public Component {
 public:
  Body* Connected() const { return m_connected.get(); }
  // Null ties it to the world.
  void Connect(Body* body);
  bool IsHolding() const { return m_joint != nullptr; }

  // In this object's space, and in the connected body's (the world's, without one). They follow the scales.
  Vec2 Anchor() const { return m_anchor; }
  Vec2 ConnectedAnchor() const { return m_connectedAnchor.value_or(m_heldAnchor); }
  void SetAnchor(Vec2 anchor);
  void SetConnectedAnchor(std::optional<Vec2> anchor);
  // How far apart the two anchors are, or 0 while it holds nothing.
  float Gap() const;

  void SetCollideConnected(bool collide);
  // Under a greater force the joint's object hears OnJointBreak, and the joint is removed.
  void SetBreakForce(float force) { m_breakForce = force; }

  void Declare(Fields& fields) override;
  void OnFieldsChanged() override { Rebuild(); }
  void Validate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 protected:
  // What every kind is built from: the connected body is the library's A, and this object's is its B.
  struct Frame;

  virtual b2Joint* Build(const Frame& frame) = 0;
  // The turn from the rest pose that the joint pulls towards, if it does.
  virtual std::optional<float> HeldTurn() const { return std::nullopt; }
  // Builds it anew with the same rest pose.
  void Rebuild() { m_stale = true; }
  // Of this body against the connected one, from the rest pose, in (-180, 180].
  float Turn() const;
  b2Joint* Built() const { return m_joint; }
  void Wake();

 private:
  friend class Solver;

  void Sync();
  void TakeHold(const Body& own, const Body* other);
  void Unwind();
  void Release();
  void Destroy();
  void BreakIfOverloaded();

  Ref<Body> m_connected, m_own;
  Vec2 m_anchor{}, m_heldAnchor{};
  std::optional<Vec2> m_connectedAnchor;
  bool m_collideConnected = false;
  float m_breakForce = std::numeric_limits<float>::infinity();

  b2Joint* m_joint = nullptr;
  float m_restAngle = 0;
  Vec2 m_load{};
  int m_revisions = 0;
  bool m_toBody = false, m_held = false, m_stale = false;
};

// HingeJoint: {limits: [-30, 30], motorSpeed: 90, motorTorque: 1000}. Degrees, counter-clockwise, of this body against
// the connected one. Limits that are given are on, and so is a motor with torque.
class HingeJoint : public Joint {
 public:
  struct Limits {
    float lower = 0, upper = 0;
  };

  float Angle() const { return Turn(); }
  Limits GetLimits() const { return m_limits.value_or(Limits{}); }
  // Also switches them on, unless UseLimits has switched them off.
  void SetLimits(Limits limits);
  void UseLimits(bool use);
  // A torque of 0 switches the motor off.
  void SetMotor(float degreesPerSecond, float maxTorque);

  void Declare(Fields& fields) override;

 private:
  b2Joint* Build(const Frame& frame) override;
  std::optional<float> HeldTurn() const override;
  void Configure(b2Joint* joint) const;

  std::optional<Limits> m_limits;
  bool m_useLimits = true;
  float m_motorSpeed = 0, m_motorTorque = 0;
};

void ReadField(const Node& node, HingeJoint::Limits& value);

// Welds the two bodies together.
class FixedJoint : public Joint {
 private:
  b2Joint* Build(const Frame& frame) override;
  std::optional<float> HeldTurn() const override { return 0; }
};

// DistanceJoint: {distance: 2, rope: false}. Keeps the anchors at a distance, or as a rope within it. Without a
// `distance` it is the one that they have when it takes hold; without a `connectedAnchor`, that is the body's origin.
class DistanceJoint : public Joint {
 public:
  DistanceJoint() { SetConnectedAnchor(Vec2{}); }
  void SetDistance(std::optional<float> distance);
  void Declare(Fields& fields) override;

 protected:
  b2Joint* Build(const Frame& frame) override;

 private:
  std::optional<float> m_distance;
  float m_heldDistance = 0;
  bool m_rope = false;
};

// SpringJoint: {distance: 2, frequency: 1, damping: 0}. A distance that gives: hertz, and 1 for no overshoot.
class SpringJoint : public DistanceJoint {
 public:
  void Declare(Fields& fields) override;

 private:
  b2Joint* Build(const Frame& frame) override;

  float m_frequency = 1, m_damping = 0;
};

// SliderJoint: {angle: 0}. The bodies only slide, along a line at that angle in this object's space.
class SliderJoint : public Joint {
 public:
  void SetAngle(float degrees);
  void Declare(Fields& fields) override;

 private:
  b2Joint* Build(const Frame& frame) override;
  std::optional<float> HeldTurn() const override { return 0; }

  float m_angle = 0;
};

// TargetJoint: {maxForce: 1000, frequency: 5, damping: 1}. Pulls the anchor to a point in the world; until it is given
// one, to where the anchor was when it took hold.
class TargetJoint : public Joint {
 public:
  Vec2 Target() const;
  void SetTarget(Vec2 worldPoint);
  void SetMaxForce(float force);
  void Declare(Fields& fields) override;

 private:
  b2Joint* Build(const Frame& frame) override;

  std::optional<Vec2> m_target;
  float m_maxForce = 1000, m_frequency = 5, m_damping = 1;
};

}  // namespace zorvath
