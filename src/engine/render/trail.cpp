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
  Expire();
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
void Trail::Expire() {
  const float oldest = Time::Now() - m_time;
  while (!m_points.empty() && m_points.back().laidAt < oldest) {
    const Point expired = m_points.back();
    m_points.pop_back();
    if (m_points.empty() || m_points.back().laidAt <= oldest) continue;
    const Point next = m_points.back();
    m_points.push_back(
        {Lerp(expired.position, next.position, InverseLerp(expired.laidAt, next.laidAt, oldest)), oldest});
  }
}

void Trail::Draw(Batch& batch) const {
  std::vector<Vec2> path;
  path.reserve(m_points.size());
  for (const Point& point : m_points) path.push_back(point.position);
  DrawThrough(batch, path);
}

}  // namespace zorvath
