#pragma once

#include <vector>

// Saw tracks as plain data, tied together by ids.
namespace zorvath {

struct SawTileSerializable {
  int id = 0;
  bool placed = false;
  std::vector<int> pathsIds;
  // The tile's top left corner.
  float x = 0, y = 0;

  bool operator==(const SawTileSerializable&) const = default;
};

struct SawPathSerializable {
  int id = -1;
  // In travel order.
  std::vector<int> tilesIds;

  bool operator==(const SawPathSerializable&) const = default;
};

struct SawTilesManagerSerializable {
  std::vector<SawPathSerializable> paths;
  std::vector<SawTileSerializable> tiles;

  bool operator==(const SawTilesManagerSerializable&) const = default;
};

}  // namespace zorvath
