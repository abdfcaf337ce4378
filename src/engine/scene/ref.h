#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvath {

// Names an entity by its slot and by which of the slot's tenants it is.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  // Asked of every reference that is used, so it is inline.
  bool IsAlive() const { return m_generations[index] == generation; }
  bool operator==(const Handle&) const = default;

 private:
  friend class Entity;

  // Each slot's present generation. Slot 0 is never given out, so the empty handle is never alive.
  static inline std::vector<std::uint32_t> m_generations{1};
};

// Something that can be destroyed while others still refer to it: an object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  // Rises with every entity made and is never reused: order by it, never by address.
  std::uint64_t Id() const { return m_id; }
  Handle GetHandle() const { return m_handle; }

 protected:
  Entity();

 private:
  static Handle TakeSlot();

  std::uint64_t m_id;
  Handle m_handle;
};

[[noreturn]] void FailDeadRef(bool wasSet);

// How anything is kept beyond one callback. It tests false once its target is gone, and using it then throws.
// `T` only has to be declared, except where the reference is set.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_target(target), m_handle(target ? target->GetHandle() : Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  explicit operator bool() const { return m_handle.IsAlive(); }
  // Null once the target is gone.
  T* get() const { return m_handle.IsAlive() ? m_target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!m_handle.IsAlive()) FailDeadRef(m_target != nullptr);
    return m_target;
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* m_target = nullptr;
  Handle m_handle;
};

}  // namespace zorvath
