#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace zorvath {

class Batch;
class Drawable;

// Where a drawable stands among those that a camera draws, back to front: by sorting layer, order, nearness, then
// age. The first three are packed into two whole numbers, which compare faster than the fields one by one. No two
// drawables stand in one place.
struct DrawOrder {
  explicit DrawOrder(const Drawable& drawable);

  bool operator<(const DrawOrder& o) const {
    if (sorting != o.sorting) return sorting < o.sorting;
    if (nearness != o.nearness) return nearness < o.nearness;
    return id < o.id;
  }

  std::uint64_t sorting;
  std::uint32_t nearness;
  std::uint64_t id;
};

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

namespace detail {

// A whole number that orders as the signed one does.
inline std::uint32_t Ordered(std::int32_t value) { return static_cast<std::uint32_t>(value) ^ 0x8000'0000U; }

// A whole number that orders as the float does, with -0 and 0 as one.
inline std::uint32_t Ordered(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value + 0.f);
  return bits & 0x8000'0000U ? ~bits : bits | 0x8000'0000U;
}

}  // namespace detail

inline DrawOrder::DrawOrder(const Drawable& drawable)
    : sorting(std::uint64_t{detail::Ordered(drawable.GetSortingLayer().Index())} << 32 |
              detail::Ordered(drawable.Order())),
      nearness(detail::Ordered(-drawable.object().Depth())),
      id(drawable.Id()) {}

}  // namespace zorvath
