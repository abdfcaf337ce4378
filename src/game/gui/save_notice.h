#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// Tells the player, for a few seconds, that their progress or their room has not reached the disk. It lives through
// every scene, over every other interface.
class SaveNotice : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  Ref<Object> m_banner;
  float m_shownSeconds = 6;

  int m_failuresTold = 0;
  float m_hideAt = 0;
};

}  // namespace zorvath
