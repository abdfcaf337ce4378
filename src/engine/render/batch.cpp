/*
 * Turns drawing calls either into vertices, indices and runs of a list, or into notes in a sketch,
 * depending on which the batch was built over. Draw, Sliced and Tiled come down to quads, while
 * meshes and ribbons append corners of their own. Each laid shape sits between BeginRun, which
 * opens a run if the texture, repeat, material or clip calls for one, and EndRun, which moves the
 * run's ends past the new data. Replay joins the two ways: it sorts a sketch's drawables and makes
 * their noted calls again on a batch that lays.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/error.h"
#include "engine/render/draw_list.h"
#include "engine/render/sketch.h"
#include "engine/render/texture.h"

namespace zorvath {
namespace {

// The plain ribbon is a white band between two clear rows.
constexpr int BAND_ROWS = 8;
// 6 of 8 rows are white, so 0.75. Ribbon divides by this to make the white part, not the whole
// band, as wide as was asked.
constexpr float BAND_SHARE = (BAND_ROWS - 2.f) / BAND_ROWS;
// How much wider a ribbon may grow to keep its width round a corner.
constexpr float MAX_MITRE = 2;

// Rounds half away from zero, as `std::lround` does: in double precision, adding a half to a float of 0 to 255 is
// exact, so the sum truncates to the same byte, at a tenth of the cost. A share that is not a number is 0.
std::uint8_t Byte(float share) {
  const float clamped = share > 0 ? std::min(share, 1.f) : 0.f;
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): exact here, as said above.
  return static_cast<std::uint8_t>(static_cast<double>(clamped * 255) + 0.5);
}

// With premultiplied blending, a colour of no alpha hides nothing and so adds to what is behind it.
Pixel Premultiplied(Color color, bool additive) {
  // For example, (1, 0.5, 0) at alpha 0.5 becomes 128, 64, 0 with alpha 128, or with alpha 0 if
  // additive.
  const float alpha = Clamp01(color.a);
  return {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(additive ? 0 : alpha)};
}

// Shares beyond 0 to 1 land outside the box, which is how repeating images get their coordinates.
Vec2 PointIn(const Rect& box, Vec2 share) { return box.min + box.Size() * share; }

// Made once and shared, so that plain ribbons in a row have the same texture and can join one run.
const SpriteImage& Band() {
  static const SpriteImage band = [] {
    Picture picture(1, BAND_ROWS, {255, 255, 255, 255});
    picture.pixels.front() = picture.pixels.back() = {};
    return SpriteImage(Texture::FromPicture(picture), SpriteImage::WHOLE);
  }();
  return band;
}

// Where a nine-slice is cut along one axis. Borders shrink together when the box is too small for them.
struct Cuts {
  Cuts(float from, float to, float imageLength, float firstBorder, float lastBorder, float scale) {
    const float borders = firstBorder + lastBorder;
    // A box from 0 to 10 with borders of 10 and 10 at scale 1 gets a fit of 0.5, and so cuts at 0,
    // 5, 5 and 10. The sign turns the borders inward when the box runs backwards, and without
    // borders there is nothing to divide by.
    const float fit = borders > 0 ? std::min(scale, std::abs(to - from) / borders) * Sign(to - from) : 0;
    box = {from, from + firstBorder * fit, to - lastBorder * fit, to};
    image = {0, firstBorder / imageLength, 1 - lastBorder / imageLength, 1};
  }

  std::array<float, 4> box, image;
};

// From the middle of the ribbon to its left edge, for a width of 2.
Vec2 SideAt(std::span<const RibbonPoint> points, std::size_t i) {
  const Vec2 in = i > 0 ? Normalized(points[i].position - points[i - 1].position) : Vec2(0);
  const Vec2 out = i + 1 < points.size() ? Normalized(points[i + 1].position - points[i].position) : Vec2(0);
  const Vec2 along = Normalized(in + out);
  // At a corner both dots are equal: a right angle gives 0.71, so the side is 1.41 long and the
  // ribbon keeps its width. At either end the missing direction is zero and the other dot, 1,
  // decides. The last term stops sharp corners from growing past MAX_MITRE.
  return Perpendicular(along) / std::max({Dot(along, in), Dot(along, out), 1 / MAX_MITRE});
}

// Lives as long as the program, so a new batch can point at it until the first SetMaterial, which
// compares against it.
const Material& Normal() {
  static const Material normal;
  return normal;
}

}  // namespace

Batch::Batch(DrawList& list) : m_list(&list), m_material(&Normal()) {}

Batch::Batch(Sketch& sketch) : m_sketch(&sketch), m_material(&Normal()) {}

const Rect& Batch::View() const { return m_sketch ? m_sketch->view : m_list->view; }

// Most drawables have the plain material, which each holds a copy of, and do not come here.
void Batch::ChangeMaterial(const Material& material) {
  if (m_sketch) return Note(material);
  // SetMaterial swaps the pointer after this returns, so m_material is still the one before. The
  // flag is only ever added to here, since an earlier change may still await its first shape.
  m_stateChanged |= !m_material->BatchesWith(material);
}

void Batch::ChangeClip(const std::optional<Rect>& clip) {
  // No return here, unlike for a material: m_clip must be kept while noting too, as SetClip
  // compares with it and Clip() returns it.
  if (m_sketch) Note(Sketch::Clip{clip});
  m_stateChanged = true;
  m_clip = clip;
}

// Keeps a place rather than a pointer, since `drawn` may move as it grows. It needs a drawable to
// have been noted first, or the place would wrap round.
void Batch::PrepareLater(const Drawing& drawing) { m_toPrepare.emplace_back(m_sketch->drawn.size() - 1, &drawing); }

void Batch::PrepareInOrder() {
  // Stable, so that several drawings of one drawable are prepared in the order they were noted.
  std::ranges::stable_sort(m_toPrepare, [this](const auto& a, const auto& b) {
    return m_sketch->drawn[a.first].order < m_sketch->drawn[b.first].order;
  });
  for (const auto& [drawn, drawing] : m_toPrepare) drawing->Prepare();
  m_toPrepare.clear();
}

void Batch::KeepMaterial(const Material& material) { m_sketch->materials.push_back(material); }

void Batch::KeepClip(const std::optional<Rect>& clip) { m_sketch->clips.push_back(clip); }

void Batch::Draw(const SpriteImage& image, const Affine& frame, Color color) {
  // A shortcut that makes the same checks as Quad. An empty image or clear colour falls through to
  // Quad, which drops it.
  if (m_sketch && image && color.a > 0) return NoteQuad(image, frame, image.Bounds(), color, SpriteImage::WHOLE);
  Quad(image, frame, image.Bounds(), color);
}

void Batch::Quad(const SpriteImage& image, const Affine& frame, const Rect& box, Color color, const Rect& part) {
  if (!image || color.a <= 0) return;
  // Noted before the view and clip are tested: Replay calls Quad again, and that call drops what
  // is out of sight.
  if (m_sketch) return NoteQuad(image, frame, box, color, part);
  const std::array corners{frame.Point(box.min), frame.Point({box.max.x, box.min.y}), frame.Point(box.max),
                           frame.Point({box.min.x, box.max.y})};
  // A turned quad is tested by its upright bounds, so one that only comes near the view may still
  // be laid. Returning before BeginRun keeps a dropped quad from opening a run.
  const Rect bounds = Rect{corners[0], corners[0]}.Including(corners[1]).Including(corners[2]).Including(corners[3]);
  if (!bounds.Overlaps(m_list->view) || (m_clip && !bounds.Overlaps(*m_clip))) return;

  BeginRun(image, false);
  // Taken before the corners are appended. With 4 vertices in the list, the triangles are 4, 5, 6
  // and 4, 6, 7.
  const auto first = static_cast<std::uint32_t>(m_list->vertices.size());
  const std::array indices{first, first + 1, first + 2, first, first + 2, first + 3};
  m_list->indices.insert(m_list->indices.end(), indices.begin(), indices.end());
  const Pixel pixel = PixelOf(color);
  const Rect uv{PointIn(image.TexturePart(), part.min), PointIn(image.TexturePart(), part.max)};
  const std::array<DrawList::Vertex, 4> vertices{{{corners[0], uv.min, pixel},
                                                  {corners[1], {uv.max.x, uv.min.y}, pixel},
                                                  {corners[2], uv.max, pixel},
                                                  {corners[3], {uv.min.x, uv.max.y}, pixel}}};
  m_list->vertices.insert(m_list->vertices.end(), vertices.begin(), vertices.end());
  EndRun();
}

void Batch::Sliced(const SpriteImage& image, const Affine& frame, const Rect& box, Color color, float scale) {
  if (!image.IsSliced()) return Quad(image, frame, box, color);
  const SpriteImage::Border& border = image.GetBorder();
  const Cuts x(box.min.x, box.max.x, image.Size().x, border.left, border.right, scale);
  const Cuts y(box.min.y, box.max.y, image.Size().y, border.bottom, border.top, scale);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect piece{{x.box[column], y.box[row]}, {x.box[column + 1], y.box[row + 1]}};
      // A border of 0 leaves a row or column with no extent.
      if (piece.min.x == piece.max.x || piece.min.y == piece.max.y) continue;
      Quad(image, frame, piece, color, {{x.image[column], y.image[row]}, {x.image[column + 1], y.image[row + 1]}});
    }
  }
}

void Batch::Tiled(const SpriteImage& image, const Affine& frame, const Rect& box, Color color, float scale) {
  const Vec2 tile = image.Size() * scale;
  if (tile.x <= 0 || tile.y <= 0) return;
  // The box may be a whole desert, so only the tiles in view are walked.
  const Rect seen = frame.Inverse().Bounds(View());
  // With tiles 2 wide and a view from 5 to 9 in the box, this gives 2.5 and 4.5, so columns 2, 3
  // and 4 are laid. Clamping to the box keeps tiles outside it from being walked.
  const Vec2 first = (box.Clamp(seen.min) - box.min) / tile;
  const Vec2 end = (box.Clamp(seen.max) - box.min) / tile;
  // Turning an infinity or NaN into an int is undefined, and a frame squashed flat can lead to
  // one.
  if (!IsFinite(first) || !IsFinite(end)) return;
  for (int row = static_cast<int>(first.y); static_cast<float>(row) < end.y; ++row) {
    for (int column = static_cast<int>(first.x); static_cast<float>(column) < end.x; ++column) {
      // The last tiles are cut at the box, and their image with them: in a box 5 wide with tiles
      // of 2, the third spans 4 to 5 and shows the first half of the image.
      const Rect piece{box.min + tile * Vec2(column, row), box.Clamp(box.min + tile * Vec2(column + 1, row + 1))};
      Quad(image, frame, piece, color, {{0, 0}, piece.Size() / tile});
    }
  }
}

void Batch::Triangles(const SpriteImage& image, const Affine& frame, std::span<const Vertex> vertices,
                      std::span<const int> indices, Color tint) {
  if (indices.empty() || tint.a <= 0) return;
  const auto isStray = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
  // Checked before noting too, so a bad index throws in the call that passed it and not when the
  // sketch is laid.
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isStray)) Fail("a triangle lacks a corner");
  if (m_sketch) {
    // The indices stay relative to the mesh's own first vertex, as Replay hands back the same
    // stretch of each pool.
    const auto firstVertex = static_cast<std::uint32_t>(m_sketch->vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(m_sketch->indices.size());
    m_sketch->vertices.insert(m_sketch->vertices.end(), vertices.begin(), vertices.end());
    m_sketch->indices.insert(m_sketch->indices.end(), indices.begin(), indices.end());
    return Note(Sketch::Triangles{frame, tint, Keep(image), firstVertex, static_cast<std::uint32_t>(vertices.size()),
                                  firstIndex, static_cast<std::uint32_t>(indices.size())});
  }

  const SpriteImage& shown = image ? image : SpriteImage::White();
  BeginRun(shown, !std::ranges::all_of(vertices, [](const Vertex& v) { return SpriteImage::WHOLE.Contains(v.uv); }));
  // The indices go in first, while the vertex count is still the place of this mesh's first
  // vertex.
  for (const int index : indices) m_list->indices.push_back(m_list->vertices.size() + index);
  for (const Vertex& vertex : vertices) {
    m_list->vertices.push_back(
        {frame.Point(vertex.position), PointIn(shown.TexturePart(), vertex.uv), PixelOf(vertex.color * tint)});
  }
  EndRun();
}

void Batch::Ribbon(const SpriteImage& image, std::span<const RibbonPoint> points, Color tint) {
  if (points.size() < 2 || tint.a <= 0) return;
  if (m_sketch) {
    const auto first = static_cast<std::uint32_t>(m_sketch->points.size());
    m_sketch->points.insert(m_sketch->points.end(), points.begin(), points.end());
    return Note(Sketch::Ribbon{tint, Keep(image), first, static_cast<std::uint32_t>(points.size())});
  }
  const SpriteImage& shown = image ? image : Band();
  // The plain band is the same all along, so `u` is ignored without an image and cannot make the
  // run repeat.
  const auto along = [&image](const RibbonPoint& point) { return image ? point.u : 0; };
  BeginRun(shown, !std::ranges::all_of(points, [&](const RibbonPoint& point) {
             return SpriteImage::WHOLE.Contains({along(point), 0});
           }));
  // Two corners at each point, and two triangles back to the point before.
  const auto first = static_cast<std::uint32_t>(m_list->vertices.size());
  for (std::uint32_t i = 0; i < points.size(); ++i) {
    const RibbonPoint& point = points[i];
    // SideAt is for a width of 2, hence the half. A plain ribbon of width 3 gets sides of 1.5 /
    // 0.75 = 2: it is laid 4 wide, of which 3 are white.
    const Vec2 side = SideAt(points, i) * (point.width / 2 / (image ? 1 : BAND_SHARE));
    const Pixel pixel = PixelOf(point.color * tint);
    const float u = along(point);
    m_list->vertices.push_back({point.position - side, PointIn(shown.TexturePart(), {u, 0}), pixel});
    m_list->vertices.push_back({point.position + side, PointIn(shown.TexturePart(), {u, 1}), pixel});
    if (i == 0) continue;
    const std::uint32_t next = first + 2 * i;
    // Even places are right corners and odd ones left. With `first` 0, the second point adds the
    // triangles 0, 1, 2 and 1, 3, 2.
    m_list->indices.insert(m_list->indices.end(), {next - 2, next - 1, next, next - 1, next + 1, next});
  }
  EndRun();
}

std::pmr::memory_resource& Batch::Store() { return *m_sketch->store; }

void Batch::NoteDrawing(const Drawing* drawing) { Note(Sketch::Later(drawing)); }

// Consecutive shapes mostly show the same image, or a few images in turn.
std::uint32_t Batch::Keep(const SpriteImage& image) {
  std::vector<SpriteImage>& images = m_sketch->images;
  // Only the last image is compared, so A, A, B, A is kept as A, B, A and gives the places 0, 0,
  // 1, 2.
  if (images.empty() || images.back() != image) images.push_back(image);
  return static_cast<std::uint32_t>(images.size() - 1);
}

void Batch::NoteQuad(const SpriteImage& image, const Affine& frame, const Rect& box, Color color, const Rect& part) {
  m_sketch->quads.push_back({frame, box, part, color, Keep(image)});
  std::vector<Sketch::Note>& notes = m_sketch->notes;
  // This drawable has no notes yet, so its leading quads are merely counted. Three quads, a ribbon
  // and two quads become a count of 3, a ribbon note and a Quads note of 2.
  if (notes.size() == m_firstNote) {
    ++m_sketch->drawn.back().quads;
    return;
  }
  auto* quads = std::get_if<Sketch::Quads>(&notes.back());
  if (!quads) quads = &std::get<Sketch::Quads>(notes.emplace_back(Sketch::Quads{}));
  ++quads->count;
}

template <class Call>
void Batch::Note(Call call) {
  m_sketch->notes.emplace_back(std::move(call));
}

void Batch::Replay(const Sketch& sketch) {
  const auto part = [](const auto& pool, std::uint32_t first, std::uint32_t count) {
    return std::span(pool).subspan(first, count);
  };
  // Places are sorted, not the drawables themselves, because the end of one's notes is found from
  // its neighbour in the order of noting.
  std::vector<std::uint32_t> sorted(sketch.drawn.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::sort(sorted.begin(), sorted.end(),
            [&](std::uint32_t a, std::uint32_t b) { return sketch.drawn[a].order < sketch.drawn[b].order; });
  for (const std::uint32_t index : sorted) {
    const Sketch::Drawn& drawn = sketch.drawn[index];
    SetMaterial(sketch.materials[drawn.material]);
    SetClip(sketch.clips[drawn.clip]);
    const std::size_t end = index + 1 < sketch.drawn.size() ? sketch.drawn[index + 1].firstNote : sketch.notes.size();
    // Runs on through the leading quads and every Quads note, so the counts must add up in the
    // order the quads were noted.
    auto quad = sketch.quads.begin() + drawn.firstQuad;
    const auto layQuads = [&](std::uint32_t count) {
      for (const auto last = quad + count; quad != last; ++quad) {
        Quad(sketch.images[quad->image], quad->frame, quad->box, quad->color, quad->part);
      }
    };
    layQuads(drawn.quads);
    for (std::size_t at = drawn.firstNote; at < end; ++at) {
      const Sketch::Note& note = sketch.notes[at];
      if (const auto* quads = std::get_if<Sketch::Quads>(&note)) {
        layQuads(quads->count);
      } else if (const auto* mesh = std::get_if<Sketch::Triangles>(&note)) {
        Triangles(sketch.images[mesh->image], mesh->frame, part(sketch.vertices, mesh->firstVertex, mesh->vertexCount),
                  part(sketch.indices, mesh->firstIndex, mesh->indexCount), mesh->tint);
      } else if (const auto* ribbon = std::get_if<Sketch::Ribbon>(&note)) {
        Ribbon(sketch.images[ribbon->image], part(sketch.points, ribbon->firstPoint, ribbon->pointCount), ribbon->tint);
      } else if (const auto* later = std::get_if<Sketch::Later>(&note)) {
        (*later)->Draw(*this);
      } else if (const auto* clip = std::get_if<Sketch::Clip>(&note)) {
        SetClip(clip->box);
      } else {
        // What is left must be a material, or std::get throws: a new kind of note needs its own
        // branch above.
        SetMaterial(std::get<Material>(note));
      }
    }
  }
}

DrawList Sketch::Lay() const {
  DrawList list;
  list.view = view;
  list.background = background;
  // The view has to be set by now, since Quad and Tiled read it while replaying.
  Batch(list).Replay(*this);
  return list;
}

Pixel Batch::PixelOf(Color color) {
  // Part of what is compared, as one colour gives different alphas under an additive material and
  // a plain one.
  const bool additive = m_material->IsAdditive();
  if (!m_lastPixel || color != m_lastPixel->color || additive != m_lastPixel->additive) {
    m_lastPixel = {color, additive, Premultiplied(color, additive)};
  }
  return m_lastPixel->pixel;
}

void Batch::BeginRun(const SpriteImage& image, bool repeats) {
  // The flag starts out true and is tested first, so runs.back() is not reached while the list has
  // no runs.
  if (m_stateChanged || m_list->runs.back().texture != image.GetTexture() || m_list->runs.back().repeats != repeats) {
    m_list->runs.push_back({image.GetTexture(), *m_material, m_clip, repeats});
  }
  m_stateChanged = false;
}

void Batch::EndRun() {
  m_list->runs.back().vertexEnd = m_list->vertices.size();
  m_list->runs.back().indexEnd = m_list->indices.size();
}

}  // namespace zorvath
