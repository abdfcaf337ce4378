#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Camera;
class MeshQuad;

// Takes the picture behind which the wipe changes the room.
class ClearCamera : public Component {
 public:
  // Which layers the picture shows: those of a finishing scene, or the whole room.
  void FatalityMode();
  void NormalMode();
  Camera& camera() const;

  void Declare(Fields& fields) override;
  void OnCreate() override;

 private:
  LayerMask m_normalLayers, m_fatalityLayers;
};

// The wipe. A picture of the room covers the screen while things are taken away at once, and a squeegee then sweeps
// the picture off from left to right.
class ClearScreen : public Component, public Single<ClearScreen> {
 public:
  // What happens behind the picture.
  static constexpr int CLEAR_ALL = 1;
  static constexpr int CLEAR_FLOOR = 2;
  static constexpr int CLEAR_ROOF = 3;
  static constexpr int CLEAR_CENTER = 4;
  static constexpr int CLEAR_WALLS = 5;
  static constexpr int NEW_RAGDOLL = 6;

  // Starts a wipe, in place of any that is running; but nothing interrupts the one that brings the next dummy.
  void Clear(int doAfterClear);
  bool inClear() const { return m_inClear; }
  ClearCamera& GetClearCam() const { return *m_camera; }

  void Declare(Fields& fields) override;
  void AfterUpdate() override;

 private:
  Sequence Run();
  void Cover();
  void RunAction() const;
  void ShowProgress(float progress);
  void Finish();

  // Screen widths a second.
  float m_speed = 1.5f;
  Ref<Object> m_line;
  Ref<MeshQuad> m_plane;
  Ref<ClearCamera> m_camera;

  int m_doAfterClear = 0;
  bool m_inClear = false;
};

}  // namespace zorvath
