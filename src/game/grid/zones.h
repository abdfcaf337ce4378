#pragma once

namespace zorvath {

class Node;

// An OR of the zone bits, as a field: `zones: [WALLS, BLOCK_SIDES]`.
struct Zones {
  int bits = 0;
};

void ReadField(const Node& node, Zones& value);

}  // namespace zorvath
