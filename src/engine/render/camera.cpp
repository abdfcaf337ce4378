#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/render/batch.h"
#include "engine/render/clip_box.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sketch.h"
#include "engine/render/texture.h"

namespace zorvath {
namespace {

std::vector<Camera*> cameras;

// A drawable with where it stands.
struct Sorted {
  explicit Sorted(Drawable& drawable) : order(drawable), drawable(&drawable) {}

  bool operator<(const Sorted& o) const { return order < o.order; }

  DrawOrder order;
  Drawable* drawable;
};

// What a look sorts with, kept from one look to the next: a busy room sorts some 700 drawables each time.
struct Sorting {
  std::vector<Sorted> visible, astray;
  std::vector<std::size_t> places;
  std::vector<Drawable*> inOrder;
};

// Sorts what is nearly in order, as the live drawables are after the last look: the few that came, went or moved
// since are sorted on their own and merged back from the end. The order is a plain sort's, since no two are equal.
// Says whether any was out of order.
bool SortNearlySorted(std::vector<Sorted>& entries, std::vector<Sorted>& astray) {
  astray.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool follows = kept == 0 || entries[kept - 1] < entries[i];
    const bool precedesNext = i + 1 == entries.size() || entries[i] < entries[i + 1];
    if (follows && precedesNext) {
      if (kept != i) entries[kept] = entries[i];
      ++kept;
    } else {
      astray.push_back(entries[i]);
    }
  }
  if (astray.empty()) return false;
  std::sort(astray.begin(), astray.end());
  for (std::size_t end = entries.size(); !astray.empty(); --end) {
    if (kept > 0 && astray.back() < entries[kept - 1]) {
      entries[end - 1] = entries[--kept];
    } else {
      entries[end - 1] = astray.back();
      astray.pop_back();
    }
  }
  return true;
}

// The visible drawables in the order they are drawn, in `sorting.visible`.
void SortVisible(LayerMask layers, Sorting& sorting) {
  std::vector<Sorted>& visible = sorting.visible;
  visible.clear();
  sorting.places.clear();
  const std::vector<Drawable*>& live = Drawable::Live();
  for (std::size_t i = 0; i < live.size(); ++i) {
    Drawable& drawable = *live[i];
    if (!layers.Contains(drawable.object().GetLayer())) continue;
    visible.emplace_back(drawable);
    sorting.places.push_back(i);
  }
  // In order already, they hold the places that they are in.
  if (!SortNearlySorted(visible, sorting.astray)) return;
  sorting.inOrder.clear();
  for (const Sorted& entry : visible) sorting.inOrder.push_back(entry.drawable);
  Drawable::Rearrange(sorting.places, sorting.inOrder);
}

}  // namespace

REGISTER_COMPONENT(Camera);

Camera::Camera() { cameras.push_back(this); }

Camera::~Camera() { std::erase(cameras, this); }

const std::vector<Camera*>& Camera::All() { return cameras; }

Camera* Camera::TryMain() {
  const auto fillsScreen = [](const Camera* camera) { return camera->IsLive() && !camera->m_target; };
  const auto found = std::find_if(cameras.rbegin(), cameras.rend(), fillsScreen);
  return found == cameras.rend() ? nullptr : *found;
}

Camera& Camera::Main() {
  Camera* camera = TryMain();
  if (!camera) Fail("no camera looks at the scene");
  return *camera;
}

void Camera::Declare(Fields& fields) {
  fields.Add("size", m_size);
  fields.Add("aspect", m_aspect);
  fields.Add("layers", m_layers);
  fields.Add("background", m_background);
  fields.Add("targetSize", m_targetSize);
}

void Camera::OnFieldsChanged() {
  if (m_target || m_targetSize == Vec2(0)) return;
  m_target = Texture::RenderTarget(static_cast<int>(m_targetSize.x), static_cast<int>(m_targetSize.y));
}

Vec2 Camera::PixelSize() const {
  return m_target ? Vec2(m_target->width(), m_target->height()) : Engine::instance().ScreenSize();
}

float Camera::Aspect() const { return m_aspect > 0 ? m_aspect : PixelSize().x / PixelSize().y; }

Rect Camera::View() const { return ViewFrom(Position()); }

Rect Camera::ViewFrom(Vec2 centre) const { return Rect::Around(centre, Vec2(Aspect(), 1) * (2 * m_size)); }

void Camera::Render() {
  if (!m_target) Fail("the camera {} has no target to render into", object().Path());
  m_target->Show(std::make_shared<const DrawList>(Look()));
}

DrawList Camera::Look() const {
  DrawList list;
  list.view = ViewFrom(Position() + m_jolt);
  list.background = m_background;
  list.vertices.reserve(m_lastVertices);
  list.indices.reserve(m_lastIndices);
  list.runs.reserve(m_lastRuns);
  Batch batch(list);
  DrawVisible(batch);
  m_lastVertices = list.vertices.size();
  m_lastIndices = list.indices.size();
  m_lastRuns = list.runs.size();
  return list;
}

Sketch Camera::Note() const {
  // A little more than the last: growing a list of notes moves every one.
  const auto roomy = [](std::size_t last) { return last + last / 8; };
  Sketch sketch{.view = ViewFrom(Position() + m_jolt), .background = m_background};
  sketch.drawn.reserve(roomy(m_lastDrawn));
  sketch.notes.reserve(roomy(m_lastNotes));
  sketch.quads.reserve(roomy(m_lastQuads));
  sketch.images.reserve(roomy(m_lastImages));
  Batch batch(sketch);
  // In no order: the sketch is sorted as a look would be only when it is laid.
  const ClipBox::InWorld clips;
  for (Drawable* drawable : Drawable::Live()) {
    if (!m_layers.Contains(drawable->object().GetLayer())) continue;
    batch.NoteDrawable(DrawOrder(*drawable), drawable->material(), clips.ClipOf(drawable->object()));
    drawable->Guarded([&] { drawable->Draw(batch); });
  }
  batch.PrepareInOrder();
  m_lastDrawn = sketch.drawn.size();
  m_lastNotes = sketch.notes.size();
  m_lastQuads = sketch.quads.size();
  m_lastImages = sketch.images.size();
  return sketch;
}

void Camera::DrawVisible(Batch& batch) const {
  // One for every camera: looks are taken on the game's thread, one at a time, as a drawable only draws.
  static Sorting sorting;
  const ClipBox::InWorld clips;
  SortVisible(m_layers, sorting);
  for (const Sorted& entry : sorting.visible) {
    batch.SetMaterial(entry.drawable->material());
    batch.SetClip(clips.ClipOf(entry.drawable->object()));
    entry.drawable->Guarded([&] { entry.drawable->Draw(batch); });
  }
}

}  // namespace zorvath
