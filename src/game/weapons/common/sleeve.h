#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace zorvath {

class Sprite;

// A spent shell. It tumbles about for its life, and fades over the last half second.
class Sleeve : public Component {
 public:
  float m_lifeTime = 0.5f;

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  Ref<Sprite> m_art;
};

// Throws a gun's shells out of its port, from code or from the animation event `CreateSleeve`.
// All guns of one family share a cap, beyond which the oldest goes: those that name the same `m_family`, or else
// those that throw the same shell.
class SleeveEjector : public Component {
 public:
  static constexpr std::size_t MAX_COUNT_OF_SLEEVES = 50;

  Sleeve& CreateSleeve();
  // Every shell of its kind, whichever gun threw it.
  void ClearSleeves();

  void Declare(Fields& fields) override;

 private:
  // Oldest first.
  std::deque<Ref<Object>>& LiveSleeves() const;

  Template m_sleevePref;
  std::string m_family;
  Ref<Object> m_sleevePoint;
  // In the frame of m_sleevePoint.
  Vec2 m_impulse{0, 1};
};

}  // namespace zorvath
