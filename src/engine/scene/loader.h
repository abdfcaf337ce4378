#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace zorvath {

class Component;
class Object;

// Builds subtrees, from content or from other objects. What it returns is a whole root whose components have not been
// told anything yet; the caller places it and then activates it.
class Loader {
 public:
  static Object& NewObject(std::string name, Object* parent);
  // `path` has its extension. A scene comes as one object that holds the scene's roots.
  static Object& Load(const std::string& path);
  static Object& Copy(const Object& original);

 private:
  struct Unread {
    Component* component;
    Node fields;
  };
  struct Twins {
    const Object* original;
    Object* copy;
  };

  static void Build(Object& object, const Node& description, std::vector<Unread>& unread);
  static bool ReadProperty(Object& object, std::string_view key, const Node& value);
  static void ReadFields(Component& component, const Node& values);
  static Object& CopyTree(const Object& original, Object* parent, std::vector<Twins>& twins);
};

}  // namespace zorvath
