/*
 * Runs a pair of animated doors over a weapon, from lining up to their own removal. InitWeapon
 * poses them, takes the snapshot and starts the opening; DoorsOpened then hides the weapon, and
 * DoorsClosed destroys the hider after CloseDoors. The manager parents each hider to its own
 * object, which lets it clear them all by walking its children.
 */
#include "game/grid/weapon_hider.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/grid/base_weapon.h"
#include "game/grid/grid_element.h"

namespace zorvath {

REGISTER_COMPONENT(WeaponHider);
REGISTER_COMPONENT(WeaponsHideManager);

void WeaponHider::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_anim, m_camera, m_plane, m_cover);
  DECLARE_ACTIONS(fields, &WeaponHider::DoorsOpened, &WeaponHider::DoorsClosed);
}

void WeaponHider::InitWeapon(BaseWeapon& weapon) {
  m_weapon = weapon;
  // The doors are drawn for a weapon one unit high.
  const GridElement* element = weapon.TryGet<GridElement>();
  m_anim->object().SetPose(weapon.Position(), weapon.object().Angle());
  m_anim->object().SetLocalScale(weapon.object().Scale() * Vec2(1, element ? element->Size().y : 1));
  // Needs the pose and scale set above, since the covered stretch is worked out through the doors'
  // matrix.
  TakeSnapshot();
  m_anim->SetBool("opened", true);
}

// Only the doors are turned and mirrored. The plane stays at the world's origin, upright like the camera.
void WeaponHider::TakeSnapshot() {
  const Rect wall = m_anim->object().Matrix().Bounds(m_cover);
  const Vec2 pixels = wall.Size() * PIXELS_PER_UNIT;
  m_camera->object().SetPosition(wall.Centre());
  // The camera's size is half its height, so a stretch 3 units high gives 1.5.
  m_camera->SetSize(wall.Size().y / 2);
  m_camera->SetAspect(pixels.x / pixels.y);
  m_camera->SetTarget(Texture::RenderTarget(static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
  m_camera->Render();
  m_plane->SetImage({m_camera->Target(), wall});
}

void WeaponHider::DoorsOpened() {
  // The weapon may have been destroyed while the doors were opening.
  if (m_weapon) m_weapon->HideFromScene();
}

void WeaponHider::CloseDoors() { m_anim->SetBool("opened", false); }

void WeaponsHideManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_hider); }

WeaponHider& WeaponsHideManager::CreateHider(BaseWeapon& weapon) {
  auto& hider = m_hider.Instantiate(&object()).Get<WeaponHider>();
  hider.InitWeapon(weapon);
  return hider;
}

void WeaponsHideManager::DestroyAllHiders() {
  for (Object* hider : object().Children()) hider->Destroy();
}

}  // namespace zorvath
