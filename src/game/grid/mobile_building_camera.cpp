/*
 * Films the dragged weapon with a camera of its own and shows the picture on a plane at one side
 * of the room. Camera and plane are switched together, so neither works without the other.
 */
#include "game/grid/mobile_building_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"

namespace zorvath {
namespace {

// Nearer the middle than this, the weapon leaves the picture on the side where it is.
constexpr float SIDE_SWITCH_X = 1.5f;

}  // namespace

REGISTER_COMPONENT(MobileBuildingCamera);

void MobileBuildingCamera::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_cam, m_plane, m_offset, m_planeX); }

void MobileBuildingCamera::OnCreate() {
  m_plane->SetImage(SpriteImage(m_cam->Target(), Rect::Around({0, 0}, m_plane->Size())));
  Off();
}

void MobileBuildingCamera::UpdatePos(const Rect& weapon) {
  const Vec2 centre = weapon.Centre();
  SetShown(Input::instance().IsTouchScreen() && Game::IsInGameArea(centre));
  m_cam->SetSize(std::max(weapon.Size().x, weapon.Size().y) / 2 + m_offset);
  m_cam->object().SetPosition(centre);
  // Between -1.5 and 1.5 the plane keeps its last side, so it doesn't jump about. With the weapon
  // at x = 2 it goes to -5.7.
  if (std::abs(centre.x) > SIDE_SWITCH_X) m_plane->object().SetPosition({-Sign(centre.x) * m_planeX, 0});
}

void MobileBuildingCamera::SetShown(bool shown) {
  m_cam->SetEnabled(shown);
  m_plane->object().SetActive(shown);
}

}  // namespace zorvath
