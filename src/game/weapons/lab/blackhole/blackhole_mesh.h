#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// The lens that bends the picture round a black hole. Its template is weapons/lab/blackhole/lens.
class BlackholeMesh : public Component {
 public:
  // 0 hides it, 0.007 is a shimmer and 0.05 a whirlpool.
  void SetDisplacement(float displacement);

  // An animation may drive m_publicDis, with m_usePublicDis set.
  void Declare(Fields& fields) override;
  void AfterUpdate() override;

 private:
  float m_publicDis = 0.05f;
  bool m_usePublicDis = false;
};

}  // namespace zorvath
