#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

// A class names once what content may set and call:
//
//   void Gun::Declare(Fields& fields) {
//     BaseWeapon::Declare(fields);
//     DECLARE_FIELDS(fields, m_ray, m_shotEffect);
//     DECLARE_ACTIONS(fields, &Gun::PlayAnim, &Gun::RayReset);
//   }
//
// That list serves loading, cloning, animation tracks and the content check. A field is any of:
//  - bool, int, float, string, Vec2, Color, Rect, Layer, LayerMask, SortingLayer, Template, Action, Node;
//  - an enumeration, written by name or number;
//  - a Ref, written as a path from the component's object: "art/barrel", ".", "../ring", or "/art" from the root of
//    the template or scene being loaded;
//  - a struct with its own `void Declare(Fields&)`, written as a map;
//  - a vector, array, optional or string-keyed map of fields;
//  - any other type with a `void ReadField(const Node&, T&)` beside it.
#define DECLARE_FIELDS(fields, ...) (fields).AddAll(#__VA_ARGS__, __VA_ARGS__)
#define DECLARE_ACTIONS(fields, ...) (fields).AddActions(this, #__VA_ARGS__, __VA_ARGS__)

namespace zorvath {

class Fields;
class Object;

// A call that content makes, from a button or an animation event: `Close`, or `SetSpeed(2)`. It goes to the first
// component that declares the name, on the calling object or else on the nearest above it.
class Action {
 public:
  explicit operator bool() const { return !m_name.empty(); }
  // An empty action does nothing. One that reaches nothing throws, from either of these.
  void Invoke(Object& from) const;
  void Validate(Object& from) const;

 private:
  friend void ReadField(const Node& node, Action& value);
  std::function<void(const Node&)> Find(Object& from) const;

  std::string m_name;
  Node m_argument;
};

void ReadField(const Node& node, bool& value);
void ReadField(const Node& node, int& value);
void ReadField(const Node& node, float& value);
void ReadField(const Node& node, std::string& value);
// [x, y], or one number for both.
void ReadField(const Node& node, Vec2& value);
void ReadField(const Node& node, Color& value);
void ReadField(const Node& node, Rect& value);
void ReadField(const Node& node, Layer& value);
// A list of layers, `all`, or `{except: [layers]}`.
void ReadField(const Node& node, LayerMask& value);
void ReadField(const Node& node, SortingLayer& value);
void ReadField(const Node& node, Template& value);
void ReadField(const Node& node, Action& value);
void ReadField(const Node& node, Node& value);

// Tells the copy of an entity inside a subtree that is being cloned; any other entity stands for itself.
using CloneMap = std::function<Entity*(Entity*)>;

// How each kind of field is read and how its references follow a clone. `owner` is where paths start.
template <class T>
struct FieldCodec;

namespace detail {
// Out of line, so that each field type does not bring a shared_ptr of its own to compile.
std::shared_ptr<void> Own(void* value, void (*destroy)(void*));
}  // namespace detail

// One declared field, with its type erased.
struct Field {
  struct Type {
    const std::type_info& info;
    void (*read)(const Node& node, void* value, Object* owner);
    void (*copy)(void* value, const void* source);
    void (*remap)(void* value, const CloneMap& map);
    // A copy of the value, for `copy` to put back later.
    std::shared_ptr<void> (*keep)(const void* value);
  };

  std::string_view name;
  void* value;
  const Type* type;

  // Null when the field has another type.
  template <class T>
  T* As() const {
    return type->info == typeid(T) ? static_cast<T*>(value) : nullptr;
  }
};

// Collects what one instance declares.
class Fields {
 public:
  using Call = std::function<void(const Node& argument)>;

  // Of the actions, only the one named here is kept, and a list that looks for one keeps no fields.
  explicit Fields(std::string_view wantedAction = {}) : m_wantedAction(wantedAction) {}

  // The name must outlive this list, as a literal does.
  template <class T>
  void Add(std::string_view name, T& value) {
    if (!m_wantedAction.empty()) return;
    static constexpr Field::Type TYPE{
        typeid(T),
        [](const Node& node, void* to, Object* owner) { FieldCodec<T>::Read(node, *static_cast<T*>(to), owner); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* to, const CloneMap& map) { FieldCodec<T>::Remap(*static_cast<T*>(to), map); },
        [](const void* from) {
          return detail::Own(new T(*static_cast<const T*>(from)), [](void* kept) { delete static_cast<T*>(kept); });
        }};
    Push({name, &value, &TYPE});
  }

  // An action takes nothing, or one argument of a field's type.
  template <class Self, class Base, class Result, class... Argument>
  void AddAction(std::string_view name, Self* self, Result (Base::*operation)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1);
    if (name != m_wantedAction) return;
    m_action = [self, operation]([[maybe_unused]] const Node& argument) {
      (self->*operation)(Read<std::remove_cvref_t<Argument>>(argument)...);
    };
  }

  template <class... T>
  void AddAll(std::string_view names, T&... values) {
    if (m_wantedAction.empty()) (Add(TakeName(names), values), ...);
  }
  template <class Self, class... Operation>
  void AddActions(Self* self, std::string_view names, Operation... operations) {
    if (!m_wantedAction.empty()) (AddAction(TakeName(names), self, operations), ...);
  }

  // Reads a value that holds no Ref, such as a data table.
  template <class T>
  static T Read(const Node& node) {
    T value{};
    FieldCodec<T>::Read(node, value, nullptr);
    return value;
  }

  const std::vector<Field>& All() const { return m_fields; }
  const Field* Find(std::string_view name) const;
  const Call& WantedAction() const { return m_action; }
  // Sets the fields that the map names, and throws on a key that is none.
  void Load(const Node& map, Object* owner) const;
  void Remap(const CloneMap& map) const;

 private:
  static std::string_view TakeName(std::string_view& names);
  void Push(const Field& field);

  std::vector<Field> m_fields;
  std::string_view m_wantedAction;
  Call m_action;
};

namespace detail {
int ReadEnumerator(const Node& node, const std::vector<std::string_view>& names);
// The object at the path, or the first of its components, that `fits`.
Entity& ReadReference(const Node& path, Object* owner, bool (*fits)(Entity&), const std::type_info& wanted);
}  // namespace detail

template <class T>
struct FieldCodec {
  static constexpr bool DECLARES_FIELDS = requires(T value, Fields fields) { value.Declare(fields); };

  static void Read(const Node& node, T& value, [[maybe_unused]] Object* owner) {
    if constexpr (requires { ReadField(node, value); }) {
      ReadField(node, value);
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(detail::ReadEnumerator(node, EnumNames<T>()));
    } else {
      Fields fields;
      value.Declare(fields);
      fields.Load(node, owner);
    }
  }
  static void Remap([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& map) {
    if constexpr (DECLARES_FIELDS) {
      Fields fields;
      value.Declare(fields);
      fields.Remap(map);
    }
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& value, Object* owner) {
    const auto fits = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
    value = dynamic_cast<T*>(&detail::ReadReference(node, owner, fits, typeid(T)));
  }
  static void Remap(Ref<T>& value, const CloneMap& map) { value = dynamic_cast<T*>(map(value.get())); }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Node& node, std::optional<T>& value, Object* owner) {
    value = T{};
    FieldCodec<T>::Read(node, *value, owner);
  }
  static void Remap(std::optional<T>& value, const CloneMap& map) {
    if (value) FieldCodec<T>::Remap(*value, map);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Node& node, std::vector<T>& values, Object* owner) {
    values.clear();
    for (const Node& item : node.Items()) FieldCodec<T>::Read(item, values.emplace_back(), owner);
  }
  static void Remap(std::vector<T>& values, const CloneMap& map) {
    for (T& value : values) FieldCodec<T>::Remap(value, map);
  }
};

template <class T, std::size_t COUNT>
struct FieldCodec<std::array<T, COUNT>> {
  static void Read(const Node& node, std::array<T, COUNT>& values, Object* owner) {
    if (node.Items().size() != COUNT) node.Fail("expected " + std::to_string(COUNT) + " items");
    for (std::size_t i = 0; i < COUNT; ++i) FieldCodec<T>::Read(node.Items()[i], values[i], owner);
  }
  static void Remap(std::array<T, COUNT>& values, const CloneMap& map) {
    for (T& value : values) FieldCodec<T>::Remap(value, map);
  }
};

template <class T, class Less>
struct FieldCodec<std::map<std::string, T, Less>> {
  static void Read(const Node& node, std::map<std::string, T, Less>& values, Object* owner) {
    for (const auto& [key, item] : node.Entries()) FieldCodec<T>::Read(item, values[key], owner);
  }
  static void Remap(std::map<std::string, T, Less>& values, const CloneMap& map) {
    for (auto& entry : values) FieldCodec<T>::Remap(entry.second, map);
  }
};

}  // namespace zorvath
