#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class WorldText;

// The price that hangs over a weapon until it is first put down.
class PriceTag : public Component {
 public:
  void Declare(Fields& fields) override;

  void Show(int dollars);
  void Hide();
  // Stands on top of the box, or under it where the room ends.
  void PlaceBy(const Rect& weapon);

 private:
  Ref<WorldText> m_text;
  Ref<Object> m_plate;
  Vec2 m_size{};
};

}  // namespace zorvath
