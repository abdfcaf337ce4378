#pragma once

#include <cstdint>

#include "engine/scene/ref.h"

namespace zorvath {

class Component;
class Object;

// Tells objects apart, even after they are destroyed. A hook that counts distinct objects takes one, so its caller
// can pass whatever it has: an object or a component of it, by reference, pointer or Ref.
class ObjectKey {
 public:
  ObjectKey() = default;
  ObjectKey(const Object& object);
  ObjectKey(const Object* object);
  ObjectKey(const Component& component);
  ObjectKey(const Component* component);
  template <class T>
  ObjectKey(const Ref<T>& ref) : ObjectKey(ref.get()) {}

  explicit operator bool() const { return m_id != NOBODY; }
  bool operator==(const ObjectKey&) const = default;

 private:
  static constexpr std::uint64_t NOBODY = UINT64_MAX;

  std::uint64_t m_id = NOBODY;
};

}  // namespace zorvath
