/*
 * Turns YAML text into a tree of shared, unchanging nodes, and reads typed values back out of it.
 * Parse drives NodeParser with the library's events: an opened list or map waits on a stack, and
 * each finished value goes into the container on top, or becomes the root when none is open. The
 * readers check the kind first and end in Fail, which throws with the node's file and line. Copies
 * of a node share one Data, so handing them about costs no deep copy.
 */
#include "engine/content/node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/error.h"
#include "engine/core/number.h"

namespace zorvath {

// The kind decides which of text, items and entries is filled; the others stay empty. The order of
// the fields matters, as nodes are built from positional braces.
struct Node::Data {
  Kind kind = Kind::null;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string text{};
  std::vector<Node> items{};
  std::vector<Entry> entries{};
};

// Builds nodes straight from the parser's events; the library's own tree is slow to build and to search.
class NodeParser final : public YAML::EventHandler {
 public:
  explicit NodeParser(std::string_view file) : m_file(std::make_shared<const std::string>(file)) {}

  const Node& Root() const { return m_root; }

 private:
  struct OpenNode {
    Node::Data data;
    YAML::anchor_t anchor;
    // Set between a map's key and its value; empty while the next node is to be a key.
    std::optional<std::string> key{};
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Finish(DataAt(mark, Node::Kind::null), anchor);
  }
  // Shares the anchored node itself, so a complaint about the alias names the line of the anchor.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Place(m_anchored[anchor]); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Node::Data data = DataAt(mark, Node::Kind::scalar);
    data.text = text;
    Finish(std::move(data), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    m_open.push_back({DataAt(mark, Node::Kind::list), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    m_open.push_back({DataAt(mark, Node::Kind::map), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  // The parser counts lines from 0, people from 1.
  Node::Data DataAt(const YAML::Mark& mark, Node::Kind kind) const { return {kind, m_file, mark.line + 1}; }

  void Close() {
    // Taken off the stack before it is finished, or Place would put the container into itself
    // instead of its parent.
    OpenNode open = std::move(m_open.back());
    m_open.pop_back();
    Finish(std::move(open.data), open.anchor);
  }

  void Finish(Node::Data data, YAML::anchor_t anchor) {
    const Node node(std::move(data));
    if (anchor != YAML::NullAnchor) m_anchored[anchor] = node;
    Place(node);
  }

  // In a map, nodes come as key, value, key, value. For "a: 1", the scalar "a" is kept in
  // open.key; then "1" finds a key waiting, becomes its entry and empties open.key for the next
  // one.
  void Place(const Node& node) {
    if (m_open.empty()) {
      m_root = node;
      return;
    }
    OpenNode& open = m_open.back();
    if (open.data.kind == Node::Kind::list) {
      open.data.items.push_back(node);
    } else if (open.key) {
      open.data.entries.push_back({*std::exchange(open.key, std::nullopt), node});
    } else if (std::ranges::count(open.data.entries, node.Text(), &Node::Entry::key) > 0) {
      node.Fail(Format("\"{}\" is given twice", node.Text()));
    } else {
      open.key = node.Text();
    }
  }

  std::shared_ptr<const std::string> m_file;
  std::vector<OpenNode> m_open;
  std::map<YAML::anchor_t, Node> m_anchored;
  Node m_root;
};

Node::Node(Data data) : m_data(std::make_shared<const Data>(std::move(data))) {}

Node Node::Parse(std::string_view yaml, std::string_view file) {
  std::istringstream stream{std::string(yaml)};
  NodeParser builder(file);
  try {
    // Only the first document is read. Empty text raises no value event, and the root stays null.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& failure) {
    zorvath::Fail("{}:{}: {}", file, failure.mark.line + 1, failure.msg);
  }
  return builder.Root();
}

Node Node::MakeScalar(std::string text) const {
  return Node({Kind::scalar, m_data ? m_data->file : nullptr, Line(), std::move(text)});
}

Node Node::MakeList(std::vector<Node> items) const {
  return Node({Kind::list, m_data ? m_data->file : nullptr, Line(), {}, std::move(items)});
}

Node Node::MakeMap(std::vector<Entry> entries) const {
  return Node({Kind::map, m_data ? m_data->file : nullptr, Line(), {}, {}, std::move(entries)});
}

Node::Kind Node::GetKind() const { return m_data ? m_data->kind : Kind::null; }

// Past the check m_data can't be null, since a node without data counts as null.
const std::string& Node::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return m_data->text;
}

float Node::Float() const {
  // The whole text must be a number: "3px", "inf" and an empty text all fail.
  const std::optional<float> value = ParseNumber<float>(Text());
  if (!value) Fail(Format("expected a number, not \"{}\"", Text()));
  return *value;
}

int Node::Int() const {
  // "3.0" fails as well, since parsing stops at the point, and so does a number too large for an
  // int.
  const std::optional<int> value = ParseNumber<int>(Text());
  if (!value) Fail(Format("expected a whole number, not \"{}\"", Text()));
  return *value;
}

bool Node::Bool() const {
  if (Text() != "true" && Text() != "false") Fail(Format("expected true or false, not \"{}\"", Text()));
  return Text() == "true";
}

const std::vector<Node>& Node::Items() const {
  // Gives a node without data something lasting to return a reference to.
  static const std::vector<Node> NONE;
  if (*this && !IsList()) Fail("expected a list");
  return m_data ? m_data->items : NONE;
}

const std::vector<Node::Entry>& Node::Entries() const {
  static const std::vector<Entry> NONE;
  if (*this && !IsMap()) Fail("expected a map");
  return m_data ? m_data->entries : NONE;
}

const Node& Node::operator[](std::string_view key) const {
  static const Node ABSENT;
  const auto found = std::ranges::find(Entries(), key, &Entry::key);
  return found == Entries().end() ? ABSENT : found->value;
}

const Node& Node::At(std::string_view key) const {
  const Node& value = (*this)[key];
  // A key written with a null value counts as missing too. The map does the complaining, because
  // the absent node has no file or line.
  if (!value) Fail(Format("\"{}\" is missing", key));
  return value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(keys, key) == keys.end()) value.Fail(Format("unknown key \"{}\"", key));
  }
}

// The view points into a string that the nodes of one parse share, so it must not outlive the last
// of them.
std::string_view Node::File() const { return m_data && m_data->file ? *m_data->file : std::string_view(); }

int Node::Line() const { return m_data ? m_data->line : 0; }

// The qualified name is needed: inside the class, plain Fail means this method.
void Node::Fail(std::string_view reason) const { zorvath::Fail("{}:{}: {}", File(), Line(), reason); }

}  // namespace zorvath
