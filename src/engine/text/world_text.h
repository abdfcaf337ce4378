#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

namespace zorvath {

// Text in the room, sorted among the sprites. Its font size is in pixels, 100 to a unit. With a `size`, in units, it
// wraps and shrinks to fit that box round its object. Its other fields are a TextBlock's and a drawable's.
class WorldText : public Drawable, public TextBlock {
 public:
  void Declare(Fields& fields) override;
  void Draw(Batch& batch) const override;

 protected:
  Vec2 TextBox() const override { return m_size * PIXELS_PER_UNIT; }

 private:
  Vec2 m_size{0, 0};
};

}  // namespace zorvath
