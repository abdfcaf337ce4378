#pragma once

#include <string>
#include <typeinfo>

namespace zorvath {

// The class's name as written, without its namespace.
std::string ClassName(const std::type_info& type);
[[noreturn]] void FailNoInstance(const std::type_info& type);

// The base of a class with one instance at a time: `class Game : public Component, public Single<Game>`.
// It is registered from its construction to its destruction, and the newest wins.
template <class T>
class Single {
 public:
  Single(const Single&) = delete;
  Single& operator=(const Single&) = delete;

  // Throws when there is none.
  static T& instance() {
    if (!m_instance) FailNoInstance(typeid(T));
    return *static_cast<T*>(m_instance);
  }
  static T* TryInstance() { return static_cast<T*>(m_instance); }

 protected:
  Single() { m_instance = this; }
  ~Single() {
    if (m_instance == this) m_instance = nullptr;
  }

 private:
  static inline Single* m_instance = nullptr;
};

}  // namespace zorvath
