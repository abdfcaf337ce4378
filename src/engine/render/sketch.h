#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/draw_list.h"

namespace zorvath {

// What a camera saw, as the calls that its drawables made to a batch, laid into a DrawList only when it is shown.
// Noting a call costs a fraction of laying out its shapes, so a look that may never be shown is kept so. It holds what
// its shapes use, images and materials, so it refers to no object either.
struct Sketch {
  static constexpr std::size_t STORE_BLOCK = 4096;

  // The drawable's material and clip, for the calls that follow; `changed` says whether they ask for a run of their
  // own, as the batch found on the way from the last state noted.
  struct State {
    Material material;
    std::optional<Rect> clip;
    bool changed = false;
  };
  // Images are counted in `images`, and the other lists in the pools below.
  struct Quad {
    Affine frame;
    Rect box, part;
    Color color;
    std::uint32_t image = 0;
  };
  // The next of `quads`, which are most of the calls.
  struct Quads {
    std::uint32_t count = 0;
  };
  struct Triangles {
    Affine frame;
    Color tint;
    std::uint32_t image = 0, firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };
  struct Ribbon {
    Color tint;
    std::uint32_t image = 0, firstPoint = 0, pointCount = 0;
  };
  using Later = std::unique_ptr<const Batch::Drawing, Batch::Drawing::End>;
  using Note = std::variant<State, Quads, Triangles, Ribbon, Later>;

  Rect view;
  Color background{0, 0, 0, 1};
  // Where the drawings lie, with what they copied: a few blocks for all. It outlives the notes, which end them, so a
  // sketch moves only into a new one: assigned over another, it would let the old store go before the old notes.
  class Store {
   public:
    Store() = default;
    Store(Store&&) noexcept = default;
    Store& operator=(Store&&) = delete;
    ~Store() = default;

    std::pmr::memory_resource& operator*() const { return *m_resource; }

   private:
    std::unique_ptr<std::pmr::monotonic_buffer_resource> m_resource =
        std::make_unique<std::pmr::monotonic_buffer_resource>(STORE_BLOCK);
  };
  Store store;
  std::vector<Note> notes;
  std::vector<Quad> quads;
  std::vector<SpriteImage> images;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<RibbonPoint> points;

  // The same list as the calls would have laid at once.
  DrawList Lay() const;
};
static_assert(std::is_move_constructible_v<Sketch> && !std::is_move_assignable_v<Sketch>);

}  // namespace zorvath
