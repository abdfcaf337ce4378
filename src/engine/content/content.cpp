/*
 * Finds content files by path and turns object files into finished node trees. Text goes through
 * ReadText and Load, which parses it; LoadExtended then merges in the templates and children, and
 * LoadObject fills in the "$name" parameters. Parsed, extended and finished nodes have a cache
 * each, and DrawingsOf keeps its own on top of them. Define puts a text in place of a file's and
 * drops what is cached under that path, so a reference from Load or LoadObject to that path must
 * not be held across it.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "engine/core/error.h"
#include "engine/platform/files.h"

namespace zorvath {
namespace {

using Entries = std::vector<Node::Entry>;

Entries::iterator FindEntry(Entries& entries, std::string_view key) {
  return std::ranges::find(entries, key, &Node::Entry::key);
}

Node Without(const Node& map, std::string_view key) {
  Entries entries = map.Entries();
  std::erase_if(entries, [key](const Node::Entry& entry) { return entry.key == key; });
  return map.MakeMap(std::move(entries));
}

// Maps merge key by key, a null removes, and anything else replaces.
Node Merged(const Node& base, const Node& over) {
  if (!base.IsMap() || !over.IsMap()) return over;
  Entries entries = base.Entries();
  // Inherited keys keep their place and new ones go to the end: {a: 1, b: {c: 2, d: 3}} under {b:
  // {c: null}, e: 4} becomes {a: 1, b: {d: 3}, e: 4}.
  for (const auto& [key, value] : over.Entries()) {
    const auto inherited = FindEntry(entries, key);
    if (inherited == entries.end()) {
      entries.push_back({key, value});
    } else if (value) {
      inherited->value = Merged(inherited->value, value);
    } else {
      entries.erase(inherited);
    }
  }
  return over.MakeMap(std::move(entries));
}

// Merges `child` in at a path such as "art/barrel", all but the last of which must be there.
Node MergedAtPath(const Node& object, std::string_view path, const Node& child) {
  // For "art/barrel", this call finds the child "art" and the next one merges "barrel" into the
  // children of "art".
  const std::size_t slash = path.find('/');
  const std::string name(path.substr(0, slash));
  Entries children = object["children"].Entries();
  if (slash == std::string_view::npos) {
    // Wrapped as a map of one entry, the child follows the rules of Merged: it is added, merged
    // with its namesake, or removes it when null.
    children = Merged(child.MakeMap(children), child.MakeMap({{name, child}})).Entries();
  } else if (const auto next = FindEntry(children, name); next != children.end()) {
    next->value = MergedAtPath(next->value, path.substr(slash + 1), child);
  } else {
    child.Fail(Format("there is no child \"{}\" to reach into", name));
  }
  Entries entries = Without(object, "children").Entries();
  entries.push_back({"children", child.MakeMap(std::move(children))});
  return object.MakeMap(std::move(entries));
}

const Node& Parameter(const Node& user, const Entries& scope, std::string_view name) {
  // Searched from the back, where Filled puts the innermost parameters, so an inner one hides an
  // outer one of the same name.
  const auto found = std::ranges::find(scope.rbegin(), scope.rend(), name, &Node::Entry::key);
  if (found == scope.rend()) user.Fail(Format("nothing gives \"${}\"", name));
  return found->value;
}

// A lone "$name" becomes the parameter, whatever its kind; inside a longer text, its text.
Node FilledScalar(const Node& scalar, const Entries& scope) {
  const std::string& text = scalar.Text();
  if (text.find('$') == std::string::npos) return scalar;
  // Index text.size() may be asked for when a '$' comes last. A std::string gives a null character
  // there, which is neither letter nor digit.
  const auto isLetter = [&text](std::size_t i) { return std::isalpha(static_cast<unsigned char>(text[i])) != 0; };
  const auto isDigit = [&text](std::size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])) != 0; };

  std::string filled;
  for (std::size_t i = 0; i < text.size();) {
    // A '$' without a letter after it is plain text, as in "5$" or "$5".
    if (text[i] != '$' || !isLetter(i + 1)) {
      filled += text[i++];
      continue;
    }
    std::size_t end = i + 1;
    while (isLetter(end) || isDigit(end)) ++end;
    const Node& value = Parameter(scalar, scope, std::string_view(text).substr(i + 1, end - i - 1));
    // With size 3, "w$size.svg" becomes "w3.svg", but "$size" alone returns the node itself, which
    // may be a list or a map.
    if (i == 0 && end == text.size()) return value;
    filled += value.Text();
    i = end;
  }
  return scalar.MakeScalar(std::move(filled));
}

Node Filled(const Node& node, const Entries& outerScope) {
  if (node.IsScalar()) return FilledScalar(node, outerScope);
  if (node.IsList()) {
    std::vector<Node> items;
    for (const Node& item : node.Items()) items.push_back(Filled(item, outerScope));
    return node.MakeList(std::move(items));
  }
  if (!node.IsMap()) return node;

  Entries scope = outerScope;
  // The values are filled from the outer scope, so "with: {size: $size}" hands an outer parameter
  // on, and entries of one "with" do not see each other.
  for (const auto& [name, value] : node["with"].Entries()) scope.push_back({name, Filled(value, outerScope)});
  Entries entries;
  for (const auto& [key, value] : node.Entries()) {
    if (key != "with") entries.push_back({key, Filled(value, scope)});
  }
  return node.MakeMap(std::move(entries));
}

}  // namespace

Content::Content(std::filesystem::path folder, std::filesystem::path bakedFolder)
    : m_folder(std::move(folder)), m_bakedFolder(std::move(bakedFolder)) {
  ++s_revision;
  if (!is_directory(m_folder)) Fail("the game's content is not at {}", m_folder.string());
  // Joining with "" adds the closing slash if it is lacking, so for a folder "content" 8
  // characters go and "content/art/gun.svg" is listed as "art/gun.svg".
  const std::size_t prefix = (m_folder / "").generic_string().size();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder)) {
    if (entry.is_regular_file()) m_paths.insert(entry.path().generic_string().substr(prefix));
  }
}

bool Content::Exists(std::string_view path) const { return m_paths.contains(path); }

std::vector<std::string> Content::List(std::string_view suffix) const {
  std::vector<std::string> paths;
  std::ranges::copy_if(m_paths, std::back_inserter(paths),
                       [suffix](const std::string& path) { return path.ends_with(suffix); });
  return paths;
}

std::optional<std::string> Content::Find(const Node& from, std::string_view name) const {
  // A name in "guns/gun.yaml" is looked for under "guns/" first, and then from the content folder.
  // For a file at the top, rfind gives npos, the sum wraps to 0, and the folder part is empty.
  std::string path = std::string(from.File().substr(0, from.File().rfind('/') + 1)).append(name);
  // m_paths is compared as text, so "guns/../art/a.svg" has to become "art/a.svg" before it can
  // match.
  if (name.starts_with("..")) path = std::filesystem::path(path).lexically_normal().generic_string();
  if (!Exists(path)) path = name;
  if (!Exists(path)) return std::nullopt;
  return path;
}

std::string Content::Resolve(const Node& from, std::string_view name) {
  std::optional<std::string> path = Find(from, name);
  if (!path) from.Fail(Format("there is no file \"{}\"", name));
  m_referredTo.insert(*path);
  return *std::move(path);
}

// Walks everything the object reaches through the names in its scalars, and returns each drawing
// once. It reads finished objects, so drawings that come from templates and parameters count too.
// The reference lasts until the next Define, which clears m_drawings.
const std::vector<std::string>& Content::DrawingsOf(std::string_view object) {
  if (const auto known = m_drawings.find(object); known != m_drawings.end()) return known->second;
  constexpr std::string_view DRAWING = ".svg", OBJECT = ".yaml";
  std::vector<std::string> drawings;
  std::set<std::string, std::less<>> objects{std::string(object)};
  std::vector<std::string> unread{std::string(object)};
  // A scalar may name a sprite of a drawing, as "gun.svg#body", or another object, as a template field does; a
  // number, a colour or a call names neither.
  const auto note = [&](const Node& scalar) {
    const std::string_view text = std::string_view(scalar.Text()).substr(0, scalar.Text().find('#'));
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '.') ||
        text.find('(') != std::string_view::npos) {
      return;
    }
    if (text.ends_with(DRAWING)) {
      // Find is used and not Resolve, because the text is only a guess at a file: a miss is passed
      // over without an error.
      std::optional<std::string> drawing = Find(scalar, text);
      if (drawing && std::ranges::find(drawings, *drawing) == drawings.end()) drawings.push_back(*std::move(drawing));
    } else if (!text.ends_with(OBJECT)) {
      std::optional<std::string> named = Find(scalar, std::string(text).append(OBJECT));
      // Only a path new to the set is queued, so objects that name each other do not keep the walk
      // going forever.
      if (named && objects.insert(*named).second) unread.push_back(*std::move(named));
    }
  };
  while (!unread.empty()) {
    const std::string path = std::move(unread.back());
    unread.pop_back();
    std::vector<Node> nodes;
    try {
      nodes.push_back(LoadObject(path));
    } catch (const Error&) {  // NOLINT(bugprone-empty-catch): it is reported where it is used
    }
    while (!nodes.empty()) {
      const Node node = std::move(nodes.back());
      nodes.pop_back();
      if (node.IsScalar()) note(node);
      // Pushed in reverse onto a stack, so that the nodes come off in the order they are written.
      if (node.IsList()) nodes.insert(nodes.end(), node.Items().rbegin(), node.Items().rend());
      if (node.IsMap()) {
        for (const auto& entry : node.Entries() | std::views::reverse) nodes.push_back(entry.value);
      }
    }
  }
  return m_drawings.emplace(object, std::move(drawings)).first->second;
}

std::string Content::ReadText(std::string_view path) {
  // A defined text goes before the disk, and needs no file there.
  if (const auto defined = m_defined.find(path); defined != m_defined.end()) return defined->second;
  std::optional<std::string> text = ReadFile(m_folder / path);
  if (!text) Fail("there is no content file \"{}\"", path);
  return std::move(*text);
}

const Node& Content::Load(std::string_view path) {
  if (const auto known = m_parsed.find(path); known != m_parsed.end()) return known->second;
  return m_parsed.emplace(path, Node::Parse(ReadText(path), path)).first->second;
}

const Node& Content::LoadObject(std::string_view path) {
  if (const auto known = m_objects.find(path); known != m_objects.end()) return known->second;
  // A load that threw midway leaves its paths behind, and they would look like a template
  // extending itself in this one.
  m_beingExtended.clear();
  // Parameters are filled only after merging, so an object that overrides an entry in its
  // template's "with" changes what the template's own "$name" becomes.
  return m_objects.emplace(path, Filled(LoadExtended(path), {})).first->second;
}

void Content::Define(std::string path, std::string text) {
  ++s_revision;
  for (NodesByPath* cache : {&m_parsed, &m_extended, &m_objects}) cache->erase(path);
  // What an object names may now be another file.
  m_drawings.clear();
  // Makes Exists, List and Find see the path even when the folder has no such file. It comes
  // before the next line, which moves the path away.
  m_paths.insert(path);
  m_defined[std::move(path)] = std::move(text);
}

const Node& Content::LoadExtended(std::string_view path) {
  if (const auto known = m_extended.find(path); known != m_extended.end()) return known->second;
  // A finished file is found above, so one that is met again is still being worked on.
  if (!m_beingExtended.emplace(path).second) Load(path).Fail("this template extends itself");
  return m_extended.emplace(path, Extend(Load(path))).first->second;
}

Node Content::Extend(const Node& object) {
  // A null child passes through as it is, for MergedAtPath to remove the inherited child with it.
  if (!object) return object;
  // Children are set aside because their keys may be paths, which Merged would take for plain
  // names. They go in last, over those of the template.
  Node result = Without(Without(object, "extends"), "children");
  if (const Node& base = object["extends"]) {
    const std::string& path = *m_bases.insert(Resolve(base, base.Text() + ".yaml")).first;
    // The object's own fields win over the template's, and the template's name is not inherited.
    result = Merged(Without(LoadExtended(path), "name"), result);
  }
  for (const auto& [path, child] : object["children"].Entries()) result = MergedAtPath(result, path, Extend(child));
  return result;
}

}  // namespace zorvath
