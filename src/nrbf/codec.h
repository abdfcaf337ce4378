// Plain structs to and from the record format. A struct names its class and lists its members once:
//
//   struct Score {
//     static constexpr std::string_view CLASS_NAME = "Score";
//     static void Members(auto& self, auto&& visit) {
//       visit("points", self.points);
//       visit("laps", self.laps);                // a std::vector is a generic list...
//       visit("flags", self.flags, nrbf::ARRAY);  // ...unless it is marked as an array
//     }
//     ...
//
// A member is a bool, int, float, std::string, another such struct, or a std::vector of bools, ints, floats or structs.
// A struct that is a direct member of another is a value record.
#pragma once

#include <any>
#include <concepts>
#include <typeindex>
#include <utility>

#include "nrbf/document.h"

namespace nrbf {

enum Container { LIST, ARRAY };

template <typename T>
concept Record = requires {
  T::CLASS_NAME;
};

// Fills structs from a document. Members are matched by name: an unknown one is ignored, a missing or null one gets its
// zero value, and null entries of a list are left out. A member of the wrong type throws FormatError.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : m_document(Parse(bytes)) {}

  template <Record T>
  T Root() const {
    T record;
    Read(RootValue(), record);
    return record;
  }

  // Tells a member that an older version did not write from an empty one.
  bool RootHas(std::string_view member) const;

 private:
  Value RootValue() const { return Reference{m_document.root}; }
  const Object* ResolveObject(const Value& value, std::string_view className) const;
  std::vector<Value> Elements(const Value& listOrArray) const;

  void Read(const Value& value, bool& out) const;
  void Read(const Value& value, int& out) const;
  void Read(const Value& value, float& out) const;
  void Read(const Value& value, std::string& out) const;

  // A list may refer to one object any number of times, five bytes each: each object is read once.
  template <Record T>
  void Read(const Value& value, T& out) const {
    const auto* reference = std::get_if<Reference>(&value);
    const std::pair<Id, std::type_index> key{reference ? reference->id : 0, typeid(T)};
    if (const auto read = m_read.find(key); reference && read != m_read.end()) {
      out = std::any_cast<const T&>(read->second);
      return;
    }
    const Object* object = ResolveObject(value, T::CLASS_NAME);
    T::Members(out, [&](std::string_view name, auto& member, Container = LIST) {
      Read(object ? m_document.Get(*object, name) : Value{}, member);
    });
    if (reference && reference->id != m_document.root) m_read.emplace(key, out);
  }

  template <typename T>
  void Read(const Value& value, std::vector<T>& out) const {
    out.clear();
    for (const Value& element : Elements(value)) {
      T item{};
      Read(element, item);
      out.push_back(std::move(item));
    }
  }

  Document m_document;
  mutable std::map<std::pair<Id, std::type_index>, std::any> m_read;
};

// Builds the document of a struct, with the full type information that other readers of the format need.
class Encoder {
 public:
  // `library` is the name under which the structs' classes are stored.
  template <Record T>
  static std::string Encode(const T& root, std::string_view library) {
    Encoder encoder(library);
    encoder.m_document.root = std::get<Reference>(encoder.AddRecord(root, encoder.NewId())).id;
    return Serialise(encoder.m_document, encoder.m_library);
  }

 private:
  explicit Encoder(std::string_view library);

  template <typename T>
  static Type TypeOf() {
    if constexpr (Record<T>) {
      return {.kind = Kind::library_class, .className = std::string(T::CLASS_NAME)};
    } else if constexpr (std::same_as<T, std::string>) {
      return {Kind::string};
    } else if constexpr (std::same_as<T, bool>) {
      return {Kind::primitive, Primitive::boolean};
    } else if constexpr (std::same_as<T, int>) {
      return {Kind::primitive, Primitive::int32};
    } else {
      static_assert(std::same_as<T, float>);
      return {Kind::primitive, Primitive::float32};
    }
  }

  struct Typed {
    Type type;
    Value value;
  };

  template <typename T>
  Typed AddMember(const T& member, Container) {
    if constexpr (Record<T>) {
      return {TypeOf<T>(), AddRecord(member, -NewId())};
    } else {
      return {TypeOf<T>(), AddElement(member)};
    }
  }

  template <typename T>
  Typed AddMember(const std::vector<T>& member, Container container) {
    Array array{TypeOf<T>()};
    for (const T& item : member) array.entries.push_back({array.length++, AddElement(item)});
    return container == LIST ? AddList(std::move(array)) : AddArray(std::move(array));
  }

  template <typename T>
  Value AddElement(const T& item) {
    if constexpr (Record<T>) {
      return AddRecord(item, NewId());
    } else if constexpr (std::same_as<T, std::string>) {
      return AddNode(NewId(), item);
    } else if constexpr (std::same_as<T, int>) {
      return int64_t{item};
    } else {
      return item;
    }
  }

  template <Record T>
  Value AddRecord(const T& record, Id id) {
    Layout layout{std::string(T::CLASS_NAME)};
    std::vector<Value> values;
    T::Members(record, [&](std::string_view name, const auto& member, Container container = LIST) {
      Typed added = AddMember(member, container);
      layout.members.push_back({std::string(name), std::move(added.type)});
      values.push_back(added.value);
    });
    return AddObject(id, layout, std::move(values));
  }

  Id NewId();
  Value AddNode(Id id, Node node);
  Value AddObject(Id id, const Layout& layout, std::vector<Value> values);
  Typed AddArray(Array array);
  Typed AddList(Array items);
  std::string QualifiedName(const Type& element) const;

  std::string m_library;
  Document m_document;
  Id m_lastId = 0;
};

}  // namespace nrbf
