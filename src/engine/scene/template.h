#pragma once

#include <string>

#include "engine/core/math.h"

namespace zorvath {

class Object;

// Names an authored object by its path without ".yaml", such as "weapons/lab/gun/gun". As a field it is checked when
// its owner loads. A copy of "block" is named "block(Clone)", and its OnCreate has run when it is returned.
class Template {
 public:
  Template() = default;
  explicit Template(std::string path) : m_path(std::move(path)) {}

  explicit operator bool() const { return !m_path.empty(); }
  const std::string& Path() const { return m_path; }
  bool operator==(const Template&) const = default;

  // With its authored pose, taken as local to the parent.
  Object& Instantiate(Object* parent = nullptr) const;
  // At a world position, with its authored angle or the one given.
  Object& Instantiate(Vec2 position, Object* parent = nullptr) const;
  Object& Instantiate(Vec2 position, float angle, Object* parent = nullptr) const;
  // Switched off, so that it can be configured before its OnCreate.
  Object& InstantiateInactive(Object* parent = nullptr) const;

 private:
  std::string m_path;
};

}  // namespace zorvath
