#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace zorvath {

class Component;
struct ComponentType;

// For engine components that mirror an object's state elsewhere, as bodies do. These calls come in the middle of the
// change: take note, and do the work later.
class ObjectObserver {
 public:
  // The world pose or scale changed, through this object or one above it.
  virtual void OnMoved() {}
  // This object or one above it has another parent.
  virtual void OnReparented() {}
  virtual void OnLayerChanged() {}

 protected:
  ~ObjectObserver() = default;
};

// A named place in the scene's tree that carries components. The world owns it; keep a Ref to it.
class Object final : public Entity {
 public:
  // What stays as it is when an object changes parent.
  enum class Keep { worldPose, localPose };

  // An empty, active object. See Template for authored ones.
  static Object& Create(std::string name, Object* parent = nullptr);
  // The oldest active object of that name, anywhere; "Canvas/bar" goes on with a child path. Named throws on none.
  static Object* Find(std::string_view name);
  static Object& Named(std::string_view name);
  // Active objects only, oldest first.
  static std::vector<Object*> WithTag(std::string_view tag);

  ~Object() override;

  // A copy of this subtree, named "name(Clone)", with the declared fields as they are now and all else fresh.
  // It has this object's world pose.
  Object& Clone(Object* parent = nullptr) const;
  // At the end of the frame, with everything under it. Until then it works as before.
  void Destroy();
  // Destroy, after so many seconds of game time.
  void DestroyAfter(float seconds);
  // Destroy has been asked for, on this object or one above it; a fuse counts only once it has burnt.
  bool IsDoomed() const;
  // Only matters on a root: a scene load leaves it, and what is under it, alone.
  void SurviveSceneLoads() { m_survivesLoads = true; }

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // The names from the root down, with slashes.
  std::string Path() const;
  const std::string& Tag() const { return m_tag; }
  bool HasTag(std::string_view tag) const { return m_tag == tag; }
  void SetTag(std::string_view tag);
  Layer GetLayer() const { return m_layer; }
  void SetLayer(Layer layer);
  void SetLayerOfSubtree(Layer layer);

  // Active means switched on, under parents that all are.
  bool IsActive() const { return m_active; }
  bool IsSwitchedOn() const { return m_switchedOn; }
  void SetActive(bool on);

  // -- The tree

  Object* Parent() const { return m_parent; }
  Object& Root();
  void SetParent(Object* parent, Keep keep = Keep::worldPose);
  // True for the object itself too.
  bool IsUnder(const Object& ancestor) const;
  // Copy the list before adding or moving children in a loop over it.
  const std::vector<Object*>& Children() const { return m_children; }
  void SetSiblingIndex(std::size_t index);
  // By a path such as "art/barrel" or "../ring", active or not. Child throws on none.
  Object* FindChild(std::string_view path) const;
  Object& Child(std::string_view path) const;

  // Calls `visit` with this object and all under it, parents first. It must not change the tree.
  template <class Visit>
  void ForSubtree(Visit&& visit) {
    visit(*this);
    for (Object* child : m_children) child->ForSubtree(visit);
  }

  // -- Components

  // Its OnCreate runs at once if the object is active.
  template <class T>
  T& Add();
  Component& Add(const ComponentType& type);
  // In the order in which they were added. Index it where a callback may add one.
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // A component as a `T`, or null. Most are not what is looked for, and each class is asked that only once.
  template <class T>
  static T* As(Component* component);
  // The first that is a `T`, which may also be an interface. Get throws on none.
  template <class T>
  T* TryGet() const {
    for (const auto& component : m_components) {
      if (T* found = As<T>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    return Found(TryGet<T>());
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }
  // On this object or the nearest above it.
  template <class T>
  T* TryGetAbove() const {
    T* found = TryGet<T>();
    return found || !m_parent ? found : m_parent->TryGetAbove<T>();
  }
  template <class T>
  T& GetAbove() const {
    return Found(TryGetAbove<T>());
  }
  // On this object and all under it, active or not, parents first.
  template <class T>
  std::vector<T*> GetAllBelow() {
    std::vector<T*> all;
    ForSubtree([&all](Object& object) { object.Collect(all); });
    return all;
  }

  // -- The transform. A negative scale mirrors, and under a mirrored parent angles run the other way.

  Vec2 LocalPosition() const { return m_position; }
  float LocalAngle() const { return m_angle; }
  Vec2 LocalScale() const { return m_scale; }
  // Among drawables of one sorting layer and order, the greater depth is further back.
  float LocalDepth() const { return m_depth; }
  void SetLocalPosition(Vec2 position);
  void SetLocalAngle(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
  void SetLocalDepth(float depth);

  Vec2 Position() const { return Matrix().origin; }
  // Angles are kept as they are written, not wrapped.
  float Angle() const { return Resolved().angle; }
  // The product of the scales from the root down: Matrix() is Position(), Angle() and Scale() unless it is sheared.
  Vec2 Scale() const { return Resolved().scale; }
  // Summed up the parents without working out the rest of the pose, which a camera's sort would otherwise do for
  // every moved drawable, drawn or not.
  float Depth() const {
    if (!m_moved) return m_world.depth;
    return m_parent ? m_parent->Depth() + m_depth : m_depth;
  }
  void SetPosition(Vec2 position);
  void SetAngle(float degrees);
  void SetPose(Vec2 position, float degrees);
  void Move(Vec2 offset) { SetPosition(Position() + offset); }
  void Rotate(float degrees) { SetLocalAngle(m_angle + degrees); }

  // Unit vectors along Angle(); mirroring does not turn them.
  Vec2 Right() const { return Direction(Angle()); }
  Vec2 Up() const { return Perpendicular(Right()); }
  const Affine& Matrix() const { return Resolved().matrix; }
  Vec2 ToWorld(Vec2 localPoint) const { return Matrix().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return Matrix().Inverse().Point(worldPoint); }

  // Draws this subtree moved by a world-space correction, until the next call: how a body is shown between steps.
  void SetDrawCorrection(const std::optional<Affine>& correction) { m_drawCorrection = correction; }
  // Matrix() with the nearest correction, on this object or above.
  Affine DrawMatrix() const;

  void AddObserver(ObjectObserver& observer) { m_observers.push_back(&observer); }
  void RemoveObserver(ObjectObserver& observer) { std::erase(m_observers, &observer); }

 private:
  friend class World;
  friend class Loader;

  struct WorldPose {
    Affine matrix;
    float angle = 0;
    Vec2 scale{1, 1};
    float depth = 0;
  };

  explicit Object(std::string name);

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (const auto& component : m_components) {
      if (T* found = As<T>(component.get())) all.push_back(found);
    }
  }
  template <class T>
  T& Found(T* component) const {
    if (!component) FailNoComponent(typeid(T));
    return *component;
  }
  [[noreturn]] void FailNoComponent(const std::type_info& type) const;

  const WorldPose& Resolved() const {
    if (m_moved) Resolve();
    return m_world;
  }
  void Resolve() const;
  float LocalAngleFor(float worldDegrees) const;
  void MarkMoved();
  void Link(Object* parent);
  Component& Attach(const ComponentType& type);
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& affected);

  std::string m_name, m_tag;
  Layer m_layer;
  bool m_switchedOn = true;
  bool m_active = false;
  bool m_doomed = false;
  bool m_retired = false;
  // The object is retired, or some component of it is, and the world will visit it to delete what is.
  bool m_holdsRetired = false;
  bool m_survivesLoads = false;
  mutable bool m_moved = true;

  Vec2 m_position{0, 0}, m_scale{1, 1};
  float m_angle = 0, m_depth = 0;
  mutable WorldPose m_world;
  std::optional<Affine> m_drawCorrection;

  Object* m_parent = nullptr;
  std::vector<Object*> m_children;
  std::vector<ObjectObserver*> m_observers;
  std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace zorvath
