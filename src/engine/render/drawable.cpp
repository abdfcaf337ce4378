#include "engine/render/drawable.h"

namespace zorvath {
namespace {

// A busy room holds more than twice as many drawables as are live, so a camera walks only these.
std::vector<Drawable*> live;

}  // namespace

Drawable::Drawable() = default;

Drawable::~Drawable() { LeaveLive(); }

const std::vector<Drawable*>& Drawable::Live() { return live; }

void Drawable::Rearrange(std::span<const std::size_t> places, std::span<Drawable* const> inOrder) {
  for (std::size_t i = 0; i < inOrder.size(); ++i) {
    live.at(places[i]) = inOrder[i];
    inOrder[i]->m_indexInLive = places[i];
  }
}

void Drawable::OnLivenessChanged() {
  if (!IsLive()) return LeaveLive();
  if (m_indexInLive) return;
  m_indexInLive = live.size();
  live.push_back(this);
}

// The last one takes its place.
void Drawable::LeaveLive() {
  if (!m_indexInLive) return;
  live.back()->m_indexInLive = m_indexInLive;
  live[*m_indexInLive] = live.back();
  live.pop_back();
  m_indexInLive.reset();
}

void Drawable::Declare(Fields& fields) {
  fields.Add("layer", m_layer);
  fields.Add("order", m_order);
  fields.Add("color", m_color);
  fields.Add("material", m_material);
}

}  // namespace zorvath
