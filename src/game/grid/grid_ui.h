#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

// The squared paper laid over the room while building: a fine grid, or the coarse one that saw tracks snap to.
class GridUI : public Component {
 public:
  void Declare(Fields& fields) override;
  void Start() override;

  void ShowGrid();
  void ShowTilesGrid();
  void Hide();

 private:
  void Draw(Object& picture, float spacing) const;

  Ref<Object> m_normalGrid, m_tilesGrid;
  float m_normalSpacing = 0.5f, m_tileSpacing = 0.8f, m_lineWidth = 0.02f;
  Rect m_area;
  // Left blank, such as the door.
  std::vector<Rect> m_rect;
};

}  // namespace zorvath
