/*
 * Finds a member's value by the position of its name in the object's layout, or gives Null.
 */
#include "nrbf/document.h"

namespace nrbf {

Value Document::Get(const Object& object, std::string_view member) const {
  const std::vector<Member>& members = layouts[object.layout].members;
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == member) return object.values[i];
  }
  return Null{};
}

}  // namespace nrbf
