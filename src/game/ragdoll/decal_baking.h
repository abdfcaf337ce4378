#pragma once

#include "engine/scene/component.h"

// Tools for flattening many decals into one picture. No scene needs them while the decal cap holds the count down.
namespace zorvath {

class Camera;

// Makes its object's mesh a quad as large as the main camera's view.
class BloodMesh : public Component {
 public:
  void OnCreate() override;
};

// Replaces its children by a single child "screen", which shows what its camera sees.
class Combiner : public Component {
 public:
  void Screen();
  void Declare(Fields& fields) override;

 private:
  Ref<Camera> m_camera;
};

// Bakes its children by passing the picture between two cameras, each of which sees the other's target.
class Combiner2 : public Component {
 public:
  void Screen() { Launch(Bake()); }
  void Declare(Fields& fields) override;

 private:
  Sequence Bake();

  Ref<Camera> m_camera1, m_camera2;
};

}  // namespace zorvath
