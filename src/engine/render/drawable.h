#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace zorvath {

class Batch;

// The base of whatever a camera shows. Those that are live and on a layer that it sees are drawn by sorting layer,
// then order, then depth, then age. Fields: `layer`, `order`, `color`, `material`.
class Drawable : public Component {
 public:
  ~Drawable() override;

  SortingLayer GetSortingLayer() const { return m_layer; }
  void SetSortingLayer(SortingLayer layer) { m_layer = layer; }
  int Order() const { return m_order; }
  void SetOrder(int order) { m_order = order; }
  void SetSorting(SortingLayer layer, int order) {
    m_layer = layer;
    m_order = order;
  }

  // Multiplies everything that it draws.
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  Material& material() { return m_material; }
  const Material& material() const { return m_material; }

  void Declare(Fields& fields) override;

  // Called for each camera, or for none in a game that is not drawn, so it must not change what the game can see.
  // Place shapes with object().DrawMatrix(), which follows bodies between steps.
  virtual void Draw(Batch& batch) const = 0;

  // The live ones, in no order but the one a camera last put them in.
  static const std::vector<Drawable*>& Live();
  // Puts live ones in this order into the places in Live() that they hold between them: a camera keeps them as it
  // last sorted them, so that the next sort finds them nearly in order.
  static void Rearrange(std::span<const std::size_t> places, std::span<Drawable* const> inOrder);

 protected:
  Drawable();

 private:
  SortingLayer m_layer;
  int m_order = 0;
  Color m_color;
  Material m_material;
  // Its place in Live(), if it is there.
  std::optional<std::size_t> m_indexInLive;

  void OnLivenessChanged() override;
  void LeaveLive();
};

}  // namespace zorvath
