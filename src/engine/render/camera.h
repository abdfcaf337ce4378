#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

struct DrawList;
struct Sketch;
class Batch;
class Texture;

// An upright view of the world, centred on its object. The main camera fills the screen. A live camera with a target
// renders into it in every frame that is drawn, and any other when it is told to.
// Fields: `size` (half the view's height), `layers`, `background`, `aspect` (the target's or screen's unless set),
// `targetSize` (in pixels: gives it a target).
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // The newest live camera without a target. Main throws when there is none.
  static Camera* TryMain();
  static Camera& Main();
  // Oldest first, live or not.
  static const std::vector<Camera*>& All();

  float Size() const { return m_size; }
  void SetSize(float halfHeight) { m_size = halfHeight; }
  // Width over height.
  float Aspect() const;
  void SetAspect(float aspect) { m_aspect = aspect; }
  Rect View() const;

  // Shifts what it shows, and nothing else: screen points and the view still go by where it stands, so that a shake of
  // the picture moves no touch and nothing that asks what is in sight.
  void SetJolt(Vec2 offset) { m_jolt = offset; }

  LayerMask Layers() const { return m_layers; }
  void SetLayers(LayerMask layers) { m_layers = layers; }
  void SetBackground(Color color) { m_background = color; }

  // Screen points are pixels from the bottom left; viewport points run from 0 to 1 from there.
  Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / PixelSize()); }
  Vec2 WorldToScreen(Vec2 point) const { return WorldToViewport(point) * PixelSize(); }
  Vec2 ViewportToWorld(Vec2 point) const { return View().min + point * View().Size(); }
  Vec2 WorldToViewport(Vec2 point) const { return (point - View().min) / View().Size(); }

  const std::shared_ptr<Texture>& Target() const { return m_target; }
  void SetTarget(std::shared_ptr<Texture> target) { m_target = std::move(target); }
  // The target shows the world as it is now, even if this camera is off. Only the shapes are noted: they become
  // pixels when the target is drawn or read, so this needs no graphics driver.
  void Render();
  // What it sees now.
  DrawList Look() const;
  // The same, noted to be laid out when it is shown.
  Sketch Note() const;

  void Declare(Fields& fields) override;
  void OnFieldsChanged() override;

 private:
  Vec2 PixelSize() const;
  Rect ViewFrom(Vec2 centre) const;
  void DrawVisible(Batch& batch) const;

  float m_size = 5.4f;
  float m_aspect = 0;
  LayerMask m_layers = LayerMask::All();
  Color m_background{0, 0, 0, 1};
  Vec2 m_targetSize{0, 0};
  Vec2 m_jolt{0, 0};
  std::shared_ptr<Texture> m_target;
  // How long the last look's lists grew: the next is about as long, and is made so at once.
  mutable std::size_t m_lastVertices = 0, m_lastIndices = 0, m_lastRuns = 0;
  mutable std::size_t m_lastDrawn = 0, m_lastNotes = 0, m_lastQuads = 0, m_lastImages = 0;
};

}  // namespace zorvath
