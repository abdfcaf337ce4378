/*
 * Writes a Document as a stream, starting at the root and leaving out nodes that cannot be reached
 * from it. Nodes that are only referred to wait in a queue rather than on the call stack, so a
 * long chain of objects does not deepen the recursion. The set of seen ids has each node written
 * once however many values refer to it, cycles included.
 */
#include <array>
#include <bit>
#include <queue>
#include <set>

#include "nrbf/document.h"

namespace nrbf {
namespace {

constexpr Id NO_HEADERS = -1;
constexpr uint8_t ONE_DIMENSION = 0;

// Strings and value records are written where they are used; other nodes are referred to and follow in turn.
class Writer {
 public:
  explicit Writer(const Document& document) : m_document(document) {}

  std::string Run(std::string_view library) && {
    Put(RecordType::header, m_document.root, NO_HEADERS, int32_t{1}, int32_t{0});
    Put(RecordType::library, LIBRARY_ID);
    PutString(library);
    // Marked before anything is written, so that a reference back to the root does not queue it
    // again.
    m_seen.insert(m_document.root);
    for (m_pending.push(m_document.root); !m_pending.empty(); m_pending.pop()) PutNode(m_pending.front());
    Put(RecordType::end);
    return std::move(m_out);
  }

 private:
  // The type of each argument sets how many bytes go out, so a literal must be given the width
  // that the format wants.
  template <typename... T>
  void Put(T... values) {
    (m_out.append(std::bit_cast<std::array<char, sizeof(T)>>(values).data(), sizeof(T)), ...);
  }

  void PutString(std::string_view text) {
    size_t length = text.size();
    // 300 goes out as 0xAC 0x02: 300 | 0x80 cut to a byte, then 300 >> 7 = 2. An empty text gets a
    // single 0.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    m_out += text;
  }

  void PutNode(Id id) {
    std::visit([&](const auto& node) { PutRecord(id, node); }, m_document.nodes.at(id));
  }

  void PutRecord(Id id, const std::string& text) {
    Put(RecordType::string, id);
    PutString(text);
  }

  void PutRecord(Id id, const Object& object) {
    const Layout& layout = m_document.layouts[object.layout];
    // An existing entry is left alone by emplace, so first->second stays the id of the object that
    // was written with the description.
    if (const auto [first, isNew] = m_firstOfLayout.emplace(object.layout, id); isNew) {
      PutLayout(id, layout);
    } else {
      Put(RecordType::class_with_id, id, first->second);
    }
    // The layout sets the count and the types, so the object must hold a value at each member's
    // index.
    for (size_t i = 0; i < layout.members.size(); ++i) PutValue(layout.members[i].type, object.values[i]);
  }

  void PutRecord(Id id, const Array& array) {
    if (array.element.kind == Kind::primitive) {
      Put(RecordType::primitive_array, id, array.length);
    } else {
      Put(RecordType::array, id, ONE_DIMENSION, int32_t{1}, array.length, array.element.kind);
    }
    PutTypeDetail(array.element);
    auto entry = array.entries.begin();
    for (int32_t index = 0; index < array.length; ++index) {
      // Entries are sparse, and one iterator keeps step with index. An entry out of order would
      // never match and would hold up those after it.
      const bool isStored = entry != array.entries.end() && entry->index == index;
      PutValue(array.element, isStored ? (entry++)->value : Value{});
    }
  }

  void PutLayout(Id id, const Layout& layout) {
    Put(layout.isSystem ? RecordType::typed_system_class : RecordType::typed_library_class, id);
    PutString(layout.name);
    Put(static_cast<int32_t>(layout.members.size()));
    // The format keeps names, kinds and details in separate runs, hence three passes; ReadLayout
    // takes them in the same order.
    for (const Member& member : layout.members) PutString(member.name);
    for (const Member& member : layout.members) Put(member.type.kind);
    for (const Member& member : layout.members) PutTypeDetail(member.type);
    if (!layout.isSystem) Put(LIBRARY_ID);
  }

  void PutTypeDetail(const Type& type) {
    if (type.kind == Kind::primitive || type.kind == Kind::primitive_array) Put(type.primitive);
    if (type.kind == Kind::system_class || type.kind == Kind::library_class) PutString(type.className);
    if (type.kind == Kind::library_class) Put(LIBRARY_ID);
  }

  void PutValue(const Type& type, const Value& value) {
    if (type.kind == Kind::primitive) return PutPrimitive(type.primitive, value);
    if (std::holds_alternative<Null>(value)) return Put(RecordType::null);
    const Id id = std::get<Reference>(value).id;
    // The id counts as seen before its node is written, so a node written in place that leads back
    // to itself gets a reference instead of endless recursion.
    if (m_seen.insert(id).second) {
      if (id < 0 || std::holds_alternative<std::string>(m_document.nodes.at(id))) return PutNode(id);
      m_pending.push(id);
    }
    Put(RecordType::reference, id);
  }

  void PutPrimitive(Primitive primitive, const Value& value) {
    switch (primitive) {
      case Primitive::boolean: return Put(static_cast<uint8_t>(std::get<bool>(value)));
      case Primitive::int32: return Put(static_cast<int32_t>(std::get<int64_t>(value)));
      case Primitive::float32: return Put(std::get<float>(value));
      default: throw FormatError("a primitive type that is not written");
    }
  }

  const Document& m_document;
  std::string m_out;
  std::queue<Id> m_pending;
  std::set<Id> m_seen;
  std::map<size_t, Id> m_firstOfLayout;
};

}  // namespace

std::string Serialise(const Document& document, std::string_view library) { return Writer(document).Run(library); }

}  // namespace nrbf
