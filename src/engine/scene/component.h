#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/core/single.h"
#include "engine/core/time.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

// Lets content name a component. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Class) \
  [[maybe_unused]] static const bool REGISTERED_##Class = ComponentType::Register(#Class, ComponentType::Of<Class>())

namespace zorvath {

class Collider;
class Joint;
struct Contact;

// One behaviour of an object. Whatever a callback throws is reported, and the game goes on.
class Component : public Entity {
 public:
  Object& object() const { return *m_object; }
  std::string TypeName() const { return ClassName(typeid(*this)); }

  // Shorthands for the object's own.
  template <class T>
  T& Get() const {
    return m_object->Get<T>();
  }
  template <class T>
  T* TryGet() const {
    return m_object->TryGet<T>();
  }
  Object& Child(std::string_view path) const { return m_object->Child(path); }
  Vec2 Position() const { return m_object->Position(); }

  // Content switches a component off with `enabled: false`.
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an active object: true from OnActivate to OnDeactivate.
  bool IsLive() const { return m_live; }

  // Takes this component off its object at the end of the frame. To destroy the object, ask the object.
  void Remove();
  bool IsDoomed() const { return m_doomed || m_object->IsDoomed(); }

  // Runs the sequence at once up to its first wait. It ends when this component is destroyed or its object is
  // deactivated, and on an inactive object it never starts.
  Task Launch(Sequence sequence);
  // Launches a sequence that waits for scaled seconds and then calls.
  Task After(float seconds, std::function<void()> call);
  void StopSequences();

  // Names the fields and actions; see fields.h.
  virtual void Declare(Fields&) {}
  // Loading, cloning or an animation has written fields directly.
  virtual void OnFieldsChanged() {}
  // For the content check, which loads without activating: throws when a name in a field reaches nothing.
  virtual void Validate() {}

  // Once, when the object is first active and its whole subtree exists; also on a disabled component.
  virtual void OnCreate() {}
  // After every OnCreate of the subtree, and again whenever the component comes back to life.
  virtual void OnActivate() {}
  // Once, before the first step, in creation order.
  virtual void Start() {}
  virtual void PhysicsStep() {}
  virtual void Update() {}
  // After the sequences and the animation.
  virtual void AfterUpdate() {}
  virtual void OnDeactivate() {}
  // At the end of the frame, after OnDeactivate, parent first; only if OnCreate ran. Children can still be detached.
  virtual void OnDestroy() {}

  // After a physics step, on the collider's object and on its body's; also on a disabled component.
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnJointBreak(Joint&) {}
  // Told to both the emitter's object and the one that was hit; `other` is the other of the two.
  virtual void OnParticleHit(Object& /*other*/, Vec2 /*point*/) {}

  // How the engine calls a component: runs `call`, and reports what it throws with this component's path and class.
  template <class Call>
  void Guarded(Call&& call) {
    try {
      call();
    } catch (const std::exception& failure) {
      ReportFailure(failure);
    }
  }

 private:
  friend class Object;
  friend class World;
  friend class Loader;

  void ReportFailure(const std::exception& failure) const;
  void Create();
  void RefreshLiveness();
  // As soon as IsLive() changes, before OnActivate or OnDeactivate, for the engine's own lists.
  virtual void OnLivenessChanged() {}

  Object* m_object = nullptr;
  const ComponentType* m_type = nullptr;
  bool m_enabled = true;
  bool m_created = false;
  bool m_live = false;
  bool m_started = false;
  bool m_doomed = false;
  bool m_retired = false;
};

namespace detail {
// A step that a class leaves as it inherited it. An override has another member type, or is not accessible at all.
using Step = void (Component::*)();
template <class T>
concept InheritsPhysicsStep = requires {
  { &T::PhysicsStep } -> std::same_as<Step>;
};
template <class T>
concept InheritsUpdate = requires {
  { &T::Update } -> std::same_as<Step>;
};
template <class T>
concept InheritsAfterUpdate = requires {
  { &T::AfterUpdate } -> std::same_as<Step>;
};
}  // namespace detail

// What the engine knows of a component class: how to make one, and which steps it has, so that idle ones cost nothing.
struct ComponentType {
  std::unique_ptr<Component> (*create)();
  bool hasPhysicsStep, hasUpdate, hasAfterUpdate;
  // The classes are counted from 0 as they are first used, for tables kept by class.
  std::size_t index;

  template <class T>
  static const ComponentType& Of() {
    static const ComponentType TYPE{[] { return std::unique_ptr<Component>(new T); }, !detail::InheritsPhysicsStep<T>,
                                    !detail::InheritsUpdate<T>, !detail::InheritsAfterUpdate<T>, NextIndex()};
    return TYPE;
  }
  static bool Register(std::string_view name, const ComponentType& type);
  static const ComponentType* Find(std::string_view name);

 private:
  static std::size_t NextIndex();
};

template <class T>
T* Object::As(Component* component) {
  // A component's class is a `T` or not for good, so each class is asked once.
  enum class Is : unsigned char { unknown, no, yes };
  thread_local std::vector<Is> known;
  const ComponentType* type = component->m_type;
  if (!type) return dynamic_cast<T*>(component);
  if (type->index >= known.size()) known.resize(type->index + 1, Is::unknown);
  Is& is = known[type->index];
  if (is == Is::unknown) is = dynamic_cast<T*>(component) ? Is::yes : Is::no;
  if (is == Is::no) return nullptr;
  if constexpr (requires { static_cast<T*>(component); }) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

template <class T>
T& Object::Add() {
  return static_cast<T&>(Add(ComponentType::Of<T>()));
}

}  // namespace zorvath
