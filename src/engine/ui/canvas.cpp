#include "engine/ui/canvas.h"

#include <deque>

#include "engine/engine.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/ui/painter.h"
#include "engine/ui/user_interface.h"

namespace zorvath {
namespace {

// Lays the canvas over a view, of the screen or of the world.
Affine FitInto(const Rect& view) {
  const Vec2 room = view.Size() / Canvas::SIZE;
  return Affine::From(view.Centre(), 0, Vec2(std::min(room.x, room.y)));
}

Affine ScreenFrame() { return FitInto({{0, 0}, Engine::instance().ScreenSize()}); }

Affine LocalFrame(const Object& object) {
  return Affine::From(object.LocalPosition(), object.LocalAngle(), object.LocalScale());
}

// Whether the object's first group is on top.
bool IsOnTop(const Object& object) {
  const auto* group = object.TryGet<Group>();
  return group && group->IsOnTop();
}

enum class WalkPurpose { pointer, paint };

// Visits what can be seen of a canvas from back to front, an object's widgets at a time: `visit` takes them and the
// state that they are in. An object is left out, before its state is worked out, when none of its widgets `matters`
// and each of its active children is such an object without active children: nothing under it could be visited. Most
// of a canvas is pictures that take no pointer, such as the icons of a tally and the pictures in them.
template <class Matters, class Visit>
class Walk {
 public:
  Walk(WalkPurpose purpose, Matters matters, Visit visit)
      : m_purpose(purpose), m_matters(std::move(matters)), m_visit(std::move(visit)) {}

  void Run(const Object& canvas) {
    VisitChildren(canvas, {});
    for (; !m_onTop.empty(); m_onTop.pop_front()) VisitObject(*m_onTop.front().first, m_onTop.front().second, true);
  }

 private:
  void VisitChildren(const Object& parent, const CanvasState& state) {
    for (const Object* child : parent.Children()) {
      if (child->IsActive()) VisitObject(*child, state, false);
    }
  }

  bool AnyMatters(const Object& object) const {
    return std::ranges::any_of(object.Components(), [this](const auto& component) {
      const auto* widget = Object::As<Widget>(component.get());
      return widget && widget->IsLive() && m_matters(*widget);
    });
  }

  static bool HasActiveChildren(const Object& object) {
    return std::ranges::any_of(object.Children(), [](const Object* child) { return child->IsActive(); });
  }

  // An object on top waits for the rest of the canvas, with what it inherits.
  void VisitObject(const Object& object, const CanvasState& inherited, bool onTopsTurn) {
    bool matters = false;
    m_widgets.clear();
    for (const auto& component : object.Components()) {
      auto* widget = Object::As<Widget>(component.get());
      if (!widget || !widget->IsLive()) continue;
      m_widgets.push_back(widget);
      matters = matters || m_matters(*widget);
    }
    const auto leftOut = [this](const Object* child) {
      return !child->IsActive() || (!HasActiveChildren(*child) && !AnyMatters(*child));
    };
    if (!matters && std::ranges::all_of(object.Children(), leftOut)) return;
    if (!onTopsTurn && IsOnTop(object)) {
      m_onTop.emplace_back(&object, inherited);
      return;
    }

    CanvasState state = inherited;
    state.toCanvas = state.toCanvas * LocalFrame(object);
    for (const Widget* widget : m_widgets) {
      widget->Restrict(state);
      if (m_purpose == WalkPurpose::paint) widget->Decorate(state);
    }
    if (state.tint.a <= 0 || Cross(state.toCanvas.x, state.toCanvas.y) == 0) return;
    m_visit(m_widgets, state);
    VisitChildren(object, state);
  }

  WalkPurpose m_purpose;
  Matters m_matters;
  Visit m_visit;
  std::vector<Widget*> m_widgets;
  std::deque<std::pair<const Object*, CanvasState>> m_onTop;
};

}  // namespace

REGISTER_COMPONENT(Canvas);

Canvas::Canvas() { SetSortingLayer("UI"); }

Vec2 Canvas::FromScreen(Vec2 screenPoint) { return ScreenFrame().Inverse().Point(screenPoint); }

Vec2 Canvas::ToScreen(Vec2 canvasPoint) { return ScreenFrame().Point(canvasPoint); }

Vec2 Canvas::FromWorld(Vec2 worldPoint) { return FromScreen(Camera::Main().WorldToScreen(worldPoint)); }

Affine Canvas::FrameOf(const Object& target) const {
  Affine frame;
  for (const Object* step = &target; step && step != &object(); step = step->Parent())
    frame = LocalFrame(*step) * frame;
  return frame;
}

Widget* Canvas::WidgetAt(Vec2 point) const {
  Widget* foremost = nullptr;
  const auto stops = [](const Widget& widget) { return widget.StopsPointer(); };
  Walk(WalkPurpose::pointer, stops, [&](const std::vector<Widget*>& widgets, const CanvasState& state) {
    if (!state.takesPointer || state.Hides(point)) return;
    for (Widget* widget : widgets) {
      if (widget->StopsPointer() && widget->Box().Contains(state.toCanvas.Inverse().Point(point))) foremost = widget;
    }
  }).Run(object());
  return foremost;
}

bool Canvas::Shows(const Widget& widget) const {
  bool shown = false;
  const auto isIt = [&widget](const Widget& each) { return &each == &widget; };
  Walk(WalkPurpose::pointer, isIt, [&](const std::vector<Widget*>& widgets, const CanvasState& state) {
    if (std::ranges::count(widgets, &widget) > 0) shown = !state.Hides(state.toCanvas.Point(widget.Box().Centre()));
  }).Run(object());
  return shown && IsLive();
}

void Canvas::OnCreate() {
  auto& canvases = UserInterface::instance().m_canvases;
  std::erase(canvases, nullptr);
  canvases.emplace_back(this);
  AfterUpdate();
}

void Canvas::AfterUpdate() {
  const Camera* camera = Camera::TryMain();
  if (!camera) return;
  const Affine frame = FitInto(camera->View());
  if (object().LocalPosition() != frame.origin) object().SetLocalPosition(frame.origin);
  if (object().LocalScale() != Vec2(frame.x.x)) object().SetLocalScale(frame.x.x);
}

void Canvas::Draw(Batch& batch) const {
  const Affine toWorld = FitInto(batch.View());
  const auto paints = [](const Widget&) { return true; };
  Walk(WalkPurpose::paint, paints, [&](const std::vector<Widget*>& widgets, const CanvasState& state) {
    if (widgets.empty()) return;
    const std::optional<Rect> clip = state.clip ? std::optional(toWorld.Bounds(*state.clip)) : std::nullopt;
    if (clip != batch.Clip()) batch.SetClip(clip);
    Painter painter{batch, toWorld * state.toCanvas, state.tint * GetColor()};
    for (const Widget* widget : widgets) widget->PaintBehind(painter);
    for (const Widget* widget : widgets) widget->Paint(painter);
  }).Run(object());
}

}  // namespace zorvath
