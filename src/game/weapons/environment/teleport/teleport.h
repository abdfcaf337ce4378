#pragma once

#include "game/grid/base_weapon.h"

namespace zorvath {

class Drawable;
class TeleportationAnim;
class TeleportGravitySensor;

// One mouth of the teleport pair. In play it opens a shaft in the wall behind it, where its sensors notice what comes
// in; TeleportManager moves it.
class Teleport : public BaseWeapon {
 public:
  // Whether its field pulls into the wall, or pushes what has just come out.
  enum Gravitation { GRAVITATION_FROM, GRAVITATION_IN };
  Gravitation m_teleportState = GRAVITATION_IN;

  // Null while the first of the pair waits for it.
  Teleport* GetOtherTeleport() const;
  // The unit vector from the mouth into the room.
  Vec2 ExitDirection() const;
  // Where bulky things come out, and where small ones do.
  Vec2 GetAnchorPos() const { return m_anchor->Position(); }
  Vec2 GetMuzzlePos() const { return m_muzzle->Position(); }

  TeleportationAnim& portal() const { return *m_portal; }
  void PlaySoundIn() const;
  void PlaySoundOut() const;

  void AddedToGrid() override;
  void FatalityWaitMode() override;
  void Declare(Fields& fields) override;

 private:
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void OpenWall() const;

  // The first mouth's, then the second's, and what wears it.
  std::array<Color, 2> m_colors;
  std::vector<Ref<Drawable>> m_tinted;
  // The shaft's lining and sensors, which only exist in play, and the plug that shuts it for a finishing scene.
  Ref<Object> m_walls, m_fatalityBlock;
  Ref<Object> m_anchor, m_muzzle;
  Ref<TeleportationAnim> m_portal;
  Ref<TeleportGravitySensor> m_gravitySensor;
};

}  // namespace zorvath
