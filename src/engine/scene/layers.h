#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Layers and tags go by the names in content/layers.table.yaml, and an unknown name throws. They are looked up in
// the loaded content, so a constant keeps the name (`constexpr auto LAYER = "weapon"`), not the layer.
namespace zorvath {

inline constexpr std::string_view LAYER_TABLE = "layers.table.yaml";

// Decides what an object collides with and which cameras see it. The default is the table's first.
class Layer {
 public:
  static constexpr int MAX_COUNT = 64;

  Layer() = default;
  Layer(std::string_view name);
  Layer(const char* name) : Layer(std::string_view(name)) {}
  static Layer FromIndex(int index);
  static int Count();

  int Index() const { return m_index; }
  const std::string& Name() const;
  bool operator==(const Layer&) const = default;

 private:
  std::uint8_t m_index = 0;
};

class LayerMask {
 public:
  LayerMask() = default;
  LayerMask(std::initializer_list<Layer> layers) {
    for (Layer layer : layers) Set(layer, true);
  }
  static LayerMask All() { return ~LayerMask(); }

  bool Contains(Layer layer) const { return (m_bits >> layer.Index() & 1) != 0; }
  void Set(Layer layer, bool included) {
    const std::uint64_t bit = std::uint64_t{1} << layer.Index();
    m_bits = included ? m_bits | bit : m_bits & ~bit;
  }
  LayerMask operator~() const {
    LayerMask others;
    others.m_bits = ~m_bits;
    return others;
  }
  bool operator==(const LayerMask&) const = default;

 private:
  std::uint64_t m_bits = 0;
};

// Decides what is drawn over what: a later one covers an earlier one. The default is the one named "Default".
class SortingLayer {
 public:
  SortingLayer();
  SortingLayer(std::string_view name);
  SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}

  int Index() const { return m_index; }
  const std::string& Name() const;
  auto operator<=>(const SortingLayer&) const = default;

 private:
  std::uint8_t m_index = 0;
};

bool IsKnownTag(std::string_view tag);

class Node;
// The engine calls this once, before any object exists.
void LoadLayerNames(const Node& table);

}  // namespace zorvath
