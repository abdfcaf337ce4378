/*
 * Builds a closed outline once, then shifts a loop of wave heights round it in each Update and
 * draws the result as a filled fan with borders. m_restOutline stays fixed, m_waves holds one
 * height for each of its points, and m_outline is the two combined. CreateQuad has to run before
 * CreateWave, which takes its size from the outline, and MoveWaves last, so that there is
 * something to draw before the first Update.
 */
#include "game/weapons/environment/water/water_shape.h"

#include "engine/render/batch.h"
#include "game/core/hsb_color.h"
#include "game/gui/skins/skin.h"
#include "game/gui/skins/skin_manager.h"

namespace zorvath {
namespace {

constexpr std::size_t POINTS_PER_WAVE = 10;
constexpr int CORNER_PASSES = 5, WAVE_PASSES = 4;

// Passes of a five-point moving average over a closed loop.
template <class T>
void Smooth(std::vector<T>& loop, int passes) {
  const std::size_t count = loop.size();
  for (int pass = 0; pass < passes; ++pass) {
    // Averages are read from a copy, or points already smoothed would leak into their neighbours.
    const std::vector<T> before = loop;
    for (std::size_t i = 0; i < count; ++i) {
      T sum{};
      // Adding count before taking 2 away keeps the unsigned index from wrapping below zero: with
      // 120 points, point 0 starts its window at 118.
      for (std::size_t near = 0; near < 5; ++near) sum += before[(i + count + near - 2) % count];
      loop[i] = sum / 5.f;
    }
  }
}

}  // namespace

REGISTER_COMPONENT(WaterShape);

void WaterShape::Declare(Fields& fields) {
  Drawable::Declare(fields);
  DECLARE_FIELDS(fields, m_size, m_vertexCount, m_waveMin, m_waveMax, m_speed, m_waterSpeed, m_top, m_bottom, m_ripples,
                 m_borders);
}

void WaterShape::OnCreate() {
  CreateQuad();
  CreateWave();
  MoveWaves();
}

void WaterShape::CreateQuad() {
  const Vec2 half = m_size * 0.5f;
  const std::array<Vec2, 5> corners{{{-half.x, half.y}, half, {half.x, -half.y}, -half, {-half.x, half.y}}};
  // With 120 vertices each side gets 30. The share i / perSide stays below 1, so a corner belongs
  // to the side that it starts and isn't doubled. A count that 4 doesn't divide is rounded down,
  // 122 to 120.
  const int perSide = std::max(m_vertexCount / 4, 1);
  for (std::size_t side = 0; side < 4; ++side) {
    for (int i = 0; i < perSide; ++i) {
      m_restOutline.push_back(Lerp(corners[side], corners[side + 1], static_cast<float>(i) / perSide));
    }
  }
  // Five passes reach 10 points to either side, so only points nearer than that to a corner move,
  // and the middle of a longer side stays straight.
  Smooth(m_restOutline, CORNER_PASSES);
}

void WaterShape::CreateWave() {
  m_waves.assign(m_restOutline.size(), 0);
  // Every tenth point gets a peak and the rest stay at 0. Smoothing keeps the sum, so peaks of 0.7
  // to 1 end up as waves about 0.07 to 0.1 high on average.
  for (std::size_t i = 0; i < m_waves.size(); i += POINTS_PER_WAVE)
    m_waves[i] = Random::Effects().Range(m_waveMin, m_waveMax);
  Smooth(m_waves, WAVE_PASSES);
}

void WaterShape::CreateNextWave() {
  std::vector<float> wave(m_waves.size());
  // The peak goes where MoveWaves will look for point 0. With 120 points and an offset of 30.4
  // that is index 90. It is added to the waves already there and keeps circling with them.
  wave[(m_waves.size() - static_cast<std::size_t>(m_waveOffset)) % m_waves.size()] = m_waveMax;
  Smooth(wave, WAVE_PASSES);
  std::ranges::transform(m_waves, wave, m_waves.begin(), std::plus());
}

void WaterShape::Update() {
  m_waveOffset = Repeat(m_waveOffset + m_speed * Time::Delta(), static_cast<float>(m_waves.size()));
  m_textureOffset = Repeat(m_textureOffset + m_waterSpeed * Time::Delta(), 1);
  MoveWaves();
}

void WaterShape::MoveWaves() {
  const std::size_t count = m_waves.size(), whole = static_cast<std::size_t>(m_waveOffset);
  m_outline.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Adding 2 * count keeps the unsigned index positive. With 120 points and an offset of 30.4,
    // point 50 lies four tenths of the way from wave 20 to wave 19, so a growing offset carries
    // the waves clockwise.
    const std::size_t here = i + 2 * count - whole;
    const float height = Lerp(m_waves[here % count], m_waves[(here - 1) % count], Repeat(m_waveOffset, 1));
    m_outline[i] = m_restOutline[i] + Outwards(i) * height;
  }
}

Vec2 WaterShape::Outwards(std::size_t index) const {
  const std::size_t count = m_restOutline.size();
  // The direction between both neighbours, turned by a right angle. It comes from the outline at
  // rest, so that the waves themselves don't tilt it.
  return Perpendicular(Normalized(m_restOutline[(index + 1) % count] - m_restOutline[(index + count - 1) % count]));
}

void WaterShape::SetBlood(float share) {
  m_bloodLerp = share;
  // The hue is read here only, so a change of skin shows after the next call.
  m_bloodHue = HSBColor::FromColor(SkinManager::instance().skin().bloodColor()).h;
}

Color WaterShape::Tinted(Color color) const {
  if (m_bloodLerp <= 0) return color;
  HSBColor bloody = HSBColor::FromColor(color);
  // Only the hue is replaced before blending, so light and dark shades stay apart.
  bloody.h = m_bloodHue;
  return Lerp(color, bloody.ToColor(), m_bloodLerp);
}

void WaterShape::Draw(Batch& batch) const {
  if (m_outline.empty()) return;
  // A fan round the centre, which comes last.
  const int centre = static_cast<int>(m_outline.size());
  std::vector<Vertex> vertices;
  std::vector<int> fan;
  for (int i = 0; i <= centre; ++i) {
    const Vec2 point = i < centre ? m_outline[i] : Vec2{};
    vertices.push_back({point, point / m_ripples.Size() + Vec2(m_textureOffset, 0),
                        Tinted(Lerp(m_bottom, m_top, point.y / m_size.y + 0.5f))});
    // Each triangle joins a point, the next one and the centre; the modulo closes the fan from the
    // last point to the first.
    if (i < centre) fan.insert(fan.end(), {(i + 1) % centre, centre, i});
  }
  batch.Triangles({}, object().DrawMatrix(), vertices, fan, GetColor());
  // The second pass lays the ripples over the same shape, without the gradient and blood tint of
  // the first.
  for (Vertex& vertex : vertices) vertex.color = {};
  batch.Triangles(m_ripples, object().DrawMatrix(), vertices, fan, GetColor());
  for (const Border& border : m_borders) DrawBorder(batch, border);
}

void WaterShape::DrawBorder(Batch& batch, const Border& border) const {
  const Affine frame = object().DrawMatrix();
  // With 120 points this is 75, halfway along the bottom side, which runs from 60 to 90. The loop
  // includes start + count, so the first point is repeated at the end and the ribbon closes.
  const Color color = Tinted(border.color);
  // It starts and ends in the middle of a side, where the seam is straight.
  const std::size_t count = m_outline.size(), start = count * 5 / 8;
  std::vector<RibbonPoint> points;
  for (std::size_t i = start; i <= start + count; ++i) {
    points.push_back({frame.Point(m_outline[i % count] - Outwards(i % count) * border.inset), border.width, color});
  }
  batch.Ribbon({}, points, GetColor());
}

}  // namespace zorvath
