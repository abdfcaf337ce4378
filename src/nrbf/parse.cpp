/*
 * Turns the bytes of a stream into a Document in one forward pass. The parser takes the header,
 * then one top-level record after another up to the end marker, and a record that holds others
 * reads them by recursion through ReadRecord. A record with an id lands in the document's nodes,
 * while its owner keeps just a Reference. Layouts are gathered on the way, since a later object
 * may name an earlier one of its class instead of describing the class again. Malformed input ends
 * in a FormatError, and no partial document comes out.
 */
#include <bit>
#include <cstring>
#include <limits>

#include "nrbf/document.h"

namespace nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in the file");

// Reading recurses for each level of nesting, so this bounds the stack that a deep file can use. A
// top-level record is at depth 0; one at 64 still passes and one at 65 is refused.
constexpr int MAX_NESTING = 64;
constexpr int MAX_RANK = 32;
constexpr uint8_t FIRST_SHAPE_WITH_BOUNDS = 3;
constexpr uint8_t LAST_SHAPE = 5;

// Reads from the front of a buffer and never past its end.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : m_rest(bytes) {}

  std::string_view Take(size_t count) {
    if (count > m_rest.size()) throw FormatError("the file ends too early");
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
  }

  size_t Left() const { return m_rest.size(); }

  template <typename T>
  T Read() {
    T value;
    // Copied rather than cast, since the bytes may lie at any alignment. An enumeration read this
    // way can hold a number it has no name for, so the switches over it must reject what they do
    // not know.
    std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
    return value;
  }

  int32_t ReadCount() {
    const auto count = Read<int32_t>();
    if (count < 0) throw FormatError("a negative count");
    return count;
  }

  // A count of things that take at least `bytesEach` each, refused before anything is set aside for them.
  int32_t ReadCountOf(size_t bytesEach) {
    const int32_t count = ReadCount();
    // Widened to 64 bits first, as the product could overflow 32.
    if (static_cast<uint64_t>(count) * bytesEach > m_rest.size())
      throw FormatError("a count exceeds what the file holds");
    return count;
  }

  // The length comes first: seven bits a byte, in at most five bytes.
  std::string ReadString() {
    // 300 is stored as 0xAC 0x02: the low seven bits of the first byte give 44, the second adds 2
    // << 7 = 256, and its clear top bit ends the length. Five bytes give up to 35 bits, hence the
    // 64-bit sum.
    uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Read<uint8_t>();
      length |= uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return std::string(Take(length));
    }
    throw FormatError("a string's length does not end");
  }

 private:
  std::string_view m_rest;
};

// Nothing here reserves memory for a count that the file claims before the bytes for it are known to be there.
class Parser {
 public:
  explicit Parser(std::string_view bytes) : m_in(bytes) {}

  // Callable on an rvalue only, because it moves the document out and leaves the parser spent.
  Document Run() && {
    ReadHeader();
    for (RecordType type = NextRecordType(); type != RecordType::end; type = NextRecordType()) ReadRecord(type, 0);
    return std::move(m_document);
  }

 private:
  void ReadHeader() {
    if (m_in.Read<RecordType>() != RecordType::header) throw FormatError("no stream header");
    m_document.root = m_in.Read<Id>();
    m_in.Read<Id>();  // the id of the remoting headers
    const auto major = m_in.Read<int32_t>();
    const auto minor = m_in.Read<int32_t>();
    if (major != 1 || minor != 0) throw FormatError("an unknown version of the format");
  }

  // A library may be announced before any record. Classes are matched by name alone, so it is passed over.
  RecordType NextRecordType() {
    for (;;) {
      const auto type = m_in.Read<RecordType>();
      if (type != RecordType::library) return type;
      m_in.Read<Id>();
      m_in.ReadString();
    }
  }

  // Gives the value that the owner stores. Nulls, references and boxed primitives carry no id and
  // make no node. A reference may point to a record further on, so its target is not looked up
  // here but in Document::Resolve.
  Value ReadRecord(RecordType type, int depth) {
    if (depth > MAX_NESTING) throw FormatError("records are nested too deeply");
    switch (type) {
      case RecordType::null: return Null{};
      case RecordType::reference: return Reference{m_in.Read<Id>()};
      case RecordType::boxed_primitive: return ReadPrimitive(m_in.Read<Primitive>());
      default: break;
    }
    const auto id = m_in.Read<Id>();
    // The node is read in full before it is entered, so the records nested in it go into the map
    // first. Ids may come in any order but must differ throughout the file, negative ones
    // included.
    if (!m_document.nodes.emplace(id, ReadNode(type, id, depth + 1)).second) throw FormatError("an id is used twice");
    return Reference{id};
  }

  Node ReadNode(RecordType type, Id id, int depth) {
    switch (type) {
      case RecordType::string: return m_in.ReadString();
      case RecordType::class_with_id: return ReadObject(LayoutOf(m_in.Read<Id>()), depth);
      case RecordType::system_class:
      case RecordType::library_class:
      case RecordType::typed_system_class:
      case RecordType::typed_library_class: return ReadObject(ReadLayout(type, id), depth);
      case RecordType::array:
      case RecordType::primitive_array:
      case RecordType::object_array:
      case RecordType::string_array: return ReadEntries(ReadArrayHead(type), depth);
      default: throw FormatError("an unexpected record of type " + std::to_string(static_cast<int>(type)));
    }
  }

  // The id names an object whose own record described the class. ReadLayout enters it before that
  // object's members are read, so even a nested member may use the layout.
  size_t LayoutOf(Id firstObject) const {
    const auto found = m_layoutOfObject.find(firstObject);
    if (found == m_layoutOfObject.end()) throw FormatError("an object of a class that was never described");
    return found->second;
  }

  size_t ReadLayout(RecordType type, Id id) {
    Layout layout{.name = m_in.ReadString(),
                  .isSystem = type == RecordType::system_class || type == RecordType::typed_system_class};
    // A member's name takes a byte at least.
    for (int32_t left = m_in.ReadCountOf(1); left > 0; --left) layout.members.push_back({m_in.ReadString(), {}});
    // A record without types leaves the members at the default Kind::object, and each value is
    // then read as a record of its own.
    if (type == RecordType::typed_system_class || type == RecordType::typed_library_class) {
      // All kinds come first and then all details, hence two passes. An int32 and a string member
      // take two kind bytes, then one primitive byte for the first and nothing for the second.
      for (Member& member : layout.members) member.type.kind = m_in.Read<Kind>();
      for (Member& member : layout.members) member.type = ReadType(member.type.kind);
    }
    if (!layout.isSystem) m_in.Read<Id>();  // the library
    m_document.layouts.push_back(std::move(layout));
    return m_layoutOfObject[id] = m_document.layouts.size() - 1;
  }

  Type ReadType(Kind kind) {
    Type type{kind};
    switch (kind) {
      case Kind::primitive:
      case Kind::primitive_array: type.primitive = m_in.Read<Primitive>(); return type;
      case Kind::system_class:
      case Kind::library_class:
        type.className = m_in.ReadString();
        if (kind == Kind::library_class) m_in.Read<Id>();
        return type;
      case Kind::string:
      case Kind::object:
      case Kind::object_array:
      case Kind::string_array: return type;
    }
    throw FormatError("an unknown kind of member");
  }

  Object ReadObject(size_t layout, int depth) {
    Object object{layout};
    // By index: a nested record may describe a new class, which moves the layouts.
    for (size_t i = 0; i < m_document.layouts[layout].members.size(); ++i) {  // NOLINT(modernize-loop-convert)
      // This reference holds only until ReadRecord runs, which may grow the layouts; nothing may
      // use it after that call.
      const Type& type = m_document.layouts[layout].members[i].type;
      object.values.push_back(type.kind == Kind::primitive ? ReadPrimitive(type.primitive)
                                                           : ReadRecord(NextRecordType(), depth));
    }
    return object;
  }

  Array ReadArrayHead(RecordType type) {
    if (type == RecordType::array) return ReadGeneralArrayHead();
    if (type == RecordType::primitive_array) {
      // The length lies before the element type, so it is read in a statement of its own ahead of
      // ReadType.
      const int32_t length = m_in.ReadCount();
      return WithRoomFor({ReadType(Kind::primitive), length});
    }
    // Entries of other arrays may be runs of nulls, five bytes for any number.
    return {{type == RecordType::string_array ? Kind::string : Kind::object}, m_in.ReadCount()};
  }

  // Every entry of a primitive array is in the file, so its length must fit in what is left.
  Array WithRoomFor(Array array) {
    if (array.element.kind != Kind::primitive) return array;
    if (static_cast<uint64_t>(array.length) * SmallestSize(array.element.primitive) > m_in.Left()) {
      throw FormatError("an array is longer than the file");
    }
    array.entries.reserve(static_cast<size_t>(array.length));
    return array;
  }

  // The least number of bytes one value can take in the file. Characters and decimals vary but
  // take at least one. Unknown numbers count as one too and are refused by ReadPrimitive at the
  // first entry.
  static size_t SmallestSize(Primitive primitive) {
    switch (primitive) {
      case Primitive::int16:
      case Primitive::uint16: return 2;
      case Primitive::int32:
      case Primitive::uint32:
      case Primitive::float32: return 4;
      case Primitive::int64:
      case Primitive::uint64:
      case Primitive::float64:
      case Primitive::time_span:
      case Primitive::date_time: return 8;
      default: return 1;
    }
  }

  // An array of several dimensions is read as one row.
  Array ReadGeneralArrayHead() {
    const auto shape = m_in.Read<uint8_t>();
    const int32_t rank = m_in.ReadCount();
    if (shape > LAST_SHAPE || rank > MAX_RANK) throw FormatError("an unknown shape of array");
    // Dimensions of 3 and 4 make a row of 12, and rank 0 makes an empty array. Both factors stay
    // below 2^31, so the 64-bit product cannot overflow before it is checked.
    int64_t length = rank > 0 ? 1 : 0;
    for (int32_t i = 0; i < rank; ++i) {
      length *= m_in.ReadCount();
      if (length > std::numeric_limits<int32_t>::max()) throw FormatError("an array is too long");
    }
    // These shapes carry one more int32 for each dimension, which must be skipped to reach the
    // element type.
    if (shape >= FIRST_SHAPE_WITH_BOUNDS) m_in.Take(static_cast<size_t>(rank) * sizeof(int32_t));
    return WithRoomFor({ReadType(m_in.Read<Kind>()), static_cast<int32_t>(length)});
  }

  Array ReadEntries(Array array, int depth) {
    for (int32_t index = 0; index < array.length;) {
      if (array.element.kind == Kind::primitive) {
        array.entries.push_back({index++, ReadPrimitive(array.element.primitive)});
        continue;
      }
      const RecordType type = NextRecordType();
      if (type == RecordType::short_null_run || type == RecordType::long_null_run) {
        const int32_t run = type == RecordType::short_null_run ? m_in.Read<uint8_t>() : m_in.ReadCount();
        // Compared with the room that is left, because index + run could overflow.
        if (run > array.length - index) throw FormatError("more null entries than the array holds");
        // A run stores nothing and leaves a gap: in an array of 5, a run of 3 followed by a string
        // gives an entry with index 3.
        index += run;
        continue;
      }
      const Value value = ReadRecord(type, depth);
      if (!std::holds_alternative<Null>(value)) array.entries.push_back({index, value});
      ++index;
    }
    return array;
  }

  // Characters and decimals are passed over and read as null.
  Value ReadPrimitive(Primitive primitive) {
    switch (primitive) {
      // Read as a byte, since copying anything but 0 or 1 into a bool is undefined behaviour.
      case Primitive::boolean: return m_in.Read<uint8_t>() != 0;
      case Primitive::float32: return m_in.Read<float>();
      case Primitive::float64: return m_in.Read<double>();
      case Primitive::byte: return int64_t{m_in.Read<uint8_t>()};
      case Primitive::int8: return int64_t{m_in.Read<int8_t>()};
      case Primitive::int16: return int64_t{m_in.Read<int16_t>()};
      case Primitive::uint16: return int64_t{m_in.Read<uint16_t>()};
      case Primitive::int32: return int64_t{m_in.Read<int32_t>()};
      case Primitive::uint32: return int64_t{m_in.Read<uint32_t>()};
      case Primitive::int64:
      case Primitive::uint64:
      case Primitive::time_span:
      // The 64 bits are kept as they are: times are not converted, and a uint64 of 2^63 or more
      // turns up negative.
      case Primitive::date_time: return m_in.Read<int64_t>();
      // 0xE2 begins with three ones, so two more bytes are skipped; an ASCII character begins with
      // none and is complete.
      case Primitive::character:
        // In UTF-8 the leading ones of the first byte count the bytes.
        if (const int size = std::countl_one(m_in.Read<uint8_t>()); size > 1) m_in.Take(static_cast<size_t>(size) - 1);
        return Null{};
      case Primitive::decimal: m_in.ReadString(); return Null{};
      case Primitive::none: break;
    }
    throw FormatError("an unknown primitive type");
  }

  Cursor m_in;
  Document m_document;
  std::map<Id, size_t> m_layoutOfObject;
};

}  // namespace

Document Parse(std::string_view bytes) { return Parser(bytes).Run(); }

}  // namespace nrbf
