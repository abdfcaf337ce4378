#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

// Shows what is drawn on its object, and under it, only inside a box: a door's leaves in their frame, a blade in its
// slot. The box is in the object's own frame, which may be turned by right angles. Each costs a draw call or two.
// Field: `box`.
class ClipBox : public Component {
 public:
  ClipBox();
  ~ClipBox() override;

  void SetBox(const Rect& box) { m_box = box; }

  // The live boxes where they lie in the world, taken once for a whole look.
  class InWorld {
   public:
    InWorld();
    // In the world: what the live boxes on the object and above it have in common. In line for the many drawables
    // that lie under none.
    std::optional<Rect> ClipOf(const Object& drawn) const {
      if (!(m_mayBeUnder[BitOf(&drawn) / 64] >> BitOf(&drawn) % 64 & 1)) return {};
      return ClipUnder(drawn);
    }

   private:
    // Which of 256 bits stands for an object.
    static std::size_t BitOf(const Object* object) {
      return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) >> 4) * 0x9E37'79B9'7F4A'7C15ULL >> 56);
    }
    std::optional<Rect> ClipUnder(const Object& drawn) const;

    std::vector<std::pair<const Object*, Rect>> m_boxes;
    // Each object on or under a live box, with the box's place in `m_boxes`, in order of both: found by a search
    // rather than by asking each drawable whether it lies under each box.
    std::vector<std::pair<const Object*, std::size_t>> m_under;
    // A bit for each of them, by a hash of its address, so that most drawables, under no box, are told at once.
    std::array<std::uint64_t, 4> m_mayBeUnder{};
  };

  void Declare(Fields& fields) override { fields.Add("box", m_box); }

 private:
  Rect m_box;
};

}  // namespace zorvath
