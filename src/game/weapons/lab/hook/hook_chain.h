#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Body;

// The chain that runs straight up from its object to the ceiling, wherever that is put. In play it swings.
class HookChain : public Component {
 public:
  // Lets the body swing from the lowest link, by its own hinge. Its distance joint keeps the chain from stretching.
  void Hang(Body& weight);
  // Frees the weight, and straightens the chain.
  void Straighten();

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  // The link that is nearest to the ceiling, from which the rest hang.
  std::size_t TopLink() const;
  void HideLinksAboveCeiling();

  // Taken in turns: one lies flat, and the next is seen from its edge.
  std::vector<Template> m_links;
  float m_linkLength = 0.3f, m_ceiling = 4;
  // Enough to reach the ceiling from the floor.
  int m_linkCount = 0;

  // Lowest first.
  std::vector<Ref<Body>> m_arrChain;
  Ref<Body> m_weight;
};

}  // namespace zorvath
