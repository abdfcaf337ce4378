#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

struct AnimationGraph;
struct AnimationState;
struct Transition;
class AnimatedProperty;

// A state machine over keyframed clips that poses its object and those under it. Its fields are `speed`, `realTime`,
// and either `file: gun.anim.yaml` or, in place, what such a file holds:
//
//   parameters: {attack: trigger, angry: false, charge: 0}      # a trigger, or the first value
//   on: {attack: fire}                                          # leaves any state
//   states:                                                     # it starts in the first
//     idle:
//       loop: true
//       on: {angry and charge > 0.5: shake, not angry: sulk}    # also == != <; tested every frame
//       tracks:
//         body/head: {angle: {0: -4, 0.6: 4, 1.2: -4}}
//     fire:
//       tracks:
//         barrel: {x: {0: 0, 0.05 out: -0.2, 0.4 back: 0}, image: gun.svg#hot}     # a plain value holds
//         flash: {active: {0: true, 0.1: false}}
//       events: {0.05: Release, 0.4: [Trigger, RayReset(2)]}    # actions; see fields.h
//       next: idle                                              # at the end; or a map of conditions, like `on`
//     aim: {scrub: charge, tracks: {...}}                       # the parameter, 0 to 1, is the time
//
// A key is its time in seconds and, unless it is the state's `ease` (smooth by default), the Ease that leads to it.
// A state may also give its `length` (the last key or event by default), `speed`, and `blend`, the seconds over which
// it takes over from the pose before.
//
// A track's path starts at this object, "." being itself. It sets position, x, y, angle, scale, scaleX, scaleY, depth
// or active; `alpha`; `fade`, which scales the alpha of a whole subtree; any declared field, as `color` or
// `Sprite.order`; `BoxCollider.enabled`; or a shader's number, as `material._Offset`. Numbers, vectors and colours are
// blended, and all else switches. What the next state does not set returns to how the template has it; a state that has
// ended no longer writes. Deactivating the object starts it over, while disabling the component only pauses it.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // These throw on a parameter or state that is not there. A trigger stays set until a transition takes it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  // Enters a state at a share of its length, and takes its pose at once.
  void Play(std::string_view state, float normalizedTime = 0);
  // Back to the first state and the first values.
  void Restart();
  const std::string& StateName() const;
  bool IsIn(std::string_view state) const;
  // Lengths played of the present state; it counts on past 1.
  float NormalizedTime() const;
  bool HasEnded() const { return NormalizedTime() >= 1; }
  float LengthOf(std::string_view state) const;

  // Negative runs backwards.
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  void SetRealTime(bool realTime) { m_realTime = realTime; }

  // The engine's animation stage.
  static void StepAll();

  void Declare(Fields& fields) override;
  void OnFieldsChanged() override;
  void Validate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  const AnimationGraph& Graph() const;
  const AnimationState& State() const;
  void Bind();
  void Step();
  bool TakeFirstOpen(const std::vector<Transition>& transitions, bool fromAnyState);
  void Enter(std::size_t state, float normalizedTime);
  void FireEvents(float from, float to, bool includeStart);
  float ClipTime() const;
  void Pose();

  Node m_file, m_parametersNode, m_anyStateNode, m_statesNode;
  float m_speed = 1;
  bool m_realTime = false;

  std::shared_ptr<const AnimationGraph> m_graph;
  std::vector<AnimatedProperty> m_properties;
  std::vector<float> m_parameters;
  std::size_t m_state = 0;
  // Seconds into the state, not wrapped.
  float m_time = 0;
  float m_blendLeft = 0;
  // The clip time that the objects show, or less than zero when they must be posed again.
  float m_posedTime = -1;
  bool m_justEntered = true;
};

}  // namespace zorvath
