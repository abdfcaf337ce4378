#pragma once

#include <deque>
#include <vector>

#include "engine/render/ribbon.h"

namespace zorvath {

// A ribbon that starts at the object and follows where it has been. It begins afresh whenever it is switched on.
// Fields: `time` (scaled seconds that a point lasts), `emitting`, `spacing` (between points), and a ribbon's.
class Trail : public Ribbon {
 public:
  float Duration() const { return m_time; }
  void SetDuration(float seconds) { m_time = seconds; }
  // When it stops emitting, what there is stays behind and runs out.
  bool IsEmitting() const { return m_emitting; }
  void SetEmitting(bool emitting) { m_emitting = emitting; }
  // Call it after a jump, or a streak crosses the room.
  void Clear() {
    m_points.clear();
    m_leftBehind.clear();
  }
  // After a jump that should show: what has been drawn stays where it is and runs out, and the trail starts afresh
  // from where the object now is.
  void Break();
  bool IsEmpty() const { return m_points.empty() && m_leftBehind.empty(); }

  void Declare(Fields& fields) override;
  void OnActivate() override { Clear(); }
  void AfterUpdate() override;
  void Draw(Batch& batch) const override;

 private:
  struct Point {
    Vec2 position;
    float laidAt;
  };

  using Points = std::deque<Point>;

  void Emit();
  void Expire(Points& points) const;

  float m_time = 0.3f;
  float m_spacing = 0.05f;
  bool m_emitting = true;
  bool m_wasEmitting = false;
  Points m_points;  // newest first
  std::vector<Points> m_leftBehind;
};

}  // namespace zorvath
