#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

class b2Body;
class b2Joint;

namespace zorvath {

enum class BodyType { dynamic, kinematic, fixed };

// What a body may not do. Content writes a list: `freeze: [x, rotation]`.
enum class Freeze { none = 0, x = 1, y = 2, position = 3, rotation = 4, all = 7 };
constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze{static_cast<int>(a) | static_cast<int>(b)}; }
constexpr bool Includes(Freeze set, Freeze part) { return (set | part) == set; }
void ReadField(const Node& node, Freeze& value);

// Lets the simulation move an object. Its shape is every collider on the object and under it, down to the next body.
//
//   Body: {type: dynamic, mass: 1, drag: 0, angularDrag: 0.05, gravityScale: 1, freeze: [], continuous: false,
//          velocity: [0, 0], angularVelocity: 0}
//
// Writing the transform moves the body. A disabled body is out of the simulation, with its colliders and joints, and
// keeps its velocity; deactivating the object stops it. A kinematic body at rest rides along with its parent.
// A value that is not finite is reported and refused.
class Body : public Component, private ObjectObserver {
 public:
  BodyType Type() const { return m_type; }
  void SetType(BodyType type);
  bool IsKinematic() const { return m_type == BodyType::kinematic; }
  void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::kinematic : BodyType::dynamic); }

  float Mass() const { return m_mass; }
  float Drag() const { return m_drag; }
  float AngularDrag() const { return m_angularDrag; }
  float GravityScale() const { return m_gravityScale; }
  Freeze Frozen() const { return m_freeze; }
  void SetMass(float mass);
  void SetDrag(float drag);
  void SetAngularDrag(float drag);
  void SetGravityScale(float scale);
  void SetFrozen(Freeze freeze);

  // Units, and degrees, a second.
  Vec2 Velocity() const { return m_velocity; }
  float AngularVelocity() const { return m_angularVelocity; }
  void SetVelocity(Vec2 velocity);
  void SetAngularVelocity(float degreesPerSecond);
  // Both velocities to zero.
  void Stop();

  // These move only a dynamic body. A force or a torque acts through the whole of the next physics step.
  void AddForce(Vec2 force);
  void AddForceAt(Vec2 force, Vec2 worldPoint);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);
  void AddImpulseAt(Vec2 impulse, Vec2 worldPoint);
  void AddAngularImpulse(float impulse);

  Vec2 CentreOfMass() const;
  bool IsAsleep() const;

  void Declare(Fields& fields) override;
  void OnFieldsChanged() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroy() override;

 private:
  friend class Collider;
  friend class Joint;
  friend class Solver;

  struct Pose {
    Vec2 position{};
    float angle = 0;
    bool operator==(const Pose&) const = default;
  };
  // What the picture's correction was last worked out from.
  struct Shown {
    Pose before, after;
    float fraction;
    bool operator==(const Shown&) const = default;
  };

  void OnMoved() override;
  void Touch();
  void Set(float& field, float value, const char* what);
  bool AcceptsPush(Vec2 amount, const char* what) const;
  void DropFrozenMotion();
  void RehomeColliders();

  void SyncPlace();
  void SyncMotion();
  void SyncMass();
  void SyncLock();
  void BeginStep();
  bool IsDriven() const;
  void ReadBack();
  void Interpolate(float fraction);

  BodyType m_type = BodyType::dynamic;
  Freeze m_freeze = Freeze::none;
  float m_mass = 1, m_drag = 0, m_angularDrag = 0.05f, m_gravityScale = 1;
  // Also sweeps against other dynamic bodies, so that a fast projectile cannot skip through one.
  bool m_continuous = false;
  Vec2 m_velocity{}, m_force{};
  float m_angularVelocity = 0, m_torque = 0;

  b2Body* m_body = nullptr;
  b2Joint* m_lock = nullptr;
  Pose m_pose, m_poseBeforeStep;
  std::optional<Shown> m_shown;
  Vec2 m_scale{1, 1};
  // Rises when the scale or the mass changes, which its joints depend on.
  int m_revision = 0;
  bool m_queued = false, m_moved = false, m_massStale = true, m_lockStale = true;
};

}  // namespace zorvath
