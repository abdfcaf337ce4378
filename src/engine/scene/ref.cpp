/*
 * Hands entities numbered slots and raises a slot's generation when its tenant is destroyed, so
 * that handles kept from before stop matching.
 */
#include "engine/scene/ref.h"

#include <vector>

#include "engine/core/error.h"

namespace zorvath {
namespace {

std::vector<std::uint32_t> freeSlots;
std::uint64_t nextId = 1;

}  // namespace

Handle Entity::TakeSlot() {
  std::vector<std::uint32_t>& generations = Handle::m_generations;
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  const std::uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  return {index, generations[index]};
}

Entity::Entity() : m_id(nextId++), m_handle(TakeSlot()) {}

Entity::~Entity() {
  // With slot 3 at generation 1, handles {3, 1} die here as it turns to 2, and the slot's next
  // tenant gets {3, 2}.
  ++Handle::m_generations[m_handle.index];
  freeSlots.push_back(m_handle.index);
}

void FailDeadRef(bool wasSet) {
  throw Error(wasSet ? "used a reference to something that has been destroyed" : "used a reference that is not set");
}

}  // namespace zorvath
