/*
 * Plays a shared, constant graph on one object, keeping only the present state, its time and the
 * parameters' values here. Each step takes at most one open transition, moves the time on, poses,
 * fires the events that were passed, and last looks at the transitions for the end. Enter changes
 * the state without showing it; Pose writes to the objects. The values and the bound properties
 * lie in the order of the graph's parameters and channels, so the graph's indices serve for both.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_graph.h"
#include "engine/content/content.h"
#include "engine/scene/roster.h"

namespace zorvath {
namespace {

Roster<Animator> animators;

// A clip of whole frames must end on its last frame, whichever way their sum is rounded.
constexpr float ROUNDING = 1e-4f;

}  // namespace

REGISTER_COMPONENT(Animator);

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Declare(Fields& fields) {
  fields.Add("file", m_file);
  fields.Add("parameters", m_parametersNode);
  fields.Add("on", m_anyStateNode);
  fields.Add("states", m_statesNode);
  fields.Add("speed", m_speed);
  fields.Add("realTime", m_realTime);
}

void Animator::OnFieldsChanged() {
  if (m_graph) return;
  if (m_file) {
    Content& content = Content::instance();
    const Node& file = content.Load(content.Resolve(m_file, m_file.Text()));
    file.AllowKeys({"parameters", "on", "states"});
    m_graph = AnimationGraph::From(file["parameters"], file["on"], file.At("states"));
  } else {
    m_graph = AnimationGraph::From(m_parametersNode, m_anyStateNode, m_statesNode);
  }
  Restart();
}

void Animator::Validate() {
  Bind();
  for (const AnimationState& state : Graph().states) {
    for (const AnimationEvent& event : state.events) event.action.Validate(object());
    // Showing a key reads it, which finds a missing picture. `active` and `enabled` wake nothing in a sleeping tree.
    for (const Track& track : state.tracks) {
      for (const Keyframe& key : track.keys) m_properties[track.channel].Show(track, key.time, 1);
    }
  }
}

void Animator::OnCreate() {
  Bind();
  animators.Join(*this);
}

// A restart while inactive leaves the first pose unshown, so it is shown here.
void Animator::OnActivate() { Pose(); }

void Animator::OnDeactivate() {
  if (!object().IsActive()) Restart();
}

// The new list replaces the old one only after every track has passed its check, so a failure
// leaves the old one whole.
void Animator::Bind() {
  std::vector<AnimatedProperty> properties;
  for (const Channel& channel : Graph().channels) properties.emplace_back(object(), channel);
  for (const AnimationState& state : Graph().states) {
    for (const Track& track : state.tracks) properties[track.channel].Check(track);
  }
  m_properties = std::move(properties);
}

const AnimationGraph& Animator::Graph() const {
  if (!m_graph) Fail("the animator of {} has no states", object().Path());
  return *m_graph;
}

const AnimationState& Animator::State() const { return Graph().states[m_state]; }

void Animator::SetFloat(std::string_view name, float value) { m_parameters[Graph().ParameterIndex(name)] = value; }

float Animator::GetFloat(std::string_view name) const { return m_parameters[Graph().ParameterIndex(name)]; }

void Animator::Play(std::string_view state, float normalizedTime) {
  Enter(Graph().StateIndex(state), normalizedTime);
  Pose();
}

void Animator::Restart() {
  m_parameters.clear();
  for (const AnimationGraph::Parameter& parameter : Graph().parameters) m_parameters.push_back(parameter.initial);
  Enter(0, 0);
  // Enter has just set the first state's blend, but a restart shows that state in full at once.
  m_blendLeft = 0;
  if (IsLive()) Pose();
}

const std::string& Animator::StateName() const { return State().name; }

bool Animator::IsIn(std::string_view state) const { return Graph().StateIndex(state) == m_state; }

float Animator::NormalizedTime() const {
  const AnimationState& state = State();
  if (state.scrub) return m_parameters[*state.scrub];
  // A state of no length has ended as soon as it begins. A time of 0.39995 in a length of 0.4 also
  // counts as the end.
  if (state.length == 0 || std::abs(m_time - state.length) < ROUNDING) return 1;
  return m_time / state.length;
}

float Animator::LengthOf(std::string_view state) const { return Graph().states[Graph().StateIndex(state)].length; }

void Animator::StepAll() { animators.CallLive(&Animator::Step); }

void Animator::Step() {
  TakeFirstOpen(Graph().fromAnyState, true) || TakeFirstOpen(State().anyTime, false);

  const float delta = (m_realTime ? Time::FRAME : Time::Delta()) * m_speed;
  // Read after the transitions above, so a state entered there already moves on in this step.
  const AnimationState& state = State();
  const float from = m_time;
  if (!state.scrub) m_time += delta * state.speed;
  if (!state.loop) m_time = std::max(m_time, 0.f);
  m_blendLeft = std::max(0.f, m_blendLeft - std::abs(delta));
  Pose();
  // Time that stands still passes no event and no end. A state of no length goes on, since its
  // events at 0 and its `next` would otherwise never come.
  if (m_time == from && state.length > 0) return;

  // The flag is cleared before any event runs, so if it is set afterwards, an event has entered a
  // state and the old one's end no longer matters.
  FireEvents(from, m_time, std::exchange(m_justEntered, false));
  if (m_justEntered) return;
  // A loop tests `next` only in a step that crosses a lap, as from 1.19 to 1.21 with a length of
  // 1.2; any other state tests it in each moving step once it has ended.
  const bool passedEnd = state.loop ? std::floor(from / state.length) != std::floor(m_time / state.length) : HasEnded();
  if (passedEnd && TakeFirstOpen(state.atEnd, false)) Pose();
}

bool Animator::TakeFirstOpen(const std::vector<Transition>& transitions, bool fromAnyState) {
  const auto holds = [this](const Condition& condition) { return condition.Holds(m_parameters[condition.parameter]); };
  const auto isTrigger = [this](const Condition& condition) {
    return m_graph->parameters[condition.parameter].isTrigger;
  };
  for (const auto& [conditions, target] : transitions) {
    if (!std::ranges::all_of(conditions, holds)) continue;
    // A condition that keeps holding would start its own state over in every frame.
    if (fromAnyState && target == m_state && std::ranges::none_of(conditions, isTrigger)) continue;
    // Triggers are spent only when the transition is taken, so one whose other conditions fail
    // stays set.
    for (const Condition& condition : conditions) {
      if (isTrigger(condition)) m_parameters[condition.parameter] = 0;
    }
    Enter(target, 0);
    return true;
  }
  return false;
}

void Animator::Enter(std::size_t state, float normalizedTime) {
  m_state = state;
  m_time = normalizedTime * State().length;
  m_blendLeft = State().blend;
  m_posedTime = -1;
  m_justEntered = true;
  for (AnimatedProperty& property : m_properties) property.BeginBlend();
}

// Stops as soon as an event has sent the animator to another state.
void Animator::FireEvents(float from, float to, bool includeStart) {
  const AnimationState& state = State();
  if (state.events.empty() || state.scrub) return;
  const float margin = to < from ? -ROUNDING : ROUNDING;
  // Both ends shift by the margin in the direction of play, so neighbouring steps meet without
  // overlap. Steps 0.1 to 0.15 and 0.15 to 0.2 cover 0.1001 to 0.1501 and 0.1501 to 0.2001, and an
  // event at 0.15 fires once. A state just entered reaches back to include its start.
  const float start = includeStart ? from - margin : from + margin;
  const float low = std::min(start, to + margin), high = std::max(start, to + margin);
  const auto lapOf = [&state](float time) {
    return state.loop ? static_cast<int>(std::floor(time / state.length)) : 0;
  };

  // The lap before the first is not played: its last event is not this one's first.
  for (int lap = lapOf(std::min(from, to)); lap <= lapOf(high); ++lap) {
    for (const AnimationEvent& event : state.events) {
      const float time = static_cast<float>(lap) * state.length + event.time;
      if (time <= low || time > high) continue;
      Guarded([&] { event.action.Invoke(object()); });
      if (m_justEntered) return;
    }
  }
}

float Animator::ClipTime() const {
  const AnimationState& state = State();
  const float time = state.scrub ? m_parameters[*state.scrub] * state.length : m_time + ROUNDING;
  return state.loop ? Repeat(time, state.length) : std::clamp(time, 0.f, state.length);
}

void Animator::Pose() {
  const AnimationState& state = State();
  const float time = ClipTime();
  // A clip held at its end keeps the same clip time, so it stops writing here.
  if (m_properties.empty() || time == m_posedTime) return;
  const bool takingOver = m_posedTime < 0;
  // While a blend runs the time stays unset, so that the next call poses again even if the clip
  // stands still.
  m_posedTime = m_blendLeft > 0 ? -1 : time;

  // With a blend of 0.2 and 0.05 left, the share is 0.75 before easing.
  const float weight = m_blendLeft > 0 ? Eased(Ease::smooth, 1 - m_blendLeft / state.blend) : 1;
  // Channels that this state has no track for go back to rest, but only until it has fully taken
  // over.
  for (std::size_t channel = 0; takingOver && channel < m_properties.size(); ++channel) {
    if (std::ranges::count(state.tracks, channel, &Track::channel) == 0) m_properties[channel].Rest(weight);
  }
  for (const Track& track : state.tracks) m_properties[track.channel].Show(track, time, weight);
}

}  // namespace zorvath
