/*
 * Draws evenly spaced lines in both directions across the room, with a gap where they would cross
 * the cut area. Show sets the spacing and enables drawing; Draw works out which lines fit and
 * DrawLine splits them.
 */
#include "game/grid/grid_ui.h"

#include "engine/render/batch.h"
#include "game/core/game.h"

namespace zorvath {

REGISTER_COMPONENT(GridUI);

void GridUI::Declare(Fields& fields) {
  Drawable::Declare(fields);
  DECLARE_FIELDS(fields, m_normalSpacing, m_tileSpacing, m_lineWidth, m_cutArea);
}

void GridUI::Show(float spacing) {
  m_spacing = spacing;
  SetEnabled(true);
}

void GridUI::Draw(Batch& batch) const {
  const Rect& room = Game::CENTER_AREA;
  for (int axis : {0, 1}) {
    const int across = 1 - axis;
    // Lines sit on whole multiples of the spacing, counted from 0: for a room from -1.2 to 1.2 and
    // a spacing of 0.5, they run from -2 to 2, that is from -1 to 1.
    const auto first = static_cast<int>(std::ceil(room.min[across] / m_spacing));
    const auto last = static_cast<int>(std::floor(room.max[across] / m_spacing));
    for (int line = first; line <= last; ++line) DrawLine(batch, axis, static_cast<float>(line) * m_spacing);
  }
}

void GridUI::DrawLine(Batch& batch, int axis, float at) const {
  const int across = 1 - axis;
  const auto stretch = [&](float from, float to) {
    // Nothing is left on a side where the cut area reaches the room's edge or beyond.
    if (from >= to) return;
    // Both coordinates start as the line's position, then the one along the line is overwritten
    // with each end.
    std::array<RibbonPoint, 2> ends{{{Vec2(at), m_lineWidth}, {Vec2(at), m_lineWidth}}};
    ends[0].position[axis] = from;
    ends[1].position[axis] = to;
    batch.Ribbon({}, ends, GetColor());
  };

  const Rect& room = Game::CENTER_AREA;
  // A line exactly on the cut area's edge is drawn whole.
  if (at > m_cutArea.min[across] && at < m_cutArea.max[across]) {
    stretch(room.min[axis], m_cutArea.min[axis]);
    stretch(m_cutArea.max[axis], room.max[axis]);
  } else {
    stretch(room.min[axis], room.max[axis]);
  }
}

}  // namespace zorvath
