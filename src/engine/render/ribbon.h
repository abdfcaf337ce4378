#pragma once

#include <optional>
#include <span>

#include "engine/render/drawable.h"
#include "engine/render/sprite_image.h"

namespace zorvath {

// A band that tapers and fades from its start to its end: what lines and trails share. Fields: `width`, `endWidth`
// (the same unless set), `startColor`, `endColor`, `image` (lying along it from the start; plain colour without one),
// `tiled` (the image repeats at its own length and does not stretch), and a drawable's.
class Ribbon : public Drawable {
 public:
  // In world units, whatever the object's scale.
  float Width() const { return m_width; }
  void SetWidth(float start, std::optional<float> end = std::nullopt) {
    m_width = start;
    m_endWidth = end;
  }
  void SetColors(Color start, Color end) {
    m_startColor = start;
    m_endColor = end;
  }
  void SetImage(SpriteImage image) { m_image = std::move(image); }

  void Declare(Fields& fields) override;

 protected:
  void DrawThrough(Batch& batch, std::span<const Vec2> worldPoints) const;

 private:
  SpriteImage m_image;
  float m_width = 0.1f;
  std::optional<float> m_endWidth;
  Color m_startColor, m_endColor;
  bool m_tiled = false;
};

}  // namespace zorvath
