/*
 * Slows the part that a shot hits and those joined to it, and shows a ray until StopAttaking hides
 * it.
 */
#include "game/weapons/lab/icegun/frostgun.h"

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

constexpr float SLOWDOWN = 5;

// A hinge sits on one of the two parts that it joins, so OnShot asks both ways round to find the
// neighbours on either side. A disabled hinge joins nothing.
bool HangsOn(const RagdollPart& part, const RagdollPart& holder) {
  const auto* joint = part.TryGet<HingeJoint>();
  return joint && joint->IsEnabled() && joint->Connected() == &holder.rigidbody();
}

}  // namespace

REGISTER_COMPONENT(Frostgun);

void Frostgun::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_ray);
}

void Frostgun::OnShot(RagdollPart& part, float /*distance*/) {
  ShowRay(part.GetRagdoll());
  // A part at speed 10 goes down to 2, and its neighbours get 0.4 in the same direction, whatever
  // their own speed was.
  const Vec2 velocity = part.rigidbody().Velocity() / SLOWDOWN;
  part.rigidbody().SetVelocity(velocity);
  for (const Ref<RagdollPart>& other : part.GetRagdoll().allPart()) {
    if (HangsOn(*other, part) || HangsOn(part, *other)) other->rigidbody().SetVelocity(velocity / SLOWDOWN);
  }
}

void Frostgun::ShowRay(const Ragdoll& ragdoll) {
  const float length = Distance(Position(), ragdoll.GetClosestPart(Position()).GetPosition());
  m_ray->SetActive(true);
  m_ray->SetLocalScale({length, m_ray->LocalScale().y});
  m_ray->SetLocalPosition({length / 2, m_ray->LocalPosition().y});
}

void Frostgun::StopAttaking() {
  BaseWeapon::StopAttaking();
  m_ray->SetActive(false);
}

}  // namespace zorvath
