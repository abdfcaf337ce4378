/*
 * Turns a line of world points into a band whose width, colour and image position follow the
 * distance covered so far.
 */
#include "engine/render/ribbon.h"

#include "engine/render/batch.h"

namespace zorvath {

void Ribbon::Declare(Fields& fields) {
  Drawable::Declare(fields);
  fields.Add("image", m_image);
  fields.Add("width", m_width);
  fields.Add("endWidth", m_endWidth);
  fields.Add("startColor", m_startColor);
  fields.Add("endColor", m_endColor);
  fields.Add("tiled", m_tiled);
}

void Ribbon::DrawThrough(Batch& batch, std::span<const Vec2> worldPoints) const {
  std::vector<RibbonPoint> points;
  float length = 0;
  for (const Vec2 position : worldPoints) {
    if (!points.empty()) length += Distance(points.back().position, position);
    points.push_back({.position = position, .u = length});
  }
  // No points, a single one or all in one place: there is no length to divide by below.
  if (length <= 0) return;

  const float imageLength = m_tiled && m_image ? m_image.Size().x : length;
  for (RibbonPoint& point : points) {
    // Taken while u is still a distance. For distances 0, 1 and 4 the shares are 0, 0.25 and 1; a
    // tiled image 2 long then gets u of 0, 0.5 and 2.
    const float share = point.u / length;
    point.width = Lerp(m_width, m_endWidth.value_or(m_width), share);
    point.color = Lerp(m_startColor, m_endColor, share);
    point.u /= imageLength;
  }
  batch.Ribbon(m_image, points, GetColor());
}

}  // namespace zorvath
