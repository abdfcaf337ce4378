#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace zorvath {

// Calls its listeners in the order in which they came. A subscription ends with its owner. While it fires, one that
// is added waits for the next firing and one that is removed is not called.
template <class... Args>
class Event {
 public:
  void Subscribe(const Entity& owner, std::function<void(Args...)> call) {
    std::erase_if(m_listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    m_listeners.push_back(std::make_shared<Listener>(owner.GetHandle(), std::move(call)));
  }

  void Unsubscribe(const Entity& owner) {
    for (const auto& listener : m_listeners) {
      if (listener->owner == owner.GetHandle()) listener->owner = {};
    }
  }

  void Fire(Args... args) const {
    for (const auto& listener : std::vector(m_listeners)) {
      if (listener->owner.IsAlive()) listener->call(args...);
    }
  }

 private:
  struct Listener {
    Listener(Handle owner, std::function<void(Args...)> call) : owner(owner), call(std::move(call)) {}
    Handle owner;
    std::function<void(Args...)> call;
  };
  std::vector<std::shared_ptr<Listener>> m_listeners;
};

}  // namespace zorvath
