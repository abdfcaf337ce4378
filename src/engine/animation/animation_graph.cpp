/*
 * Turns the nodes that describe an animator into a graph of indices, so that playing it needs no
 * names. AnimationGraph::From keeps one graph for each node of states, and has GraphReader build
 * it when there is none yet. The reader takes parameters first, then the names of all states, then
 * their contents, because scrubs, conditions and transitions become indices into those lists.
 * Track and Condition then answer for a time or a value.
 */
#include "engine/animation/animation_graph.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/error.h"
#include "engine/core/number.h"

namespace zorvath {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// A lone number fills all four parts, so 2 can blend with a vector or a colour. A list counts as
// numbers if its first item does: four items are read as a colour, any other count as a vector.
std::optional<Numbers> ReadNumbers(const Node& value) {
  if (value.IsScalar()) {
    if (value.Text().starts_with('#')) return Fields::Read<Color>(value);
    const std::optional<float> number = ParseNumber<float>(value.Text());
    return number ? std::optional(Numbers{*number, *number, *number, *number}) : std::nullopt;
  }
  if (!value.IsList() || value.Items().empty() || !ReadNumbers(value.Items().front())) return std::nullopt;
  if (value.Items().size() == 4) return Fields::Read<Color>(value);
  const auto vector = Fields::Read<Vec2>(value);
  return Numbers{vector.x, vector.y};
}

// A plain value becomes one key at time 0, which holds throughout. In a map, `0.05 out` is a key
// at 0.05 reached by the ease `out`, and a bare `0.4` takes the usual ease.
std::vector<Keyframe> ReadKeys(const Node& track, Ease usualEase) {
  if (!track.IsMap()) return {{0, usualEase, track, ReadNumbers(track)}};
  std::vector<Keyframe> keys;
  for (const auto& [label, value] : track.Entries()) {
    const std::vector<std::string> words = Words(label);
    if (words.empty() || words.size() > 2) value.Fail("a key is a time and perhaps an ease");
    const float time = value.MakeScalar(words[0]).Float();
    // KeyAt's binary search needs sorted keys, and two at one time would leave no span to blend
    // over.
    if (!keys.empty() && time <= keys.back().time) value.Fail("keys must be in order of time");
    const Ease ease = words.size() == 2 ? Fields::Read<Ease>(value.MakeScalar(words[1])) : usualEase;
    keys.push_back({time, ease, value, ReadNumbers(value)});
  }
  if (keys.empty()) track.Fail("a track needs a key");
  return keys;
}

std::vector<AnimationEvent> ReadEvents(const Node& events) {
  std::vector<AnimationEvent> read;
  for (const auto& [time, calls] : events.Entries()) {
    for (const Node& call : calls.IsList() ? calls.Items() : std::vector{calls}) {
      read.push_back({calls.MakeScalar(time).Float(), Fields::Read<Action>(call)});
    }
  }
  // Events at the same time keep the order of the text.
  std::ranges::stable_sort(read, {}, &AnimationEvent::time);
  return read;
}

template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, std::string_view name, std::string_view kind, const Node& blamed) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) blamed.Fail(Format("the animator has no {} \"{}\"", kind, name));
  return static_cast<std::size_t>(found - list.begin());
}

class GraphReader {
 public:
  AnimationGraph Read(const Node& parameters, const Node& anyState, const Node& states) {
    m_graph.source = states;
    for (const auto& [name, first] : parameters.Entries()) {
      const bool isTrigger = first.Text() == "trigger";
      const float initial = isTrigger || first.Text() == "false" ? 0 : first.Text() == "true" ? 1 : first.Float();
      m_graph.parameters.push_back({name, initial, isTrigger});
    }
    // All names go in before any state is read, so a transition can lead to a state further down.
    // Nor may the list grow while ReadState holds a reference into it.
    for (const Node::Entry& state : states.Entries()) m_graph.states.push_back({.name = state.key});
    for (AnimationState& state : m_graph.states) ReadState(states[state.name], state);
    m_graph.fromAnyState = ReadTransitions(anyState);
    return std::move(m_graph);
  }

 private:
  void ReadState(const Node& node, AnimationState& state) {
    node.AllowKeys({"length", "speed", "blend", "loop", "ease", "scrub", "tracks", "events", "on", "next"});
    const Ease ease = node["ease"] ? Fields::Read<Ease>(node["ease"]) : Ease::smooth;
    for (const auto& [path, properties] : node["tracks"].Entries()) {
      for (const auto& [property, keys] : properties.Entries()) {
        state.tracks.push_back({ChannelFor({path, property, keys}), ReadKeys(keys, ease)});
        state.length = std::max(state.length, state.tracks.back().keys.back().time);
      }
    }
    state.events = ReadEvents(node["events"]);
    const float lastEvent = state.events.empty() ? 0 : state.events.back().time;
    // A given length wins even if it is shorter than the tracks, whose later keys are then not
    // reached; a later event fails instead.
    state.length = node["length"] ? node["length"].Float() : std::max(state.length, lastEvent);
    if (lastEvent > state.length) node["events"].Fail("an event comes after the end");

    if (node["speed"]) state.speed = node["speed"].Float();
    if (node["blend"]) state.blend = node["blend"].Float();
    // The animator divides by the length to count laps, so a state of no length cannot loop.
    state.loop = node["loop"] && node["loop"].Bool() && state.length > 0;
    if (const Node& scrub = node["scrub"]) state.scrub = IndexOf(m_graph.parameters, scrub.Text(), "parameter", scrub);
    state.anyTime = ReadTransitions(node["on"]);
    state.atEnd = ReadTransitions(node["next"]);
  }

  // States that set the same property of the same path share an index, so one AnimatedProperty
  // serves them all and can blend from one state to the next.
  std::size_t ChannelFor(const Channel& wanted) {
    const auto known = std::ranges::find_if(m_graph.channels, [&wanted](const Channel& channel) {
      return channel.path == wanted.path && channel.property == wanted.property;
    });
    // Taken before the push, which may invalidate the iterator. For a new channel it is the old
    // size, just where the push puts it.
    const auto index = static_cast<std::size_t>(known - m_graph.channels.begin());
    if (known == m_graph.channels.end()) m_graph.channels.push_back(wanted);
    return index;
  }

  // A plain name gives a transition with no conditions, which is always open.
  std::vector<Transition> ReadTransitions(const Node& node) const {
    const auto stateAt = [this](const Node& name) { return IndexOf(m_graph.states, name.Text(), "state", name); };
    if (node.IsScalar()) return {{{}, stateAt(node)}};
    std::vector<Transition> transitions;
    for (const auto& [text, target] : node.Entries())
      transitions.push_back({ReadConditions(text, target), stateAt(target)});
    return transitions;
  }

  std::vector<Condition> ReadConditions(const std::string& text, const Node& blamed) const {
    std::vector<Condition> conditions;
    std::vector<std::string> clause;
    // The added word closes the last clause, so `angry and charge > 0.5` gives two conditions. An
    // empty clause, as after a doubled `and`, fails in ReadCondition.
    for (const std::string& word : Words(text + " and")) {
      if (word == "and") {
        conditions.push_back(ReadCondition(std::exchange(clause, {}), blamed));
      } else {
        clause.push_back(word);
      }
    }
    return conditions;
  }

  // Words are split at white space alone, so `charge>0.5` would be looked up as a parameter's
  // name. A bare name holds for any value but 0, which suits flags and set triggers alike.
  Condition ReadCondition(const std::vector<std::string>& words, const Node& blamed) const {
    using enum Condition::Test;
    static const std::map<std::string, Condition::Test> TESTS{
        {"==", equal}, {"!=", unequal}, {">", greater}, {"<", less}};
    const auto parameter = [&](const std::string& name) {
      return IndexOf(m_graph.parameters, name, "parameter", blamed);
    };
    if (words.size() == 1) return {parameter(words[0]), unequal, 0};
    if (words.size() == 2 && words[0] == "not") return {parameter(words[1]), equal, 0};
    if (words.size() != 3 || !TESTS.contains(words[1])) blamed.Fail("expected \"name\", \"not name\" or \"name > 1\"");
    return {parameter(words[0]), TESTS.at(words[1]), blamed.MakeScalar(words[2]).Float()};
  }

  AnimationGraph m_graph;
};

}  // namespace

const Keyframe& Track::KeyAt(float time) const {
  const auto later = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  return later == keys.begin() ? keys.front() : *std::prev(later);
}

// Keys on both sides of the time must have numbers, which are read unchecked. From -4 at 0 to 4 at
// 0.6, a time of 0.3 is a share of 0.5; the later key's ease bends it before it scales the
// difference of 8.
Numbers Track::NumbersAt(float time) const {
  const Keyframe& from = KeyAt(time);
  if (&from == &keys.back()) return *from.numbers;
  const Keyframe& to = *std::next(&from);
  return *from.numbers + (*to.numbers - *from.numbers) * Eased(to.ease, InverseLerp(from.time, to.time, time));
}

bool Condition::Holds(float actual) const {
  switch (test) {
    case Test::equal: return actual == value;
    case Test::unequal: return actual != value;
    case Test::greater: return actual > value;
    case Test::less: return actual < value;
  }
  return false;
}

std::shared_ptr<const AnimationGraph> AnimationGraph::From(const Node& parameters, const Node& anyState,
                                                           const Node& states) {
  if (states.Entries().empty()) states.Fail("an animator needs a state");
  // A graph keeps its `states` node alive, so the address of that node's entries names it for good.
  static std::map<const void*, std::shared_ptr<const AnimationGraph>> known;
  // This refers to the map's own entry, which the next line fills. If reading throws, the entry
  // stays empty and the next call reads again.
  std::shared_ptr<const AnimationGraph>& graph = known[&states.Entries()];
  if (!graph) graph = std::make_shared<const AnimationGraph>(GraphReader().Read(parameters, anyState, states));
  return graph;
}

std::size_t AnimationGraph::ParameterIndex(std::string_view name) const {
  return IndexOf(parameters, name, "parameter", source);
}

std::size_t AnimationGraph::StateIndex(std::string_view name) const { return IndexOf(states, name, "state", source); }

}  // namespace zorvath
