/*
 * The part of the codec that does not depend on the struct's type. The decoder follows references
 * to nodes, checks their class and flattens lists and arrays into plain elements. The encoder does
 * the reverse: it numbers the nodes, shares layouts between objects and wraps arrays as generic
 * lists. The templates in the header call these for each member they visit.
 */
#include "nrbf/codec.h"

#include <algorithm>
#include <utility>

namespace nrbf {
namespace {

// The format stores a generic list as an object of this system class: an array with spare room, and the count in use.
constexpr std::string_view LIST_CLASS = "System.Collections.Generic.List`1";
constexpr const char* LIST_ITEMS = "_items";
constexpr const char* LIST_SIZE = "_size";
constexpr const char* LIST_VERSION = "_version";
constexpr const char* SYSTEM_LIBRARY = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Finding a member by name is linear, and a list may refer to one object any number of times.
constexpr size_t MAX_MEMBERS = 1024;

// Get returns Null for a member that the document lacks, so absent and null members both come out
// as zero here, while any other type throws.
template <typename T>
T ValueOrZero(const Value& value) {
  if (std::holds_alternative<Null>(value)) return T{};
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw FormatError("a member has the wrong type");
}

// TypeOf yields three primitives, so the default stands for int32.
std::string SystemName(Primitive primitive) {
  switch (primitive) {
    case Primitive::boolean: return "System.Boolean";
    case Primitive::float32: return "System.Single";
    default: return "System.Int32";
  }
}

}  // namespace

bool Decoder::RootHas(std::string_view member) const {
  return !std::holds_alternative<Null>(m_document.Get(*m_document.Resolve<Object>(RootValue()), member));
}

const Object* Decoder::ResolveObject(const Value& value, std::string_view className) const {
  const auto* object = m_document.Resolve<Object>(value);
  if (!object) return nullptr;
  const Layout& layout = m_document.layouts[object->layout];
  // One character more than the class name is kept, to tell an exact name or a generic one from a
  // longer name. For Score, the stored names Score and Score[[...]] pass, but Scores is cut to
  // itself and ScoreBoard to ScoreB, and both are refused.
  const std::string_view withoutArguments = std::string_view(layout.name).substr(0, className.size() + 1);
  if (withoutArguments != className && withoutArguments != std::string(className) + '[') {
    throw FormatError("expected an object of class " + std::string(className));
  }
  if (layout.members.size() > MAX_MEMBERS) throw FormatError("a class has too many members");
  return object;
}

std::vector<Value> Decoder::Elements(const Value& listOrArray) const {
  const auto* reference = std::get_if<Reference>(&listOrArray);
  const auto node = reference ? m_document.nodes.find(reference->id) : m_document.nodes.end();
  // The node decides how it is read: an object must be a generic list, whose array is one step
  // further, and anything else is taken as the array itself.
  const bool isList = node != m_document.nodes.end() && std::holds_alternative<Object>(node->second);
  const Object* list = isList ? ResolveObject(listOrArray, LIST_CLASS) : nullptr;

  const auto* array = m_document.Resolve<Array>(list ? m_document.Get(*list, LIST_ITEMS) : listOrArray);
  if (!array) return {};
  const int64_t size = list ? ValueOrZero<int64_t>(m_document.Get(*list, LIST_SIZE)) : array->length;
  if (size < 0 || size > array->length) throw FormatError("a list's size does not fit its array");

  std::vector<Value> elements;
  for (const Array::Entry& entry : array->entries) {
    // Drops the spare room. With an array of length 4 and a size of 3, the entries at 0 to 2 are
    // kept and the one at 3 is not.
    if (entry.index < size) elements.push_back(entry.value);
  }
  return elements;
}

void Decoder::Read(const Value& value, bool& out) const { out = ValueOrZero<bool>(value); }

void Decoder::Read(const Value& value, float& out) const { out = ValueOrZero<float>(value); }

void Decoder::Read(const Value& value, int& out) const {
  const auto wide = ValueOrZero<int64_t>(value);
  // Integers are held as 64 bits in the document, so 3000000000 gets this far and must not be cut
  // down silently.
  if (!std::in_range<int>(wide)) throw FormatError("a number is too large");
  out = static_cast<int>(wide);
}

void Decoder::Read(const Value& value, std::string& out) const {
  const auto* text = m_document.Resolve<std::string>(value);
  out = text ? *text : std::string();
}

Encoder::Encoder(std::string_view library)
    : m_library(std::string(library) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") {}

// Ids count up from 1. AddMember negates the one it takes for a nested record, and the counter
// itself stays positive.
Id Encoder::NewId() {
  // Some readers keep libraries and objects in one table.
  if (++m_lastId == LIBRARY_ID) ++m_lastId;
  return m_lastId;
}

Value Encoder::AddNode(Id id, Node node) {
  m_document.nodes.emplace(id, std::move(node));
  return Reference{id};
}

Value Encoder::AddObject(Id id, const Layout& layout, std::vector<Value> values) {
  std::vector<Layout>& layouts = m_document.layouts;
  // A layout not seen before gives an index equal to the size, which the push_back then makes
  // valid: with two stored, the new one becomes number 2.
  const auto index = static_cast<size_t>(std::ranges::find(layouts, layout) - layouts.begin());
  if (index == layouts.size()) layouts.push_back(layout);
  return AddNode(id, Object{index, std::move(values)});
}

Encoder::Typed Encoder::AddArray(Array array) {
  // Worked out before the array is moved into its node, as it reads the element type.
  Type type = array.element.kind == Kind::primitive
                  ? Type{Kind::primitive_array, array.element.primitive}
                  : Type{.kind = Kind::library_class, .className = array.element.className + "[]"};
  return {std::move(type), AddNode(NewId(), std::move(array))};
}

Encoder::Typed Encoder::AddList(Array items) {
  const std::string name = std::string(LIST_CLASS) + "[[" + QualifiedName(items.element) + "]]";
  // Read before the items are moved away below.
  const int64_t size = items.length;
  const Id id = NewId();
  const Typed array = AddArray(std::move(items));
  // The array is exactly as long as the list, so the size equals its length. The version is
  // written as zero, and Elements does not look at it.
  const Layout layout{
      name, true, {{LIST_ITEMS, array.type}, {LIST_SIZE, TypeOf<int>()}, {LIST_VERSION, TypeOf<int>()}}};
  return {{.kind = Kind::system_class, .className = name}, AddObject(id, layout, {array.value, size, int64_t{0}})};
}

std::string Encoder::QualifiedName(const Type& element) const {
  if (element.kind == Kind::primitive) return SystemName(element.primitive) + ", " + SYSTEM_LIBRARY;
  return element.className + ", " + m_library;
}

}  // namespace nrbf
