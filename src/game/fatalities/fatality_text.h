#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// Brings a scene's word down from above the room, slowing as it arrives.
class FatalityText : public Component {
 public:
  static FatalityText& Create(const Template& word, Vec2 endPoint, Object& parent);

  bool InPlace() const { return Position().y == m_endPos.y; }

  void Update() override;

 private:
  Vec2 m_endPos{};
};

}  // namespace zorvath
