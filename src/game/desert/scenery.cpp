// The endless parts of the desert. Each makes only what is in view, so a long flight costs no more than a short one.

#include "engine/render/batch.h"
#include "engine/render/drawable.h"

namespace zorvath {
namespace {

// The sky, from the haze on the horizon up into space.
class DestroyerModeSky : public Drawable {
 public:
  void Declare(Fields& fields) override {
    Drawable::Declare(fields);
    DECLARE_FIELDS(fields, m_stops);
  }

  void Draw(Batch& batch) const override {
    const Rect& view = batch.View();
    std::vector<Vertex> corners;
    std::vector<int> triangles;
    const auto addLevel = [&](float y, Color color) {
      const int first = static_cast<int>(corners.size());
      for (const float x : {view.min.x, view.max.x}) corners.push_back({{x, y}, {}, color});
      if (first > 0) triangles.insert(triangles.end(), {first - 2, first - 1, first, first - 1, first + 1, first});
    };
    addLevel(std::min(view.min.y, m_stops.front().y), m_stops.front().color);
    for (const Stop& stop : m_stops) addLevel(stop.y, stop.color);
    addLevel(std::max(view.max.y, m_stops.back().y), m_stops.back().color);
    batch.Triangles({}, {}, corners, triangles);
  }

 private:
  struct Stop {
    float y = 0;
    Color color;
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, y, color); }
  };

  // From the bottom up.
  std::vector<Stop> m_stops{{}};
};

// A picture repeated sideways without end. One copy lies at the object.
class EndlessBand : public Drawable {
 public:
  void Declare(Fields& fields) override {
    Drawable::Declare(fields);
    DECLARE_FIELDS(fields, m_image, m_period);
  }

  void Draw(Batch& batch) const override {
    const Rect& view = batch.View();
    Vec2 place{view.min.x - Repeat(view.min.x - Position().x, m_period) - m_period, Position().y};
    for (; place.x < view.max.x + m_period; place.x += m_period)
      batch.Draw(m_image, Affine::From(place, 0), GetColor());
  }

 private:
  SpriteImage m_image;
  // A little less than the picture's width, so that no seam shows.
  float m_period = 1;
};

}  // namespace

REGISTER_COMPONENT(DestroyerModeSky);
REGISTER_COMPONENT(EndlessBand);

}  // namespace zorvath
