#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvath {

// A value read from a content file: a scalar, a list or an ordered map. It never changes, is cheap to copy, and
// remembers where it was written, so that every complaint about it names its file and line.
class Node {
 public:
  struct Entry;
  enum class Kind { null, scalar, list, map };

  Node() = default;
  // `file` is the name that messages and relative paths go by. Throws on bad syntax.
  static Node Parse(std::string_view yaml, std::string_view file);
  // New nodes that count as written where this one was.
  Node MakeScalar(std::string text) const;
  Node MakeList(std::vector<Node> items) const;
  Node MakeMap(std::vector<Entry> entries) const;

  Kind GetKind() const;
  bool IsScalar() const { return GetKind() == Kind::scalar; }
  bool IsList() const { return GetKind() == Kind::list; }
  bool IsMap() const { return GetKind() == Kind::map; }
  // False for a null or an absent value.
  explicit operator bool() const { return GetKind() != Kind::null; }

  // These throw on a value of another kind; a null is an empty list and an empty map.
  const std::string& Text() const;
  float Float() const;
  int Int() const;
  bool Bool() const;
  const std::vector<Node>& Items() const;
  const std::vector<Entry>& Entries() const;

  // Null when the key is absent.
  const Node& operator[](std::string_view key) const;
  // Throws when the key is absent.
  const Node& At(std::string_view key) const;
  // Throws on any other key, to catch misspellings.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  // The path from the content folder, such as "weapons/lab/gun/gun.yaml".
  std::string_view File() const;
  int Line() const;
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  struct Data;
  friend class NodeParser;
  explicit Node(Data data);

  std::shared_ptr<const Data> m_data;
};

struct Node::Entry {
  std::string key;
  Node value;
};

}  // namespace zorvath
