#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Image;

// The thin line under the damage bar that shows how many of the mode's achievements are done. It also hands out
// what its milestones earn: the platform's awards, and the closing scene at the end.
class TotalAchievementsProgress : public Component {
 public:
  void Declare(Fields& fields) override;

  // The closing scene plays only with `createCompletedMgs`, so that loading a finished mode does not repeat it.
  void UpdateProgress(bool createCompletedMgs);
  // From 0 to 1.
  float GetPrc() const { return m_share; }
  void Hide() { object().SetActive(false); }

 private:
  Ref<Image> m_bar;
  float m_share = 0;
};

}  // namespace zorvath
