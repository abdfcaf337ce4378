/*
 * Builds an arc as a strip of triangles whose length follows a share from 0 to 1, and sorts a
 * weapon's pictures into its rings' and the rest. Both SetVals overloads end in the one that
 * clamps the share, and Draw rebuilds the whole mesh from it.
 */
#include "game/grid/circle_progressor.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace zorvath {
namespace {

// Pairs of vertices along the arc.
constexpr int DOTS_COUNT = 40;

}  // namespace

REGISTER_COMPONENT(CircleProgressor);

void CircleProgressor::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_maxDegrees, m_startDegrees, m_innerRadius, m_width);
}

void CircleProgressor::SetVals(float share) {
  if (std::exchange(m_share, Clamp01(share)) != m_share) Draw();
}

void CircleProgressor::SetVals(int curr, int max) {
  // A max of zero or less counts as an empty ring, which also avoids dividing by zero.
  SetVals(max > 0 ? static_cast<float>(curr) / static_cast<float>(max) : 0);
}

void CircleProgressor::SetBarColorMoreAmmo() { Get<Mesh>().SetColor(MY_RED); }
void CircleProgressor::SetGreenBarColor() { Get<Mesh>().SetColor(MY_GREEN); }

void CircleProgressor::SetLayer(SortingLayer layer, int order) {
  for (Drawable* drawable : object().GetAllBelow<Drawable>()) drawable->SetSorting(layer, order);
}

void CircleProgressor::Draw() {
  std::vector<Vertex> vertices;
  std::vector<int> triangles;
  for (int dot = 0; dot < DOTS_COUNT; ++dot) {
    // Dividing by DOTS_COUNT - 1 puts the last dot exactly on the arc's end: a share of 0.5 of 360
    // degrees from 90 ends at 270.
    const Vec2 outward =
        Direction(m_startDegrees + m_share * m_maxDegrees * static_cast<float>(dot) / (DOTS_COUNT - 1));
    vertices.push_back({.position = outward * m_innerRadius});
    vertices.push_back({.position = outward * (m_innerRadius + m_width)});
    // Inner vertices are even and outer ones odd. Dot 1 adds 0, 1, 2 and 1, 3, 2; dot 0 has no
    // earlier pair to join.
    if (const int i = 2 * dot; dot > 0) triangles.insert(triangles.end(), {i - 2, i - 1, i, i - 1, i + 1, i});
  }
  Get<Mesh>().Set(std::move(vertices), std::move(triangles));
}

WeaponPictures PicturesOf(Object& weapon) {
  const std::vector<CircleProgressor*> rings = weapon.GetAllBelow<CircleProgressor>();
  WeaponPictures pictures;
  for (Sprite* sprite : weapon.GetAllBelow<Sprite>()) {
    const CircleProgressor* ring = sprite->object().TryGetAbove<CircleProgressor>();
    // A sprite is left out only if the ring above it is one of this weapon's own.
    if (!ring || std::ranges::find(rings, ring) == rings.end()) pictures.sprites.push_back(sprite);
  }
  for (CircleProgressor* ring : rings) {
    for (Drawable* drawable : ring->object().GetAllBelow<Drawable>()) pictures.rings.push_back(drawable);
  }
  return pictures;
}

}  // namespace zorvath
