/*
 * Turns content nodes into field values, and finds the fields, actions and entities that content
 * names. Fields::Load looks up each key and calls that field's type-erased reader, which reaches a
 * ReadField here or goes on into a nested type. Actions use the same Declare lists, but search
 * them for one name. Text that fits nothing is reported through its node's Fail.
 */
#include "engine/scene/fields.h"

#include <charconv>

#include "engine/content/content.h"
#include "engine/core/number.h"
#include "engine/scene/component.h"

namespace zorvath {
namespace {

// Makes a `Named` from the node's text, and adds the file and line to its complaint.
template <class Named>
Named ReadNamed(const Node& node) {
  const std::string_view name = node.Text();
  try {
    return Named(name);
  } catch (const Error& failure) {
    node.Fail(failure.what());
  }
}

Color ReadHexColor(const Node& node) {
  const std::string& text = node.Text();
  const char* const end = text.data() + text.size();
  const bool hasAlpha = text.size() == 9;
  unsigned bits = 0;
  // The length is tested first, so the characters at 0 and 1 exist. Parsing must also reach the
  // end, which turns away "#12x456", where it stops at the x.
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
    node.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
  }
  // With alpha, the lowest byte is split off: "#ff000080" gives the color 0xff0000 and an alpha of
  // 128/255, about 0.5.
  return hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Color::Hex(bits);
}

}  // namespace

void ReadField(const Node& node, bool& value) { value = node.Bool(); }
void ReadField(const Node& node, int& value) { value = node.Int(); }
void ReadField(const Node& node, float& value) { value = node.Float(); }
void ReadField(const Node& node, std::string& value) { value = node.Text(); }
void ReadField(const Node& node, Node& value) { value = node; }
void ReadField(const Node& node, Layer& value) { value = ReadNamed<Layer>(node); }
void ReadField(const Node& node, SortingLayer& value) { value = ReadNamed<SortingLayer>(node); }

void ReadField(const Node& node, Vec2& value) {
  if (node.IsScalar()) {
    value = Vec2(node.Float());
    return;
  }
  // The array reader insists on exactly two items.
  const auto [x, y] = Fields::Read<std::array<float, 2>>(node);
  value = {x, y};
}

void ReadField(const Node& node, Color& value) {
  if (node.IsScalar()) {
    value = ReadHexColor(node);
    return;
  }
  const auto [r, g, b, a] = Fields::Read<std::array<float, 4>>(node);
  value = {r, g, b, a};
}

void ReadField(const Node& node, Rect& value) {
  const auto [minX, minY, maxX, maxY] = Fields::Read<std::array<float, 4>>(node);
  value = {{minX, minY}, {maxX, maxY}};
}

void ReadField(const Node& node, LayerMask& value) {
  if (node.IsMap()) {
    node.AllowKeys({"except"});
    // The inner mask is read by this same function, so `except` also takes `all`.
    value = ~Fields::Read<LayerMask>(node.At("except"));
  } else if (node.IsScalar() && node.Text() == "all") {
    value = LayerMask::All();
  } else {
    // Starts afresh, so that layers the field held before are not kept beside the listed ones.
    value = {};
    for (const Node& item : node.Items()) value.Set(ReadNamed<Layer>(item), true);
  }
}

void ReadField(const Node& node, Template& value) {
  constexpr std::string_view EXTENSION = ".yaml";
  std::string path = Content::instance().Resolve(node, node.Text() + std::string(EXTENSION));
  // Its file is read now, as what names it loads, so that its first copy in the middle of a play does not wait for
  // it. A file that cannot be read fails later, where it is used.
  try {
    Content::instance().LoadObject(path);
  } catch (const Error&) {  // NOLINT(bugprone-empty-catch): it is reported where it is used
  }
  // Takes off the five characters added for the lookup, as the Template keeps its path without
  // them. This counts on the resolved path still ending in the extension.
  path.resize(path.size() - EXTENSION.size());
  value = Template(std::move(path));
}

void ReadField(const Node& node, Action& value) {
  const std::string& text = node.Text();
  const std::size_t open = text.find('(');
  if (open != std::string::npos && !text.ends_with(')')) node.Fail("expected Name or Name(argument)");
  value.m_name = text.substr(0, open);
  // For "SetSpeed(2)" the parenthesis is at 8 of 11 characters, so the name is the first 8 and the
  // argument is 11 - 8 - 2 = 1 character from 9, "2". Without a parenthesis the whole text is the
  // name and the argument is empty text.
  value.m_argument = node.MakeScalar(open == std::string::npos ? "" : text.substr(open + 1, text.size() - open - 2));
}

// Has each component declare itself into a list that keeps only the wanted action, and stops at
// the first that has it. Components are asked in their order on the object, then on its parent,
// and so on up. The result holds a plain pointer to its component, so it must not outlive it;
// Invoke calls it at once.
Fields::Call Action::Find(Object& from) const {
  for (const Object* object = &from; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      Fields declared(m_name);
      component->Declare(declared);
      if (declared.WantedAction()) return declared.WantedAction();
    }
  }
  m_argument.Fail(Format("nothing on or above {} has the action \"{}\"", from.Path(), m_name));
}

void Action::Invoke(Object& from) const {
  if (*this) Find(from)(m_argument);
}

void Action::Validate(Object& from) const {
  // The result is dropped: the search itself throws when nothing has the action.
  if (*this) Find(from);
}

const Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(m_fields, name, &Field::name);
  return found == m_fields.end() ? nullptr : &*found;
}

void Fields::Load(const Node& map, Object* owner) const {
  for (const auto& [name, value] : map.Entries()) {
    const Field* field = Find(name);
    if (!field) value.Fail(Format("unknown field \"{}\"", name));
    // A key whose node tests false leaves its field as it was, though its name must still be a
    // known one. Fields that the map leaves out are not touched either.
    if (value) field->type->read(value, field->value, owner);
  }
}

void Fields::Remap(const CloneMap& map) const {
  for (const Field& field : m_fields) field.type->remap(field.value, map);
}

// Takes "a" off the front of "a, b", and "Fire" off "&Gun::Fire, &Gun::Hide".
std::string_view Fields::TakeName(std::string_view& names) {
  // Without a comma the rest of the list is the item, and the list ends up empty. The next name
  // keeps its leading space, which the search below cuts off; when it finds neither colon nor
  // space, npos + 1 wraps to 0 and the item stays whole.
  const std::size_t comma = std::min(names.find(','), names.size());
  const std::string_view item = names.substr(0, comma);
  names.remove_prefix(std::min(comma + 1, names.size()));
  return item.substr(item.find_last_of(": ") + 1);
}

void Fields::Push(const Field& field) {
  constexpr std::size_t USUAL_COUNT = 16;
  // Has an effect on the first push only; a list of more than 16 fields grows as usual.
  m_fields.reserve(USUAL_COUNT);
  m_fields.push_back(field);
}

namespace detail {

// The deleter remembers the type that the void pointer has lost.
std::shared_ptr<void> Own(void* value, void (*destroy)(void*)) { return {value, destroy}; }

int ReadEnumerator(const Node& node, const std::vector<std::string_view>& names) {
  // Names go first; a number is tried only when the text matches none.
  if (const std::optional<int> named = FindEnumerator(names, node.Text())) return *named;
  if (const std::optional<int> number = ParseNumber<int>(node.Text())) return *number;
  node.Fail(Format("\"{}\" is not one of this field's choices", node.Text()));
}

Entity& ReadReference(const Node& path, Object* owner, bool (*fits)(Entity&), const std::type_info& wanted) {
  // Fields::Read passes no owner, so a Ref inside a plain data table ends here.
  if (!owner) path.Fail("only a component can refer to an object");
  const std::string_view text = path.Text();
  // A leading slash starts from the root: "/art" looks for "art" there, while "art" starts at the
  // owner.
  Object* object = text.starts_with('/') ? owner->Root().FindChild(text.substr(1)) : owner->FindChild(text);
  if (!object) path.Fail(Format("there is no \"{}\" from {}", text, owner->Path()));
  // The object itself is tried before its components, of which the first that fits is taken, even
  // if a later one would fit too.
  if (fits(*object)) return *object;
  for (const auto& component : object->Components()) {
    if (fits(*component)) return *component;
  }
  path.Fail(Format("{} has no {}", object->Path(), ClassName(wanted)));
}

}  // namespace detail
}  // namespace zorvath
