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
#include "engine/render/drawable.h"

namespace zorvath {

// What a camera saw, as the calls that its drawables made to a batch, laid into a DrawList only when it is shown.
// Noting a call costs a fraction of laying out its shapes, so a look that may never be shown is kept so. It holds what
// its shapes use, images and materials, so it refers to no object either.
struct Sketch {
  static constexpr std::size_t STORE_BLOCK = 4096;

  // Each drawable, in the order that the live ones stood in, with what it is drawn with and where its notes begin:
  // a sketch is sorted as a look is only when it is laid. The material is one of `materials`, the clip one of `clips`.
  // Most draw only quads, which `quads` counts before any note, as a note of them would.
  struct Drawn {
    DrawOrder order;
    std::uint32_t material = 0, clip = 0, firstNote = 0, firstQuad = 0, quads = 0;
  };
  // A drawable's own change of clip while it draws; a change of material is noted as the material.
  struct Clip {
    std::optional<Rect> box;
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
  using Note = std::variant<Quads, Triangles, Ribbon, Later, Clip, Material>;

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
  std::vector<Drawn> drawn;
  std::vector<Material> materials;
  std::vector<std::optional<Rect>> clips;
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

void Batch::NoteDrawable(const DrawOrder& order, const Material& material, const std::optional<Rect>& clip) {
  Sketch& sketch = *m_sketch;
  // Most drawables have the material and clip of the one before.
  if (sketch.materials.empty() || !sketch.materials.back().IsCopyOf(material)) KeepMaterial(material);
  if (sketch.clips.empty() || sketch.clips.back() != clip) KeepClip(clip);
  m_firstNote = sketch.notes.size();
  sketch.drawn.push_back({order, static_cast<std::uint32_t>(sketch.materials.size() - 1),
                          static_cast<std::uint32_t>(sketch.clips.size() - 1), static_cast<std::uint32_t>(m_firstNote),
                          static_cast<std::uint32_t>(sketch.quads.size())});
  m_material = &material;
  m_clip = clip;
}

}  // namespace zorvath
