/*
 * Turns a list of zone names from content into one bit mask, and reports an unknown name on the
 * node that holds it.
 */
#include "game/grid/zones.h"

#include <map>

#include "engine/content/node.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

void ReadField(const Node& node, Zones& value) {
  static const std::map<std::string_view, int> BITS{
      {"WALLS", zone::WALLS},           {"CENTER", zone::CENTER},
      {"FLOOR", zone::FLOOR},           {"ROOF", zone::ROOF},
      {"BLOCK_LEFT", zone::BLOCK_LEFT}, {"BLOCK_RIGHT", zone::BLOCK_RIGHT},
      {"BLOCK_TOP", zone::BLOCK_TOP},   {"BLOCK_BOTTOM", zone::BLOCK_BOTTOM},
      {"EDGES", zone::EDGES},           {"BLOCK_SIDES", zone::BLOCK_SIDES}};
  // Cleared first, so the list replaces earlier bits instead of adding to them.
  value.bits = zone::NONE;
  for (const Node& name : node.Items()) {
    const auto bit = BITS.find(name.Text());
    if (bit == BITS.end()) name.Fail("no such zone");
    // Groups and repeats may overlap: EDGES is 1 | 4 | 8 = 13, and WALLS after it still gives 13.
    value.bits |= bit->second;
  }
}

}  // namespace zorvath
