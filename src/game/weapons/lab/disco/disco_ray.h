#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Mesh;
class WallSparks;

// A fan of light that turns slowly round the disco ball and reaches as far as the wall.
class DiscoFan : public Component {
 public:
  void ResetForPlayMode() { object().SetLocalAngle(m_baseRotation); }

  void Declare(Fields& fields) override;
  void OnCreate() override;

 protected:
  // Fills the mesh, which is brightest along its middle.
  void SetupVertices(float length, Color atBall, Color atWall);
  void Turn();

  Ref<Mesh> m_mesh;
  // Degrees in a frame.
  float m_speed = 0;

 private:
  // At the ball and at the wall.
  float m_width1 = 0, m_width2 = 0;
  // The share of its brightness that is left at its edges.
  float m_edge = 1;
  float m_baseRotation = 0;
};

// One of the coloured, flickering rays. They are only for show.
class DiscoRay : public DiscoFan {
 public:
  void TurnOn();
  // It fades out.
  void TurnOff();

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  void Flicker();

  std::vector<Color> m_palette;
  Ref<Object> m_lightDot;
  // Opacity for each unit of brightness: light that is only added would turn the pale room white.
  float m_gain = 1;
  Color m_color;
  // The brightness, which swings by m_mulStep in each frame, up to m_baseMul.
  float m_mul = 0, m_baseMul = 0, m_mulStep = 0.01f;
  bool m_inTurnOff = false;
};

// One of the upgraded ball's red rays, which hits a part each time that it enters. It is off while its object is.
class DiscoDamageRay : public DiscoFan {
 public:
  // Makes `child` this ray's continuation from the mouth `entry` out of the mouth `exit`, for as long as this ray
  // points into the first.
  void SetChildRay(DiscoDamageRay& child, Object& entry, Object& exit);

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void OnDeactivate() override { DestroyChildRay(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void DestroyChildRay();

  // The bright line that hurts: one unit long, and stretched.
  Ref<Object> m_core;
  Ref<WallSparks> m_wallSparks;
  Color m_color;
  Ref<Object> m_childRay, m_teleportIn, m_teleportOut;
};

}  // namespace zorvath
