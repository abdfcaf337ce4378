/*
 * Switches one mouth of the pair between building and play, and answers where and which way things
 * leave it. Entering play turns on the shaft's lining and cuts the wall behind it; going back to
 * building turns the lining and the plug off and drops any trip that TeleportManager still has in
 * hand.
 */
#include "game/weapons/environment/teleport/teleport.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/grid_element.h"
#include "game/grid/wall_manager.h"
#include "game/weapons/environment/teleport/teleport_manager.h"
#include "game/weapons/environment/teleport/teleport_sensors.h"
#include "game/weapons/environment/teleport/teleportation_anim.h"

namespace zorvath {
namespace {

constexpr float MOUTH_WIDTH = 2.1f;
constexpr float DUNGEON_VOLUME = 0.5f;
// Seconds that a dummy in the shaft gets to leave it, before the plug goes in.
constexpr float PLUG_DELAY = 0.2f;

}  // namespace

REGISTER_COMPONENT(Teleport);

void Teleport::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_colors, m_tinted, m_walls, m_fatalityBlock, m_anchor, m_muzzle, m_portal, m_gravitySensor);
}

void Teleport::AddedToGrid() {
  const Color color = m_colors[Get<GridElement>().IsSecondOfPair() ? 1 : 0];
  for (const Ref<Drawable>& drawable : m_tinted) drawable->SetColor(color);
}

Teleport* Teleport::GetOtherTeleport() const {
  const GridElement* partner = Get<GridElement>().partner();
  return partner ? partner->TryGet<Teleport>() : nullptr;
}

// Rounding removes the small errors of a turned matrix, so (0.0000001, -1) becomes (0, -1). It
// gives a unit vector only for mouths set square to the axes: at 45 degrees the result would be
// (1, 1).
Vec2 Teleport::ExitDirection() const {
  const Vec2 facing = Normalized(object().Matrix().x);
  return {std::round(facing.x), std::round(facing.y)};
}

void Teleport::PlaySoundIn() const { WeaponSound::PlayInTeleport(audioSource(), 1, m_isDungeon); }

void Teleport::PlaySoundOut() const {
  const WeaponSoundType sound = m_isDungeon ? WeaponSoundType::M_PORTAL : WeaponSoundType::TELEPORT_OUT;
  SoundManager::PlaySoundWeapon(audioSource(), sound, m_isDungeon ? DUNGEON_VOLUME : 1);
}

void Teleport::ResetForPlayMode() {
  m_walls->SetActive(true);
  OpenWall();
}

// Looks under the middle of the mouth, since its partner may already have cut this wall in two.
void Teleport::OpenWall() const {
  // The point lies 1.05 units down the local y axis, which runs along the wall, as ExitDirection
  // is the local x axis. The first box that belongs to a WallManager is divided, and the search
  // ends there.
  for (Collider* collider : Physics::OverlapPoint(object().ToWorld({0, -MOUTH_WIDTH / 2}))) {
    auto* wall = dynamic_cast<BoxCollider*>(collider);
    if (wall && wall->TryGet<WallManager>()) return WallManager::Divide(GetPlacement(), Position(), MOUTH_WIDTH, *wall);
  }
}

void Teleport::ResetForBuildingMode() {
  StopSequences();
  m_gravitySensor->Reset();
  m_walls->SetActive(false);
  m_fatalityBlock->SetActive(false);
  // Undoes what TeleportManager::Teleportation sets on the exit of a trip.
  m_teleportState = GRAVITATION_IN;
  m_portal->Rest();
  // Both mouths of a pair call this; the second call finds nothing left to clear.
  TeleportManager::instance().Reset();
}

void Teleport::FatalityWaitMode() {
  BaseWeapon::FatalityWaitMode();
  const bool inRoom = Game::IsInCenterArea(Game::instance().GetRagdollPos());
  After(inRoom ? 0 : PLUG_DELAY, [this] { m_fatalityBlock->SetActive(true); });
}

}  // namespace zorvath
