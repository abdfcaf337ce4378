/*
 * Runs the scene's tree: lookup by name, parent links, activity, components and transforms. The
 * local transform is what is stored; the world pose is a cache that MarkMoved invalidates down the
 * subtree and Resolve rebuilds from the parents when it is asked for. Activity also flows down
 * from parent to child, and all flags settle before components are told. Link edits just the tree,
 * so SetParent must follow it with MarkMoved and RefreshActivity. Destroy queues the object with
 * the world.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace zorvath {
namespace {

// -1 inside a mirrored frame, where angles run the other way.
float Handedness(Vec2 scale) { return Sign(scale.x) * Sign(scale.y); }

// A frame scaled to 0 cannot be divided out, so the value is kept as it is.
float SafeRatio(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

// Takes "art" off the front of "art/barrel".
std::string_view TakeSegment(std::string_view& path) {
  const std::string_view segment = path.substr(0, path.find('/'));
  // The 1 is for the slash. In a last segment such as "barrel" there is none, and min stops at 6
  // instead of 7, leaving an empty path.
  path.remove_prefix(std::min(segment.size() + 1, path.size()));
  return segment;
}

}  // namespace

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
  Object& object = Loader::NewObject(std::move(name), parent);
  // NewObject leaves m_active false; this turns it on unless the parent is inactive.
  object.RefreshActivity();
  return object;
}

Object* Object::Find(std::string_view name) {
  const std::string_view first = TakeSegment(name);
  for (const auto& object : World::instance().Objects()) {
    if (!object->m_active || object->m_name != first) continue;
    // With no path left, FindChild returns the object itself. If the path leads nowhere, the
    // search goes on to the next active object of that name.
    if (Object* found = object->FindChild(name)) return found;
  }
  return nullptr;
}

Object& Object::Named(std::string_view name) {
  Object* object = Find(name);
  if (!object) Fail("there is no active object \"{}\"", name);
  return *object;
}

std::vector<Object*> Object::WithTag(std::string_view tag) {
  std::vector<Object*> tagged;
  for (const auto& object : World::instance().Objects()) {
    if (object->m_active && object->HasTag(tag)) tagged.push_back(object.get());
  }
  return tagged;
}

Object& Object::Clone(Object* parent) const {
  Object& copy = Loader::Copy(*this);
  copy.m_name += "(Clone)";
  // The copy is still a root here, so world values can be written as local ones. SetParent then
  // keeps that world pose under the new parent.
  copy.SetPose(Position(), Angle());
  copy.SetLocalScale(Scale());
  copy.SetLocalDepth(Depth());
  copy.SetParent(parent);
  // SetParent returns early when the parent is null, so a copy that stays a root is activated
  // here.
  copy.RefreshActivity();
  return copy;
}

void Object::Destroy() {
  // The flag lets an object into the queue once, however often Destroy is called. Objects below
  // are not flagged; IsDoomed finds out by looking up the tree.
  if (!std::exchange(m_doomed, true)) World::instance().m_doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(float seconds) { World::instance().m_fuses.push_back({this, seconds, Time::Frame()}); }

bool Object::IsDoomed() const { return m_doomed || (m_parent && m_parent->IsDoomed()); }

std::string Object::Path() const { return m_parent ? m_parent->Path() + '/' + m_name : m_name; }

void Object::SetTag(std::string_view tag) {
  if (!IsKnownTag(tag)) Fail("there is no tag \"{}\"", tag);
  m_tag = tag;
}

void Object::SetLayer(Layer layer) {
  if (std::exchange(m_layer, layer) == layer) return;
  for (ObjectObserver* observer : m_observers) observer->OnLayerChanged();
}

void Object::SetLayerOfSubtree(Layer layer) {
  ForSubtree([layer](Object& object) { object.SetLayer(layer); });
}

void Object::SetActive(bool on) {
  m_switchedOn = on;
  RefreshActivity();
}

// All flags change before any callback runs, so that a callback sees the subtree in its new state.
void Object::RefreshActivity() {
  std::vector<Component*> affected;
  CollectActivityChanges(affected);
  if (affected.empty()) return;
  // All affected objects changed the same way as this one, so when it is inactive they all are.
  if (!m_active) Scheduler::instance().StopOnInactiveObjects();
  // Every affected component goes through Create before the first RefreshLiveness.
  for (Component* component : affected) component->Create();
  for (Component* component : affected) component->RefreshLiveness();
}

void Object::CollectActivityChanges(std::vector<Component*>& affected) {
  const bool active = m_switchedOn && !m_retired && (!m_parent || m_parent->m_active);
  // Children depend on this flag, so if it has not changed, nothing below has either and the walk
  // stops. The flag is set before the recursion because each child reads it.
  if (std::exchange(m_active, active) == active) return;
  for (const auto& component : m_components) affected.push_back(component.get());
  for (Object* child : m_children) child->CollectActivityChanges(affected);
}

Object& Object::Root() { return m_parent ? m_parent->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == m_parent || m_retired) return;
  // IsUnder counts the object itself, so this refuses it as its own parent too. A loop in the tree
  // would make Root, Path and Resolve recurse without end.
  if (parent && parent->IsUnder(*this)) Fail("{} cannot go under its own {}", Path(), parent->Path());

  // Copied before Link, after which the pose would be worked out under the new parent.
  const WorldPose pose = Resolved();
  Link(parent);
  if (keep == Keep::worldPose) {
    const WorldPose frame = parent ? parent->Resolved() : WorldPose{};
    // Solves for the local values that give the old world pose in the new frame. A world scale of
    // 3 under a frame scale of 2 becomes 1.5, and a depth of 5 under 2 becomes 3.
    m_position = frame.matrix.Inverse().Point(pose.matrix.origin);
    m_angle = LocalAngleFor(pose.angle);
    m_scale = {SafeRatio(pose.scale.x, frame.scale.x), SafeRatio(pose.scale.y, frame.scale.y)};
    m_depth = pose.depth - frame.depth;
  }
  // Needed for localPose as well: the local values stay, but the world pose they lead to changes.
  MarkMoved();
  ForSubtree([](Object& object) {
    for (ObjectObserver* observer : object.m_observers) observer->OnReparented();
  });
  RefreshActivity();
}

void Object::Link(Object* parent) {
  if (m_parent) std::erase(m_parent->m_children, this);
  m_parent = parent;
  if (!m_parent) return;
  m_parent->m_children.push_back(this);
  // A retired parent is on its way out, so whatever is hung under it is doomed too.
  if (m_parent->m_retired) Destroy();
}

bool Object::IsUnder(const Object& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

void Object::SetSiblingIndex(std::size_t index) {
  if (!m_parent) return;
  std::vector<Object*>& siblings = m_parent->m_children;
  std::erase(siblings, this);
  // The index counts the siblings without this object, as it has just been erased. In a, b, c,
  // moving a to 1 gives b, a, c, and an index past the end puts it last.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

Object* Object::FindChild(std::string_view path) const {
  auto* object = const_cast<Object*>(this);
  while (object && !path.empty()) {
    const std::string_view name = TakeSegment(path);
    if (name == "..") {
      object = object->m_parent;
    } else if (name != ".") {
      // Takes the first child of that name and does not come back to try a second one if the rest
      // of the path fails. Going ".." above a root ends in null.
      const auto child = std::ranges::find(object->m_children, name, &Object::m_name);
      object = child == object->m_children.end() ? nullptr : *child;
    }
  }
  return object;
}

Object& Object::Child(std::string_view path) const {
  Object* child = FindChild(path);
  if (!child) Fail("{} has no child \"{}\"", Path(), path);
  return *child;
}

Component& Object::Add(const ComponentType& type) {
  Component& component = Attach(type);
  component.Create();
  component.RefreshLiveness();
  return component;
}

// Calls neither Create nor RefreshLiveness. Add does so at once, while Loader fills in the fields
// first and leaves it to RefreshActivity.
Component& Object::Attach(const ComponentType& type) {
  Component& component = *m_components.emplace_back(type.create());
  component.m_object = this;
  component.m_type = &type;
  component.m_retired = m_retired;
  return component;
}

void Object::FailNoComponent(const std::type_info& type) const { Fail("{} has no {}", Path(), ClassName(type)); }

void Object::SetLocalPosition(Vec2 position) {
  // Stopped here, since a NaN would spread through Resolve to everything below.
  if (!IsFinite(position)) Fail("the new position of {} is not a number", Path());
  // Writing the same value again costs no walk through the subtree and no observer calls.
  if (std::exchange(m_position, position) != position) MarkMoved();
}

void Object::SetLocalAngle(float degrees) {
  if (!std::isfinite(degrees)) Fail("the new angle of {} is not a number", Path());
  if (std::exchange(m_angle, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
  if (!IsFinite(scale)) Fail("the new scale of {} is not a number", Path());
  if (std::exchange(m_scale, scale) != scale) MarkMoved();
}

void Object::SetLocalDepth(float depth) {
  if (std::exchange(m_depth, depth) != depth) MarkMoved();
}

void Object::SetPosition(Vec2 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void Object::SetAngle(float degrees) { SetLocalAngle(LocalAngleFor(degrees)); }

void Object::SetPose(Vec2 position, float degrees) {
  if (!IsFinite(position) || !std::isfinite(degrees)) Fail("the new pose of {} is not a number", Path());
  m_position = m_parent ? m_parent->ToLocal(position) : position;
  m_angle = LocalAngleFor(degrees);
  // Both values are set before this one call, so observers hear of a single move.
  MarkMoved();
}

float Object::LocalAngleFor(float worldDegrees) const {
  // Undoes the angle step in Resolve. Under a mirrored parent at 30 degrees, a world angle of 10
  // becomes (10 - 30) * -1 = 20, and Resolve turns it back into 30 - 20 = 10.
  return m_parent ? (worldDegrees - m_parent->Angle()) * Handedness(m_parent->Scale()) : worldDegrees;
}

Affine Object::DrawMatrix() const {
  for (const Object* object = this; object; object = object->m_parent) {
    // The correction is in world space, so it goes on the left of the full matrix. The nearest one
    // wins; corrections further up are not added to it.
    if (object->m_drawCorrection) return *object->m_drawCorrection * Matrix();
  }
  return Matrix();
}

// Walks the subtree even if it is already marked, so observers are called on each change. Depth
// and Resolved trust m_world while m_moved is false, so no object below may be missed.
void Object::MarkMoved() {
  m_moved = true;
  for (ObjectObserver* observer : m_observers) observer->OnMoved();
  // Most children are pictures that nothing watches, marked without a call.
  for (Object* child : m_children) {
    if (child->m_children.empty() && child->m_observers.empty()) {
      child->m_moved = true;
    } else {
      child->MarkMoved();
    }
  }
}

void Object::Resolve() const {
  m_world = {Affine::From(m_position, m_angle, m_scale), m_angle, m_scale, m_depth};
  if (m_parent) {
    // Resolves the parents first, as far up as they are out of date.
    const WorldPose& frame = m_parent->Resolved();
    m_world = {frame.matrix * m_world.matrix, frame.angle + Handedness(frame.scale) * m_angle, frame.scale * m_scale,
               frame.depth + m_depth};
  }
  m_moved = false;
}

}  // namespace zorvath
