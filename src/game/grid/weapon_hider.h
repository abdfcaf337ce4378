#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class BaseWeapon;
class Camera;
class Sprite;

// The doors in the wall that an empty weapon leaves through. Behind them it shows a snapshot of the bare wall, which
// covers the weapon as it slides.
class WeaponHider : public Component {
 public:
  // Lines the doors up with the weapon, and opens them.
  void InitWeapon(BaseWeapon& weapon);
  void CloseDoors();

  void Declare(Fields& fields) override;

 private:
  void TakeSnapshot();
  void DoorsOpened();
  void DoorsClosed() { object().Destroy(); }

  Ref<Animator> m_anim;
  Ref<Camera> m_camera;
  Ref<Sprite> m_plane;
  // The stretch of wall that the snapshot covers, in the doors' space.
  Rect m_cover;
  Ref<BaseWeapon> m_weapon;
};

// Makes the hiders, and clears away those that a wipe has cut short.
class WeaponsHideManager : public Component, public Single<WeaponsHideManager> {
 public:
  WeaponHider& CreateHider(BaseWeapon& weapon);
  void DestroyAllHiders();

  void Declare(Fields& fields) override;
  void Start() override { object().SurviveSceneLoads(); }

 private:
  Template m_hider;
};

}  // namespace zorvath
