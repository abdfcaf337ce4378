#pragma once

#include <functional>

#include "engine/animation/animation_graph.h"

namespace zorvath {

class Component;

// A channel of an animator, tied to the object or field that it sets. It does nothing once that is destroyed.
class AnimatedProperty {
 public:
  // Throws when the channel reaches nothing under `root`.
  AnimatedProperty(Object& root, const Channel& channel);

  // Throws on a key that this property cannot take.
  void Check(const Track& track) const;
  // Notes the present value, from which the next state blends.
  void BeginBlend();
  // `weight` is how far the blend has come.
  void Show(const Track& track, float time, float weight);
  // Returns to the authored value, if a track has moved it.
  void Rest(float weight);

 private:
  bool BindTransform(Object& object, std::string_view property);
  bool BindAppearance(Object& object, std::string_view property);
  bool BindField(Object& object, std::string_view property);
  void BindSwitch(Entity& target, bool initial, std::function<void(bool)> set);
  template <class T>
  bool BindNumbers(Component& component, T* value);

  Ref<Entity> m_target;
  // A blended property has these two,
  std::function<Numbers()> m_get;
  std::function<void(Numbers)> m_set;
  // and a switched one these.
  std::function<void(const Node&)> m_switchTo;
  std::function<void()> m_switchBack;

  Numbers m_rest, m_blendFrom;
  const Keyframe* m_shownKey = nullptr;
  bool m_atRest = true;
};

}  // namespace zorvath
