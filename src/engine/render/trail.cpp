#include "engine/render/trail.h"

namespace zorvath {

REGISTER_COMPONENT(Trail);

void Trail::Declare(Fields& fields) {
  Ribbon::Declare(fields);
  fields.Add("time", m_time);
  fields.Add("emitting", m_emitting);
  fields.Add("spacing", m_spacing);
}

void Trail::AfterUpdate() {
  if (m_emitting && !m_wasEmitting) Clear();
  m_wasEmitting = m_emitting;
  if (m_emitting) Emit();
  Expire(m_points);
  for (Points& points : m_leftBehind) Expire(points);
  std::erase_if(m_leftBehind, [](const Points& points) { return points.size() < 2; });
}

void Trail::Break() {
  if (m_points.size() >= 2) m_leftBehind.push_back(std::move(m_points));
  m_points.clear();
}

// The newest point rides with the object until it is far enough from the one before.
void Trail::Emit() {
  const Point here{object().DrawMatrix().origin, Time::Now()};
  if (m_points.size() >= 2 && Distance(m_points[0].position, m_points[1].position) < m_spacing) {
    m_points.front() = here;
  } else {
    m_points.push_front(here);
  }
}

// The last point slides along its segment, so that the tail shrinks smoothly.
void Trail::Expire(Points& points) const {
  const float oldest = Time::Now() - m_time;
  while (!points.empty() && points.back().laidAt < oldest) {
    const Point expired = points.back();
    points.pop_back();
    if (points.empty() || points.back().laidAt <= oldest) continue;
    const Point next = points.back();
    points.push_back({Lerp(expired.position, next.position, InverseLerp(expired.laidAt, next.laidAt, oldest)), oldest});
  }
}

void Trail::Draw(Batch& batch) const {
  std::vector<Vec2> path;
  const auto drawThrough = [&](const Points& points) {
    path.clear();
    for (const Point& point : points) path.push_back(point.position);
    DrawThrough(batch, path);
  };
  drawThrough(m_points);
  for (const Points& points : m_leftBehind) drawThrough(points);
}

}  // namespace zorvath
