#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class Spider;

// A web that sets its spider on the dummy at the first touch. The spider leaves with its prey and never outlasts the
// play, so each building mode brings a fresh one.
class SpiderWeb : public BaseWeapon {
 public:
  // Null once it has faded away.
  Spider* spider() const { return m_spider.get(); }

  void Declare(Fields& fields) override;
  void OnCreate() override { ReplaceSpider(); }
  void OnTriggerEnter(Collider& other) override;

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override { ReplaceSpider(); }
  void ReplaceSpider();

  Template m_spiderPref;
  Ref<Animator> m_anim;
  Ref<Spider> m_spider;
};

}  // namespace zorvath
