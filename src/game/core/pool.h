#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace zorvath {

// Ready copies of an effect, so that none is made during play. An object is free while it is switched off.
// A pool never refuses: it grows when all are in use.
class Pool {
 public:
  // Each object is made from one of the templates, at random. Free ones wait under the holder. The first `startCount`
  // take the game's stream, as many in every game; those that it grows by take the effects': a pool grows with what
  // is on show, such as the stains, which must not move a game's draw.
  Pool(Object& holder, std::vector<Template> templates, int startCount);

  // A free object, switched on. It is at the origin unless a pose is given, which it has before it is switched on.
  Object& GetObject();
  Object& GetObject(Vec2 position, float angle = 0);
  void ReturnObject(Object& object);

  // These two only switch objects off, and leave them where they are.
  void HideCenterDecals();
  void HideAllDecals();
  // Shrinks back to the starting size, at the cost of the oldest objects.
  void DeleteExtraDecal();
  // The same, and returns every object.
  void ResetAllPool();

  std::size_t Size() const { return m_listObjects.size(); }

 private:
  Object& AddObject(Generator& chance);
  Object& GetNext();
  void ForgetDestroyed();

  Ref<Object> m_parent;
  std::vector<Template> m_templateList;
  std::size_t m_maxSize;
  std::vector<Ref<Object>> m_listObjects;
  // Objects are handed out in turn, starting here.
  std::size_t m_nextIndex = 0;
};

}  // namespace zorvath
