#pragma once

#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_image.h"

namespace zorvath {

struct DrawList;
struct Sketch;

// A corner of a triangle. `uv` runs across the image from its bottom left; beyond 0..1 the image repeats.
struct Vertex {
  Vec2 position{};
  Vec2 uv{};
  Color color{};
};

// A cross-section of a ribbon. The image lies along the ribbon, and `u` says how far.
struct RibbonPoint {
  Vec2 position{};
  float width = 0;
  Color color{};
  float u = 0;
};

// Takes what drawables show, later shapes over earlier ones. A `frame` carries local points into the world.
// Quads that are out of view, clear or without an image are dropped here, so callers need not check.
class Batch {
 public:
  // A drawing that holds copies of all that it needs, so that it can lay its shapes later. A sketch keeps it in memory
  // of its own, and so only ends it.
  class Drawing {
   public:
    struct End {
      void operator()(const Drawing* drawing) const { drawing->~Drawing(); }
    };

    virtual ~Drawing() = default;
    virtual void Draw(Batch& batch) const = 0;
    // For DrawLaterInOrder: what its drawing would have done first, such as drawing a text's new glyphs.
    virtual void Prepare() const {}
  };

  // Lays the shapes into the list at once.
  explicit Batch(DrawList& list);
  // Notes the calls in the sketch instead, which lays the same shapes when it is shown.
  explicit Batch(Sketch& sketch);

  // The part of the world that the camera sees.
  const Rect& View() const;
  // Both last until the next drawable, which starts with its own material and clip. A clip is a box in the world.
  // The material is kept by reference, so it must outlive its shapes: a drawable's own does.
  // In line: a look sets both for each of its hundreds of drawables, and most have what the one before had.
  void SetMaterial(const Material& material) {
    if (!material.IsCopyOf(*m_material)) ChangeMaterial(material);
    m_material = &material;
  }
  void SetClip(const std::optional<Rect>& clip) {
    if (m_clip != clip) ChangeClip(clip);
  }
  const std::optional<Rect>& Clip() const { return m_clip; }

  // The image at its own size, with its pivot at the frame's origin.
  void Draw(const SpriteImage& image, const Affine& frame, Color color = {});
  // The image, or a part of it, stretched over a box.
  void Quad(const SpriteImage& image, const Affine& frame, const Rect& box, Color color = {},
            const Rect& part = SpriteImage::WHOLE);
  // The same, but a nine-slice keeps its borders. `scale` is a world unit in the box's units: 100 for canvas pixels.
  void Sliced(const SpriteImage& image, const Affine& frame, const Rect& box, Color color = {}, float scale = 1);
  // Copies of the image fill the box from its bottom left.
  void Tiled(const SpriteImage& image, const Affine& frame, const Rect& box, Color color = {}, float scale = 1);

  // Three indices a triangle; without an image they are plain colour. Throws on an index that names no vertex.
  void Triangles(const SpriteImage& image, const Affine& frame, std::span<const Vertex> vertices,
                 std::span<const int> indices, Color tint = {});
  // A band through points in the world; without an image it is plain colour with smooth edges.
  void Ribbon(const SpriteImage& image, std::span<const RibbonPoint> points, Color tint = {});

  // Whether the calls are noted in a sketch rather than laid.
  bool Notes() const { return m_sketch != nullptr; }
  // While noting: the calls that follow are the next drawable's, which stands there and is drawn so. A noting batch
  // needs one before the first call. In line, in sketch.h: a sketch notes hundreds of drawables.
  inline void NoteDrawable(const DrawOrder& order, const Material& material, const std::optional<Rect>& clip);
  // Draws a T now, or when the sketch is laid: for a drawable that can copy what its drawing needs more cheaply than
  // its calls would be noted. T is made of the arguments and, last, the memory that it may keep its copies in.
  template <class T, class... Arguments>
  void DrawLater(Arguments&&... arguments) {
    if (!m_sketch) return T(std::forward<Arguments>(arguments)..., std::pmr::get_default_resource()).Draw(*this);
    std::pmr::memory_resource& store = Store();
    NoteDrawing(std::pmr::polymorphic_allocator<>(&store).new_object<T>(std::forward<Arguments>(arguments)..., &store));
  }
  // The same, for a drawing whose first use has lasting effects, as a text's new glyphs go into the atlas where the
  // first to ask puts them: its Prepare() is called when the note ends, in the order that a look would have drawn it.
  template <class T, class... Arguments>
  void DrawLaterInOrder(Arguments&&... arguments) {
    if (!m_sketch) return T(std::forward<Arguments>(arguments)..., std::pmr::get_default_resource()).Draw(*this);
    std::pmr::memory_resource& store = Store();
    const T* drawing =
        std::pmr::polymorphic_allocator<>(&store).new_object<T>(std::forward<Arguments>(arguments)..., &store);
    NoteDrawing(drawing);
    PrepareLater(*drawing);
  }
  // While noting, once all is noted: prepares those drawings in the order that a look draws them.
  void PrepareInOrder();

 private:
  friend struct Sketch;

  void ChangeMaterial(const Material& material);
  void ChangeClip(const std::optional<Rect>& clip);
  void KeepMaterial(const Material& material);
  void KeepClip(const std::optional<Rect>& clip);
  // Lays what the sketch noted, as the calls would have.
  void Replay(const Sketch& sketch);
  void NoteQuad(const SpriteImage& image, const Affine& frame, const Rect& box, Color color, const Rect& part);
  template <class Call>
  void Note(Call call);
  inline std::uint32_t Keep(const SpriteImage& image);
  std::pmr::memory_resource& Store();
  void NoteDrawing(const Drawing* drawing);
  void PrepareLater(const Drawing& drawing);

  // A colour as the list keeps it.
  Pixel PixelOf(Color color);
  void BeginRun(const SpriteImage& image, bool repeats);
  void EndRun();

  DrawList* m_list = nullptr;
  Sketch* m_sketch = nullptr;
  const Material* m_material;
  std::optional<Rect> m_clip;
  // While laying: the material or clip changed since the last run began, so the next shape begins one.
  bool m_stateChanged = true;
  // While noting: where the notes of this drawable begin, and the drawings to prepare with the drawables they are
  // drawn by, as places in the sketch's.
  std::size_t m_firstNote = 0;
  std::vector<std::pair<std::size_t, const Drawing*>> m_toPrepare;
  // Most shapes in a row have the colour of the one before.
  struct LastPixel {
    Color color;
    bool additive;
    Pixel pixel;
  };
  std::optional<LastPixel> m_lastPixel;
};

}  // namespace zorvath
