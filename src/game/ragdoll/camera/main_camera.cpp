#include "game/ragdoll/camera/main_camera.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "game/core/game.h"
#include "game/core/game_background.h"
#include "game/core/game_mode.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// Half the canvas's height. Screens wider than WIDE_ASPECT fit that, and all others the canvas's width.
constexpr float BASE_SIZE = 5.4f;
constexpr float WIDE_ASPECT = 1.8f;
// These count frames, so that they also work while the game is paused.
constexpr float MENU_SCALER_STEP = 0.02f;
constexpr float ZOOM_SPEED = 0.1f;
constexpr float SETTLED_STEP = 0.001f;

constexpr float MAX_SHAKE_TIME = 0.1f;
constexpr float SHAKE_FORCE = 0.028f;
constexpr float BARREL_SHAKE_FORCE = 0.05f;
constexpr float SHAKE_RATE = 60;
constexpr float SHAKE_POWER = 0.1f;
constexpr float BARREL_EXTRA_POWER = 0.2f;
constexpr float MIN_GAMEPAD_VIBRATION_POWER = 0.2f;
constexpr float MAX_GAMEPAD_VIBRATION_POWER = 0.8f;

// The desert's camera tightens its grip on a dummy that flies off, and gathers speed on its way home.
constexpr float MIN_FOLLOW_LAG = 0.7f;
constexpr float FOLLOW_LAG_STEP = 0.01f;
constexpr float RETURN_STEP = 0.015f;
constexpr float RETURN_SNAP = 0.3f;
constexpr float ZOOMED_FOLLOW = 0.1f;

// Above the launch site, or beside it and above the ground.
bool HasLeftLaunchSite(Vec2 dummy) {
  constexpr float TOP = 3, GROUND = -4.8f, RADIUS_SQUARED = 87;
  return dummy.y > TOP || (dummy.y > GROUND && LengthSquared(dummy) > RADIUS_SQUARED);
}

// Where the dummy's belly is drawn, which is between physics steps.
std::optional<Vec2> FindDummy() {
  const Ragdoll* ragdoll = Game::TryInstance() ? Game::instance().GetRagdoll() : nullptr;
  const RagdollPart* belly = ragdoll ? ragdoll->GetPartByType(T_BODY_1) : nullptr;
  return belly ? std::optional(belly->object().DrawMatrix().origin) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(MainCamera);

void MainCamera::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_defaultLayers, m_fatalityLayers); }

void MainCamera::OnCreate() {
  m_camera = Get<Camera>();
  GoToDefaulMask();
  object().SetPosition(REST);
  UpdateScreenSize(true);
}

void MainCamera::AfterUpdate() {
  m_currentMenuScaler = MoveTowards(m_currentMenuScaler, m_targetMenuScaler, MENU_SCALER_STEP);
  UpdateScreenSize(false);
  object().SetPosition(NextPosition());
  UpdateShake();
}

// -- Framing

float MainCamera::GetSize() const { return m_camera->Size(); }

float MainCamera::GetSizeX() const { return GetSizeY() * m_camera->Aspect(); }

float MainCamera::GetSizeY() const { return 2 * PIXELS_PER_UNIT * GetSize(); }

void MainCamera::GoToMenu() {
  m_targetMenuScaler = MENU_SCALER;
  if (!Game::IsFatalityNow()) GoToDefaulMask();
}

void MainCamera::ForceScale(float scaler) {
  m_currentMenuScaler = m_targetMenuScaler = scaler;
  UpdateScreenSize(true);
}

void MainCamera::UpdateScreenSize(bool instantScale) {
  const float aspect = m_camera->Aspect();
  const float fitted = aspect > WIDE_ASPECT ? BASE_SIZE : REAL_WIDTH / REAL_HEIGHT * BASE_SIZE / aspect;
  const float target = fitted * m_currentMenuScaler;
  const float step = (target - GetSize()) * ZOOM_SPEED;
  m_camera->SetSize(instantScale || std::abs(step) < SETTLED_STEP ? target : GetSize() + step);

  GAME_SCALE_X = Engine::instance().ScreenSize().x / GetSizeX();
  HALF_DELTA_X = (GetSizeX() - REAL_WIDTH) / 2;
  HALF_DELTA_Y = (GetSizeY() - REAL_HEIGHT) / 2;
}

// -- Finishing scenes

void MainCamera::GoToDefaulMask() { m_camera->SetLayers(m_defaultLayers); }

void MainCamera::FatalityMode() {
  GameBackground* background = GameBackground::TryInstance();
  if (!background) return;
  m_camera->SetLayers(m_fatalityLayers);
  background->ShowBlack();
}

// The view stops easing for a menu or back for the game where it has got to.
void MainCamera::NormalMode() {
  GoToDefaulMask();
  if (GameBackground* background = GameBackground::TryInstance()) background->ShowNormal();
  m_targetMenuScaler = m_currentMenuScaler;
  ResetCameraPosition();
  m_lerpT = 1;
}

// -- Following

Vec2 MainCamera::NextPosition() {
  if (!GameMode::IsDesertMode() && !m_needUpdatePosInFunality) return REST;
  const std::optional<Vec2> dummy = FindDummy();
  if (!dummy) return REST;
  return GameMode::IsDesertMode() ? FollowInDesert(*dummy) : FollowInFatality(*dummy);
}

Vec2 MainCamera::FollowInDesert(Vec2 dummy) {
  const Vec2 zoomed = Lerp(Position(), dummy, ZOOMED_FOLLOW);
  if (HasLeftLaunchSite(dummy)) {
    m_startReturnCamera = true;
    m_lerpT = m_lerpT > MIN_FOLLOW_LAG ? m_lerpT - FOLLOW_LAG_STEP : MIN_FOLLOW_LAG;
    const Vec2 next = Lerp(dummy, Position(), m_lerpT);
    return next.y < 0 ? Vec2(next.x, m_inZoom ? zoomed.y : OFFSET_Y) : next;
  }
  if (std::exchange(m_startReturnCamera, false)) m_lerpT = 0;
  m_lerpT = m_lerpT < RETURN_SNAP ? m_lerpT + RETURN_STEP : 1;
  const Vec2 next = Lerp(Position(), Vec2(0), m_lerpT);
  if (next.y > 0) return next;
  return m_inZoom ? zoomed : Vec2(next.x, OFFSET_Y);
}

Vec2 MainCamera::FollowInFatality(Vec2 dummy) {
  m_lerpT = std::max(0.f, m_lerpT - Time::Delta());
  return Lerp(dummy, Position(), m_lerpT);
}

// -- Shaking

void MainCamera::Shake(int weaponType) {
  m_inShake = true;
  m_shakeTime = MAX_SHAKE_TIME;
  m_shakeForce = weaponType == BARREL ? BARREL_SHAKE_FORCE : SHAKE_FORCE;
  if (m_lastShakePower < 1) m_lastShakePower += SHAKE_POWER;
  if (weaponType == BARREL) m_lastShakePower += BARREL_EXTRA_POWER;
  if (m_lastShakePower > SHAKE_POWER) Vibrate();
}

void MainCamera::UpdateShake() {
  if (m_lastShakePower > 0) m_lastShakePower -= Time::Delta();
  if (!m_inShake) return;
  m_shakeTime -= Time::Delta();
  Vec2 jolt{0, 0};
  if (m_shakeTime < 0) {
    m_inShake = false;
    m_lastShakePower = 0;
  } else {
    jolt = Vec2{Random::Effects().Range(0.f, m_shakeForce), Random::Effects().Range(0.f, m_shakeForce)} *
           Time::Delta() * SHAKE_RATE;
  }
  // Only the picture shakes, and the replay's with it: a touch and the game go by where the camera stands. The
  // desert's, which follows the dummy, keeps still.
  if (GameMode::IsDesertMode()) jolt = {0, 0};
  for (Camera* camera : object().GetAllBelow<Camera>()) camera->SetJolt(jolt);
  Vibrate();
}

// A shake lasts through a pause, and the motors must not.
void MainCamera::Vibrate() const {
  const bool running = m_inShake && Time::Scale() > 0;
  const float power = running ? Lerp(MIN_GAMEPAD_VIBRATION_POWER, MAX_GAMEPAD_VIBRATION_POWER, m_lastShakePower) : 0;
  MyInputManager::instance().SetVibrationGamePad(power, power);
}

}  // namespace zorvath
