/*
 * Holds the names of layers, sorting layers and tags in three lists that all of the code below
 * shares, and turns a name into its one-byte position. LoadLayerNames fills the lists from the
 * table; before that, each lookup by name throws. A Layer or SortingLayer carries just the index
 * and Name reads the list again, so loading a reordered table would change what existing values
 * mean.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <vector>

#include "engine/core/error.h"
#include "engine/scene/fields.h"

namespace zorvath {
namespace {

using Names = std::vector<std::string>;
Names layerNames, sortingLayerNames, tagNames;
std::uint8_t defaultSortingLayer = 0;

std::uint8_t IndexOf(const Names& names, std::string_view name, std::string_view kind) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Fail("there is no {} \"{}\"", kind, name);
  return static_cast<std::uint8_t>(found - names.begin());
}

}  // namespace

Layer::Layer(std::string_view name) : m_index(IndexOf(layerNames, name, "layer")) {}

Layer Layer::FromIndex(int index) {
  // The range is checked on the int, since 256 narrowed to a byte would pass as layer 0.
  if (index < 0 || index >= Count()) Fail("there is no layer {}", index);
  Layer layer;
  layer.m_index = static_cast<std::uint8_t>(index);
  return layer;
}

int Layer::Count() { return static_cast<int>(layerNames.size()); }

const std::string& Layer::Name() const { return layerNames.at(m_index); }

SortingLayer::SortingLayer() : m_index(defaultSortingLayer) {}

SortingLayer::SortingLayer(std::string_view name) : m_index(IndexOf(sortingLayerNames, name, "sorting layer")) {}

const std::string& SortingLayer::Name() const { return sortingLayerNames.at(m_index); }

// The empty tag stands for untagged, so it passes without being in the table.
bool IsKnownTag(std::string_view tag) { return tag.empty() || std::ranges::find(tagNames, tag) != tagNames.end(); }

void LoadLayerNames(const Node& table) {
  layerNames = Fields::Read<Names>(table.At("layers"));
  // LayerMask gives each layer one bit of a 64-bit word, hence the limit.
  if (Layer::Count() > Layer::MAX_COUNT) table.At("layers").Fail("too many layers");
  sortingLayerNames = Fields::Read<Names>(table.At("sortingLayers"));
  tagNames = Fields::Read<Names>(table.At("tags"));
  // Must follow the read of the sorting layers, which it searches; a table without "Default"
  // throws here.
  defaultSortingLayer = IndexOf(sortingLayerNames, "Default", "sorting layer");
}

}  // namespace zorvath
