/*
 * Lends out switched-off objects from a list and makes another when none is free. `GetNext` finds
 * the object, `GetObject` switches it on, and `ReturnObject` switches it off, which is all that
 * marks it as free. Objects can be destroyed while lent, so the list is cleared of them before it
 * is walked.
 */
#include "game/core/pool.h"

#include "engine/core/random.h"

namespace zorvath {
namespace {

// Half the size of the middle of the room, clear of the walls.
constexpr Vec2 CENTER_REACH{8.5f, 4};

// Follows the reference without a test, so `ForgetDestroyed` must run first.
bool IsFree(const Ref<Object>& object) { return !object->IsSwitchedOn(); }

}  // namespace

Pool::Pool(Object& holder, std::vector<Template> templates, int startCount)
    : m_parent(holder), m_templateList(std::move(templates)), m_maxSize(static_cast<std::size_t>(startCount)) {
  while (m_listObjects.size() < m_maxSize) AddObject(Random::Stream());
}

Object& Pool::GetObject() {
  Object& object = GetNext();
  object.SetActive(true);
  return object;
}

Object& Pool::GetObject(Vec2 position, float angle) {
  Object& object = GetNext();
  object.SetPose(position, angle);
  object.SetActive(true);
  return object;
}

void Pool::ReturnObject(Object& object) {
  object.SetActive(false);
  // An object hung elsewhere while in use must come back under the holder, or it would go when its
  // borrowed parent goes.
  if (object.Parent() != m_parent.get()) object.SetParent(m_parent.get());
  object.SetPose({0, 0}, 0);
}

void Pool::HideCenterDecals() {
  ForgetDestroyed();
  for (const Ref<Object>& object : m_listObjects) {
    const Vec2 position = object->Position();
    if (std::abs(position.x) < CENTER_REACH.x && std::abs(position.y) < CENTER_REACH.y) object->SetActive(false);
  }
}

void Pool::HideAllDecals() {
  ForgetDestroyed();
  for (const Ref<Object>& object : m_listObjects) object->SetActive(false);
}

void Pool::DeleteExtraDecal() {
  ForgetDestroyed();
  // Written as a sum because the unsigned `size - m_maxSize` would wrap when the list is short.
  // With a starting size of 10 and 13 objects, the first three go; new ones are appended, so these
  // are the oldest.
  for (std::size_t i = 0; i + m_maxSize < m_listObjects.size(); ++i) m_listObjects[i]->Destroy();
  ForgetDestroyed();
  m_nextIndex = 0;
}

void Pool::ResetAllPool() {
  DeleteExtraDecal();
  for (const Ref<Object>& object : m_listObjects) ReturnObject(*object);
}

Object& Pool::AddObject(Generator& chance) {
  Object& object = chance.Pick(m_templateList).InstantiateInactive(m_parent.get());
  ReturnObject(object);
  m_listObjects.emplace_back(object);
  return object;
}

Object& Pool::GetNext() {
  ForgetDestroyed();
  // A cursor past the end wraps to the front. If the object there is in use, the first free one in
  // the list is taken instead, and the cursor moves to just after it.
  auto next = m_listObjects.begin() + static_cast<std::ptrdiff_t>(m_nextIndex < Size() ? m_nextIndex : 0);
  if (next == m_listObjects.end() || !IsFree(*next)) next = std::ranges::find_if(m_listObjects, IsFree);
  if (next == m_listObjects.end()) return AddObject(Random::Effects());
  m_nextIndex = static_cast<std::size_t>(next - m_listObjects.begin()) + 1;
  return **next;
}

// An object in use may have been hung under something that has gone since.
void Pool::ForgetDestroyed() {
  // An object already marked for destruction may still have a live reference, so both are tested,
  // the reference first.
  std::erase_if(m_listObjects, [](const Ref<Object>& object) { return !object || object->IsDoomed(); });
}

}  // namespace zorvath
