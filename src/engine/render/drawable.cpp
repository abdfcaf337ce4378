#include "engine/render/drawable.h"

namespace zorvath {
namespace {

std::vector<Drawable*> drawables;

}  // namespace

Drawable::Drawable() : m_indexInAll(drawables.size()) { drawables.push_back(this); }

Drawable::~Drawable() {
  drawables.back()->m_indexInAll = m_indexInAll;
  drawables[m_indexInAll] = drawables.back();
  drawables.pop_back();
}

const std::vector<Drawable*>& Drawable::All() { return drawables; }

void Drawable::Declare(Fields& fields) {
  fields.Add("layer", m_layer);
  fields.Add("order", m_order);
  fields.Add("color", m_color);
  fields.Add("material", m_material);
}

}  // namespace zorvath
