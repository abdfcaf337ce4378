#include "engine/scene/ref.h"

#include <vector>

#include "engine/core/error.h"

namespace zorvath {
namespace {

// Each slot's present generation. Slot 0 is never given out, so the empty handle is never alive.
std::vector<std::uint32_t> generations{1};
std::vector<std::uint32_t> freeSlots;
std::uint64_t nextId = 1;

Handle TakeSlot() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  const std::uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  return {index, generations[index]};
}

}  // namespace

bool Handle::IsAlive() const { return generations[index] == generation; }

Entity::Entity() : m_id(nextId++), m_handle(TakeSlot()) {}

Entity::~Entity() {
  ++generations[m_handle.index];
  freeSlots.push_back(m_handle.index);
}

void FailDeadRef(bool wasSet) {
  throw Error(wasSet ? "used a reference to something that has been destroyed" : "used a reference that is not set");
}

}  // namespace zorvath
