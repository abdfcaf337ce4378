#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Camera;

// Directs the game's camera: fits the room to any screen, draws back for menus, shakes with blasts, follows the dummy
// through the desert, and hides the room for finishing scenes.
class MainCamera : public Component, public Single<MainCamera> {
 public:
  // The canvas, in its own pixels, of which a world unit has 100.
  static constexpr float REAL_WIDTH = 1920;
  static constexpr float REAL_HEIGHT = 1080;
  // How far below the world's origin the camera rests, which centres the room between the bars.
  static constexpr float OFFSET_Y = -0.4f;

  // Screen pixels to a canvas pixel, along either axis.
  static inline float GAME_SCALE_X = 1;
  // How many canvas pixels the view has beside the canvas on each side, and above and below it.
  static inline float HALF_DELTA_X = 0;
  static inline float HALF_DELTA_Y = 0;

  Camera& camera() const { return *m_camera; }
  // Half the view's height in world units; its whole width and height in canvas pixels.
  float GetSize() const;
  float GetSizeX() const;
  float GetSizeY() const;

  // The view eases wider for a menu and back for the game, or jumps there.
  void GoToMenu();
  void GoToGame() { m_targetMenuScaler = 1; }
  void ForceMainMenuScale() { ForceScale(MENU_SCALER); }
  void ForceGameScale() { ForceScale(1); }

  // Shows only what takes part in a finishing scene, on black; and the whole room again.
  void FatalityMode();
  void NormalMode();
  void GoToDefaulMask();

  // Jolts the view and the gamepad, for the blast of this weapon.
  void Shake(int weaponType);
  // The desert's zoom button: the view then follows the dummy below the horizon too.
  void SetInZoom(bool inZoom) { m_inZoom = inZoom; }
  // While it is set, the view glides onto the dummy and stays with it.
  void SetNeedUpdatePosInFunality(bool follow) { m_needUpdatePosInFunality = follow; }
  // Centres the camera on the world's origin; the next frame brings it back to rest.
  void ResetCameraPosition() { object().SetPosition({0, 0}); }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  static constexpr float MENU_SCALER = 1.3f;
  static constexpr Vec2 REST{0, OFFSET_Y};

  void ForceScale(float scaler);
  void UpdateScreenSize(bool instantScale);
  Vec2 NextPosition();
  Vec2 FollowInDesert(Vec2 dummy);
  Vec2 FollowInFatality(Vec2 dummy);
  void UpdateShake();
  void Vibrate() const;

  Ref<Camera> m_camera;
  LayerMask m_defaultLayers, m_fatalityLayers;

  float m_currentMenuScaler = 1;
  float m_targetMenuScaler = 1;

  bool m_inZoom = false;
  bool m_needUpdatePosInFunality = false;
  bool m_startReturnCamera = false;
  // Following the dummy, the share of the distance that a frame leaves; coming home, the share that it covers.
  float m_lerpT = 1;

  bool m_inShake = false;
  float m_shakeForce = 0;
  float m_shakeTime = 0;
  float m_lastShakePower = 0;
};

}  // namespace zorvath
