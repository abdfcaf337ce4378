#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/widget.h"

namespace zorvath {

// Text on a canvas. With a `size` it wraps and shrinks to fit that box; without, it is one unbounded block that is
// aligned on the object's origin. Its other fields are `color` and a TextBlock's.
class Text : public Widget, public TextBlock {
 public:
  void Declare(Fields& fields) override;
  void Paint(Painter& painter) const override;

  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }

 protected:
  Vec2 TextBox() const override { return m_size; }

 private:
  Color m_color;
};

}  // namespace zorvath
