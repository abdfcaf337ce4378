#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace zorvath {

// The squared paper laid over the room while building: a fine grid, or the coarse one that saw tracks snap to.
class GridUI : public Drawable {
 public:
  void Declare(Fields& fields) override;
  void Draw(Batch& batch) const override;

  void ShowGrid() { Show(m_normalSpacing); }
  // Tracks run through the middles of its squares.
  void ShowTilesGrid() { Show(m_tileSpacing); }
  void Hide() { SetEnabled(false); }

 private:
  void Show(float spacing);
  // `axis` is the one that the line runs along, and `at` its other coordinate.
  void DrawLine(Batch& batch, int axis, float at) const;

  float m_normalSpacing = 0.5f, m_tileSpacing = 0.8f, m_lineWidth = 0.02f;
  // Left blank: the doorway.
  Rect m_cutArea;

  float m_spacing = 0.5f;
};

}  // namespace zorvath
