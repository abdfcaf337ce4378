#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite_image.h"

namespace zorvath {

// Draws a body of water round its object: a soft-cornered block with waves running round its outline, ripples of light
// drifting through it, and two borders.
class WaterShape : public Drawable {
 public:
  // Blends its colours, from 0 to 1, to the hue of the worn skin's blood.
  void SetBlood(float share);
  // Starts one more wave at the top left corner.
  void CreateNextWave();

  const std::vector<Vec2>& outline() const { return m_outline; }
  Color Tinted(Color color) const;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void Draw(Batch& batch) const override;

 private:
  struct Border {
    // How far inside the outline its middle runs.
    float inset = 0, width = 0;
    Color color;
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, inset, width, color); }
  };

  void CreateQuad();
  void CreateWave();
  void MoveWaves();
  Vec2 Outwards(std::size_t index) const;
  void DrawBorder(Batch& batch, const Border& border) const;

  Vec2 m_size{3, 3};
  int m_vertexCount = 120;
  // The height of the peaks that the waves are smoothed from.
  float m_waveMin = 0.7f, m_waveMax = 1;
  // Outline points a second; copies of m_ripples a second.
  float m_speed = 30, m_waterSpeed = 0.1f;
  Color m_top, m_bottom;
  SpriteImage m_ripples;
  std::vector<Border> m_borders;

  // Clockwise from the top left corner: at rest, and now.
  std::vector<Vec2> m_restOutline, m_outline;
  std::vector<float> m_waves;
  float m_waveOffset = 0, m_textureOffset = 0;
  float m_bloodLerp = 0, m_bloodHue = 0;
};

}  // namespace zorvath
