#include "engine/scene/world.h"

#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/scheduler.h"

namespace zorvath {

World::World() : m_scheduler(std::make_unique<Scheduler>()) {}

World::~World() { Clear(); }

void World::LoadScene(std::string name) { m_sceneRequests.push_back({std::move(name), false}); }

void World::AddScene(std::string name) { m_sceneRequests.push_back({std::move(name), true}); }

void World::LoadRequestedScenes() {
  for (const auto& [name, additive] : std::exchange(m_sceneRequests, {})) {
    if (!additive) {
      for (const auto& object : m_objects) {
        if (!object->m_parent && !object->m_survivesLoads) object->Destroy();
      }
      DestroyDoomed();
      m_sceneName = name;
    }
    try {
      BringRoots(Loader::Load("scenes/" + name + ".scene.yaml"));
    } catch (const Error& failure) {
      ReportError(failure.what());
    }
  }
}

// The roots wake together, so that each one's OnCreate can find the others.
void World::BringRoots(Object& holder) {
  std::vector<Component*> woken;
  for (Object* root : std::vector(holder.Children())) {
    root->Link(nullptr);
    root->CollectActivityChanges(woken);
  }
  holder.Destroy();
  for (Component* component : woken) component->Create();
  for (Component* component : woken) component->RefreshLiveness();
}

void World::StartNewComponents() {
  while (!m_unstarted.empty()) {
    std::vector<Ref<Component>> waiting = std::exchange(m_unstarted, {});
    std::erase(waiting, nullptr);
    std::ranges::sort(waiting, {}, [](const Ref<Component>& component) { return component->Id(); });
    for (const Ref<Component>& component : waiting) {
      if (!component->m_live || std::exchange(component->m_started, true)) continue;
      if (component->m_type->hasPhysicsStep) m_physicsSteppers.push_back(component.get());
      if (component->m_type->hasUpdate) m_updaters.push_back(component.get());
      if (component->m_type->hasAfterUpdate) m_afterUpdaters.push_back(component.get());
      component->Guarded([&component] { component->Start(); });
    }
  }
}

void World::Call(const std::vector<Component*>& components, void (Component::*step)()) {
  StartNewComponents();
  for (Component* component : components) {
    if (component->m_live) component->Guarded([=] { (component->*step)(); });
  }
}

void World::RunPhysicsStep() { Call(m_physicsSteppers, &Component::PhysicsStep); }
void World::ResumeAfterPhysicsStep() { m_scheduler->ResumeAfterPhysicsStep(); }
void World::RunUpdate() { Call(m_updaters, &Component::Update); }
void World::RunAfterUpdate() { Call(m_afterUpdaters, &Component::AfterUpdate); }

void World::ResumeSequences() {
  m_scheduler->ResumeAfterFrame();
  BurnFuses();
}

void World::BurnFuses() {
  for (Fuse& fuse : m_fuses) {
    if (fuse.litInFrame == Time::Frame()) continue;
    fuse.secondsLeft -= Time::Delta();
    if (fuse.object && fuse.secondsLeft <= Time::ROUNDING) fuse.object->Destroy();
  }
  std::erase_if(m_fuses, [](const Fuse& fuse) { return !fuse.object; });
}

Object& World::Adopt(std::unique_ptr<Object> object) { return *m_objects.emplace_back(std::move(object)); }

// Everything is told first and deleted afterwards, so that an OnDestroy can still use whatever dies with it.
void World::DestroyDoomed() {
  if (m_doomedObjects.empty() && m_doomedComponents.empty()) return;
  while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
    for (const Ref<Object>& object : std::exchange(m_doomedObjects, {})) Retire(*object);
    for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) Retire(*component);
  }
  DeleteRetired();
}

void World::Clear() {
  while (!m_objects.empty()) {
    for (const auto& object : m_objects) {
      if (!object->m_parent) object->Destroy();
    }
    DestroyDoomed();
  }
  m_sceneRequests.clear();
}

void World::Retire(Object& object) {
  if (object.m_retired) return;
  object.m_doomed = true;
  Touch(object);
  // By index: a component's OnDestroy may add another to the object.
  for (std::size_t i = 0; i < object.m_components.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Retire(*object.m_components[i]);
  }
  object.m_retired = true;
  for (Object* child : std::vector(object.m_children)) {
    if (child->m_parent == &object) Retire(*child);
  }
  object.m_active = false;
}

void World::Retire(Component& component) {
  if (std::exchange(component.m_retired, true)) return;
  Touch(component.object());
  if (!component.m_created) return;
  component.RefreshLiveness();
  component.Guarded([&component] { component.OnDestroy(); });
  component.StopSequences();
}

void World::Touch(Object& object) {
  if (!std::exchange(object.m_holdsRetired, true)) m_touched.push_back(&object);
}

// Only the objects that were retired or lost a component are visited, in the order of the list of objects, which is
// the order of their ids: what a destructor lets go of, such as a body, goes in the same order as it would in a walk
// of every object.
void World::DeleteRetired() {
  for (std::vector<Component*>* list : {&m_physicsSteppers, &m_updaters, &m_afterUpdaters}) {
    std::erase_if(*list, [](const Component* component) { return component->m_retired; });
  }
  std::vector<Object*> touched = std::exchange(m_touched, {});
  std::ranges::sort(touched, {}, &Object::Id);

  // Components go while every object still stands, since a destructor may look at its own. Those of a retired object
  // are all retired.
  std::vector<std::unique_ptr<Component>> retired;
  for (Object* object : touched) {
    object->m_holdsRetired = false;
    for (auto& component : object->m_components) {
      if (component->m_retired) retired.push_back(std::move(component));
    }
    std::erase(object->m_components, nullptr);
  }
  retired.clear();

  std::erase_if(touched, [](const Object* object) { return !object->m_retired; });
  if (touched.empty()) return;
  for (Object* object : touched) {
    if (object->m_parent && !object->m_parent->m_retired) object->Link(nullptr);
  }
  // Both lists are in the same order, so each object is matched by its address alone, without reading it.
  auto next = touched.begin();
  std::erase_if(m_objects, [&](const auto& object) {
    if (next == touched.end() || object.get() != *next) return false;
    ++next;
    return true;
  });
  if (next != touched.end()) std::erase_if(m_objects, [](const auto& object) { return object->m_retired; });
}

}  // namespace zorvath
