#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace zorvath {

// The components of one class that have a stage of the frame to themselves, in the order in which they joined.
template <class T>
class Roster {
 public:
  void Join(T& component) { m_members.emplace_back(component); }

  // One that joins during the stage is called in it too.
  void CallLive(void (T::*step)()) {
    std::erase(m_members, nullptr);
    for (std::size_t i = 0; i < m_members.size(); ++i) {
      T& member = *m_members[i];
      if (member.IsLive()) member.Guarded([&member, step] { (member.*step)(); });
    }
  }

 private:
  std::vector<Ref<T>> m_members;
};

}  // namespace zorvath
