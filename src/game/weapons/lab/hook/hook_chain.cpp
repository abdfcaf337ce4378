/*
 * Builds a column of links once, and then switches it between a still, upright chain and a
 * swinging one. While nothing hangs, AfterUpdate shows as many links as reach the ceiling from
 * where the object is now. Hang joins those links to each other and to the weight, and Straighten
 * undoes it.
 */
#include "game/weapons/lab/hook/hook_chain.h"

#include "engine/physics/body.h"
#include "engine/physics/joint.h"

namespace zorvath {
namespace {

void Attach(Joint& joint, Body& to) {
  joint.Connect(&to);
  joint.SetEnabled(true);
}

}  // namespace

REGISTER_COMPONENT(HookChain);

void HookChain::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_links, m_linkLength, m_ceiling, m_linkCount); }

void HookChain::OnCreate() {
  for (int i = 0; i < m_linkCount; ++i) {
    m_arrChain.emplace_back(m_links[m_arrChain.size() % m_links.size()].Instantiate(&object()).Get<Body>());
  }
  Straighten();
}

std::size_t HookChain::TopLink() const {
  // With the ceiling at 4, the object at 1 and links of 0.3, reach is 10, so links 0 to 10 show.
  // The clamp needs m_linkCount to be at least 1.
  const long reach = std::lround((m_ceiling - Position().y) / m_linkLength);
  return static_cast<std::size_t>(std::clamp(reach, 0L, m_linkCount - 1L));
}

void HookChain::HideLinksAboveCeiling() {
  const std::size_t top = TopLink();
  for (std::size_t i = 0; i < m_arrChain.size(); ++i) m_arrChain[i]->object().SetActive(i <= top);
}

void HookChain::AfterUpdate() {
  if (!m_weight) HideLinksAboveCeiling();
}

void HookChain::Hang(Body& weight) {
  HideLinksAboveCeiling();
  const std::size_t top = TopLink();
  // Stops short of the top link, which stays kinematic and so bears the others.
  for (std::size_t i = 0; i < top; ++i) {
    m_arrChain[i]->SetKinematic(false);
    Attach(m_arrChain[i]->Get<HingeJoint>(), *m_arrChain[i + 1]);
  }
  m_weight = weight;
  weight.SetKinematic(false);
  Attach(weight.Get<HingeJoint>(), *m_arrChain.front());
  Attach(weight.Get<DistanceJoint>(), *m_arrChain[top]);
}

void HookChain::Straighten() {
  if (m_weight) {
    for (Joint* joint : m_weight->object().GetAll<Joint>()) joint->SetEnabled(false);
  }
  m_weight = nullptr;

  for (float height = 0; const Ref<Body>& link : m_arrChain) {
    link->Get<HingeJoint>().SetEnabled(false);
    link->Stop();
    link->SetKinematic(true);
    link->object().SetLocalPosition({0, height});
    link->object().SetLocalAngle(0);
    height += m_linkLength;
  }
}

}  // namespace zorvath
