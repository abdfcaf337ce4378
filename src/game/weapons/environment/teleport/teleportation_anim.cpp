/*
 * Keeps a time left and a direction for the portal's animation; passing bodies and flashes add to
 * the time, and Update shows the direction until it runs out.
 */
#include "game/weapons/environment/teleport/teleportation_anim.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace zorvath {
namespace {

constexpr float FLASH_TIME = 0.5f;

}  // namespace

REGISTER_COMPONENT(TeleportationAnim);

void TeleportationAnim::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_animator, m_animTimeOneObj, m_maxAnimTime); }

void TeleportationAnim::Flash(Flow flow) {
  Prolong(flow, FLASH_TIME);
  m_animator->SetTrigger(flow == Flow::in ? "in_t" : "out_t");
}

void TeleportationAnim::Rest() {
  m_currAnimTime = 0;
  m_animator->Restart();
}

void TeleportationAnim::OnTriggerEnter(Collider& other) {
  const Body* body = other.GetBody();
  if (!body || other.IsTrigger()) return;
  // Moving along the portal's own x axis counts as coming out, against it as going in.
  Prolong(Dot(body->Velocity(), object().Matrix().x) > 0 ? Flow::out : Flow::in, m_animTimeOneObj);
}

void TeleportationAnim::Prolong(Flow flow, float seconds) {
  // A change of direction throws away the time gathered for the other one. By default, eight
  // bodies in quick succession would add up to 1.6 s and are held at 1.5.
  if (std::exchange(m_flow, flow) != flow) m_currAnimTime = 0;
  m_currAnimTime = std::min(m_currAnimTime + seconds, m_maxAnimTime);
}

void TeleportationAnim::Update() {
  m_animator->SetBool("in", m_currAnimTime > 0 && m_flow == Flow::in);
  m_animator->SetBool("out", m_currAnimTime > 0 && m_flow == Flow::out);
  m_currAnimTime = MoveTowards(m_currAnimTime, 0, Time::Delta());
}

}  // namespace zorvath
