#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/single.h"
#include "engine/scene/ref.h"

namespace zorvath {

class Component;
class Object;
class Scheduler;

// Owns every object, and calls the components through the stages of a frame.
class World : public Single<World> {
 public:
  World();
  ~World();

  // Loads content/scenes/<name>.scene.yaml before the next frame, destroying every root that is not marked to survive.
  void LoadScene(std::string name);
  // The same, but destroys nothing.
  void AddScene(std::string name);
  // The latest that LoadScene has brought.
  const std::string& SceneName() const { return m_sceneName; }

  // Oldest first, active or not.
  const std::vector<std::unique_ptr<Object>>& Objects() const { return m_objects; }

  // The stages of a frame, which the engine calls in order.
  void LoadRequestedScenes();
  void StartNewComponents();
  void RunPhysicsStep();
  void ResumeAfterPhysicsStep();
  void RunUpdate();
  void ResumeSequences();
  void RunAfterUpdate();
  void DestroyDoomed();
  // Destroys everything, survivors too.
  void Clear();

 private:
  friend class Component;
  friend class Object;
  friend class Loader;

  struct SceneRequest {
    std::string name;
    bool additive;
  };
  struct Fuse {
    Ref<Object> object;
    float secondsLeft;
    // It burns from the frame after this one.
    std::int64_t litInFrame;
  };

  Object& Adopt(std::unique_ptr<Object> object);
  void Call(const std::vector<Component*>& components, void (Component::*step)());
  void BringRoots(Object& holder);
  void BurnFuses();
  void Retire(Object& object);
  void Retire(Component& component);
  // Notes an object that is retired or holds a retired component, once.
  void Touch(Object& object);
  void DeleteRetired();

  std::vector<std::unique_ptr<Object>> m_objects;
  // What DeleteRetired visits.
  std::vector<Object*> m_touched;
  std::vector<Ref<Component>> m_unstarted, m_doomedComponents;
  std::vector<Ref<Object>> m_doomedObjects;
  std::vector<Component*> m_physicsSteppers, m_updaters, m_afterUpdaters;
  std::vector<Fuse> m_fuses;
  std::vector<SceneRequest> m_sceneRequests;
  std::string m_sceneName;
  std::unique_ptr<Scheduler> m_scheduler;
};

}  // namespace zorvath
