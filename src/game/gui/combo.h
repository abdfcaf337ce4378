#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class Text;

// The banner that cheers a burst of damage beside the dummy, and keeps counting while hits come quickly.
// A second line counts crossbow bolts.
class Combo : public Component, public Single<Combo> {
 public:
  void Declare(Fields& fields) override;
  void Update() override;
  void AfterUpdate() override;

  void UpdateDamage(float damage);
  void AddBolt() { ++m_tally.bolts; }
  // Hides the banner and waits for the next burst.
  void Reset();

 private:
  // All that one combo counts.
  struct Tally {
    float windowDamage = 0;  // frozen once the combo has started
    float windowAge = 0;
    float comboDamage = 0;
    int total = 0;  // 0 until the combo starts
    int bolts = 0;
    int shownTotal = 0, shownBolts = 0;
    float life = 0;
    float closingTime = 0;
    bool visible = false;
    bool closing = false;
  };

  void Show();
  void WriteTexts();
  void PlaceBeside(Vec2 worldPoint);

  Ref<Animator> m_anim;
  Ref<Text> m_text, m_boltText;
  Tally m_tally;
};

}  // namespace zorvath
