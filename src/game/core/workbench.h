// Components for trying things out in a scene. The game's own scenes carry none of them.
#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// Fills a disc with copies of a circle, and again whenever its radius changes.
class Planet : public Component {
 public:
  // In circles.
  float m_radius = 5;

  void Create();
  void DeleteAllChildren();

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  Template m_circle;
  float m_oldRaduis = -1;
};

// Sets off an effect again and again, one at a time.
class EexplosionGenerator : public Component {
 public:
  void Declare(Fields& fields) override;
  void Update() override;

 private:
  Template m_exp;
  Ref<Object> m_f;
  float m_time = 0;
};

// Writes the smoothed frame time into the Text beside it.
class FPSDisplay : public Component {
 public:
  void Update() override;

 private:
  float deltaTime = 0;
};

// Draws its object over the effects.
class TestCylinder : public Component {
 public:
  void Start() override;
};

// Carries a body round the origin, or through a quarter-turn teleport.
class rotation : public Component {
 public:
  // Each call turns a little further than the last.
  void F();
  void Teleport(Vec2 position, Vec2 anchor);

  void Start() override;

 private:
  float angle = 45;
};

}  // namespace zorvath
