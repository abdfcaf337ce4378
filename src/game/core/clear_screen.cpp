/*
 * Wipes the screen: Clear starts a sequence that takes a picture of the room, changes the room
 * behind it and sweeps the picture away. ClearCamera renders that picture into its own texture,
 * and m_doAfterClear picks both the change and what Finish does at the end. While m_inClear is
 * set, AfterUpdate keeps the picture fitted to the main camera's view.
 */
#include "game/core/clear_screen.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/core/game.h"
#include "game/core/sound/ui_sounds.h"
#include "game/grid/building_gui.h"
#include "game/grid/grid_ui.h"
#include "game/grid/placement_grid.h"
#include "game/gui/gui_manager.h"
#include "game/ragdoll/camera/mesh_quad.h"

namespace zorvath {
namespace {

constexpr int MAX_PICTURE_SIDE = 1024;
// In the wipe's own frame, which is scaled to span whatever the screen shows.
constexpr float SWEEP_WIDTH = 19.2f;

}  // namespace

REGISTER_COMPONENT(ClearCamera);
REGISTER_COMPONENT(ClearScreen);

void ClearCamera::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_normalLayers, m_fatalityLayers); }

void ClearCamera::OnCreate() {
  const Vec2 screen = Engine::instance().ScreenSize();
  // The texture is square, with the longer screen side up to the limit: 800 by 600 gives 800, 1920
  // by 1080 gives 1024. Cover sets the real aspect later.
  const int side = std::min(static_cast<int>(std::max(screen.x, screen.y)), MAX_PICTURE_SIDE);
  camera().SetTarget(Texture::RenderTarget(side, side));
  NormalMode();
}

Camera& ClearCamera::camera() const { return Get<Camera>(); }

void ClearCamera::FatalityMode() { camera().SetLayers(m_fatalityLayers); }

void ClearCamera::NormalMode() { camera().SetLayers(m_normalLayers); }

void ClearScreen::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_speed, m_line, m_plane, m_camera); }

void ClearScreen::Clear(int doAfterClear) {
  // A second request for a new dummy is turned away as well, so the running wipe gets to its
  // Finish.
  if (m_inClear && m_doAfterClear == NEW_RAGDOLL) return;
  m_doAfterClear = doAfterClear;
  m_inClear = true;
  GUIManager::instance().GetBuildingGUI().HideClearButton();
  UISounds::CleanScreen();
  // Without this the earlier sequence would go on too, and its Finish would end the new wipe
  // early.
  StopSequences();
  Launch(Run());
}

// The picture stays on the screen wherever the camera goes, as it does when it comes home from the desert.
void ClearScreen::AfterUpdate() {
  if (!m_inClear) return;
  const Rect view = Camera::Main().View();
  object().SetPosition(view.Centre());
  // A view 9.6 wide gives a scale of 0.5, so the sweep always spans the view exactly.
  object().SetLocalScale(view.Size().x / SWEEP_WIDTH);
}

Sequence ClearScreen::Run() {
  // The first frame takes the picture; the next puts it over the room.
  co_await Frames(2);
  // This must come before RunAction, or the picture would show the room already changed.
  Cover();
  // A weapon that fails to clear must not leave the screen covered.
  Guarded([this] { RunAction(); });
  // At a speed of 1.5 the sweep takes about two thirds of a second. The step that would pass 1 is
  // not shown.
  for (float progress = Time::Delta() * m_speed; progress <= 1; progress += Time::Delta() * m_speed) {
    ShowProgress(progress);
    co_await NextFrame();
  }
  Finish();
}

void ClearScreen::Cover() {
  const Camera& screen = Camera::Main();
  Camera& camera = m_camera->camera();
  object().SetPosition(screen.Position());
  camera.SetSize(screen.Size());
  camera.SetAspect(screen.Aspect());
  camera.Render();

  // The height follows the screen's shape: at 16 to 9 it is 19.2 / (16 / 9) = 10.8.
  m_plane->Show(camera.Target(), {SWEEP_WIDTH, SWEEP_WIDTH / screen.Aspect()});
  m_plane->object().SetActive(true);
  m_line->SetActive(true);
}

void ClearScreen::RunAction() const {
  PlacementGrid& grid = PlacementGrid::instance();
  switch (m_doAfterClear) {
    case CLEAR_ALL: return grid.DoCLearAll();
    case CLEAR_FLOOR: return grid.DoClearFloor();
    case CLEAR_ROOF: return grid.DoClearCeiling();
    case CLEAR_CENTER: return grid.DoClearCenter();
    case CLEAR_WALLS: return grid.DoClearWalls();
    case NEW_RAGDOLL: return Game::instance().AfterClearScreen();
    // An unknown value changes nothing, but the wipe still runs to its end.
    default: return;
  }
}

void ClearScreen::ShowProgress(float progress) {
  // The middle of the sweep is 0, so the line goes from -9.6 to 9.6.
  m_line->SetLocalPosition({(progress - 0.5f) * SWEEP_WIDTH, 0});
  m_plane->material().Set("_offset", progress);
}

void ClearScreen::Finish() {
  m_inClear = false;
  m_plane->object().SetActive(false);
  m_line->SetActive(false);
  // A choice of FatalityMode therefore lasts for one finished wipe.
  m_camera->NormalMode();
  // AfterClearScreen has already run behind the picture, while NewRagdoll waits until it is gone.
  // The clear button that Clear hid comes back here only after the other kinds of wipe.
  if (m_doAfterClear == NEW_RAGDOLL) {
    Game::instance().NewRagdoll();
    PlacementGrid::instance().overlay().ShowGrid();
  } else {
    GUIManager::instance().GetBuildingGUI().ShowClearButton();
  }
}

}  // namespace zorvath
