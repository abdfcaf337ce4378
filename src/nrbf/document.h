// The MS-NRBF record format as a flat graph of strings, objects and arrays.
//
// Nodes refer to each other by id and never own each other, so cycles and shared nodes in a hostile file cost nothing.
// Most callers want the typed layer in codec.h.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nrbf {

// The bytes are not a well-formed stream, or do not hold what was asked for.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The three enumerations carry the numbers of the published format.
enum class RecordType : uint8_t {
  header = 0,
  class_with_id = 1,
  system_class = 2,
  library_class = 3,
  typed_system_class = 4,
  typed_library_class = 5,
  string = 6,
  array = 7,
  boxed_primitive = 8,
  reference = 9,
  null = 10,
  end = 11,
  library = 12,
  short_null_run = 13,
  long_null_run = 14,
  primitive_array = 15,
  object_array = 16,
  string_array = 17,
};

enum class Kind : uint8_t {
  primitive,
  string,
  object,
  system_class,
  library_class,
  object_array,
  string_array,
  primitive_array,
};

enum class Primitive : uint8_t {
  none = 0,
  boolean = 1,
  byte = 2,
  character = 3,
  decimal = 5,
  float64 = 6,
  int16 = 7,
  int32 = 8,
  int64 = 9,
  int8 = 10,
  float32 = 11,
  time_span = 12,
  date_time = 13,
  uint16 = 14,
  uint32 = 15,
  uint64 = 16,
};

// The declared type of a member or of an array's elements.
struct Type {
  Kind kind = Kind::object;
  Primitive primitive = Primitive::none;  // of a primitive or a primitive array
  std::string className = {};             // of a class

  bool operator==(const Type&) const = default;
};

struct Member {
  std::string name;
  Type type;

  bool operator==(const Member&) const = default;
};

// What all objects of one class share.
struct Layout {
  std::string name;
  bool isSystem = false;
  std::vector<Member> members = {};

  bool operator==(const Layout&) const = default;
};

using Id = int32_t;  // negative for a value record, which is stored inside its owner

constexpr Id LIBRARY_ID = 2;  // of the one library that Serialise writes

struct Reference {
  Id id;
};

using Null = std::monostate;
using Value = std::variant<Null, bool, int64_t, float, double, Reference>;

struct Object {
  size_t layout;                   // index into Document::layouts
  std::vector<Value> values = {};  // one for each member
};

// Holds only the entries that are not null: five bytes of a file can claim two billion null ones.
struct Array {
  struct Entry {
    int32_t index;
    Value value;
  };

  Type element;
  int32_t length = 0;
  std::vector<Entry> entries = {};  // by rising index
};

using Node = std::variant<std::string, Object, Array>;

struct Document {
  Id root = 0;
  std::vector<Layout> layouts;
  std::map<Id, Node> nodes;

  // The node that a value refers to; null for a null value. Throws FormatError when it is anything but a T.
  template <typename T>
  const T* Resolve(const Value& value) const {
    if (std::holds_alternative<Null>(value)) return nullptr;
    const auto* reference = std::get_if<Reference>(&value);
    const auto found = reference ? nodes.find(reference->id) : nodes.end();
    const T* node = found != nodes.end() ? std::get_if<T>(&found->second) : nullptr;
    if (!node) throw FormatError("a member is missing its record or has one of the wrong kind");
    return node;
  }

  // Null for a member that the object does not have.
  Value Get(const Object& object, std::string_view member) const;
};

// Reads up to the end marker and ignores what follows. Time and memory are linear in the size of the input.
// Throws FormatError.
Document Parse(std::string_view bytes);

// Every class that is not a system class is written as belonging to the given library.
// The only primitives written are boolean, int32 and float32.
std::string Serialise(const Document& document, std::string_view library);

}  // namespace nrbf
