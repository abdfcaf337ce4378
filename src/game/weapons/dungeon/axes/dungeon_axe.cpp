/*
 * Whirls an axe on a kinematic body until its ammunition is spent, then frees it as a dynamic body
 * that cuts on, passes teleports and ends in a wall. Contacts arrive at mAxeBlade, which hands
 * walls to ConnectToWall and live parts to DealDamage; the cut that empties the ammunition calls
 * Break. m_broken marks an axe off the hub, and m_connectedToWall the end of its flight. Init has
 * to come before play mode, which uses the spin that it stores.
 */
#include "game/weapons/dungeon/axes/dungeon_axe.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/sound/weapon_sound.h"
#include "game/ragdoll/camera/mask_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/gravity/gravity_manager.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {
namespace {

// The speed of a blow that deals m_damage.
constexpr float FULL_DAMAGE_SPEED = 17;
constexpr int HITS_WHEN_BROKEN = 3;
constexpr float BITE_DEPTH = 0.14f;
constexpr float HIT_WALL_VOLUME = 0.3f;
// Half the room, to tell which wall is nearest.
constexpr float ROOM_HALF_WIDTH = 9.35f, ROOM_HALF_HEIGHT = 4.4f;

// Where the wall's face lies in the mask's frame, by the side that the mask is turned to.
struct WallSide {
  Vec2 direction;
  float crack;
};
constexpr WallSide RIGHT{{1, 0}, 0.28f}, LEFT{{-1, 0}, 0.3f}, ROOF{{0, 1}, 0.3f}, FLOOR{{0, -1}, 0.28f};

}  // namespace

REGISTER_COMPONENT(m_Axe);
REGISTER_COMPONENT(mAxeBlade);

void m_Axe::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_weight, m_maskHelper, m_mask, m_wallBreak, m_wallBreakSprites);
}

void m_Axe::Start() {
  BaseWeapon::Start();
  Teleportable& traveller = Get<Teleportable>();
  // An axe on its way to a mouth is not sent on from it: touching that mouth only ends the trip.
  traveller.accepts = [this](const Passage& passage) {
    // Read before the reset, which clears the target. The first mouth finds it null, so the trip
    // is accepted and its exit noted; the next touch finds it set, is refused, and leaves it null
    // for a later trip.
    const bool onItsWay = static_cast<bool>(m_targetTeleport);
    ResetTeleportation();
    if (onItsWay) return false;
    m_targetTeleport = &passage.exit;
    m_justThrough = true;
    return true;
  };
  traveller.leaving.Subscribe(*this, [](const Passage&) { Achievement213::Complete(); });
}

void m_Axe::ResetTeleportation() {
  m_targetTeleport = nullptr;
  m_inTeleport = m_justThrough = false;
}

void m_Axe::Init(float damage, int maxAmmo, float attackDelay, float spin) {
  m_damage = damage;
  m_baseAmmo = maxAmmo;
  m_attackDelay = attackDelay;
  m_rotationSpeed = spin;
}

void m_Axe::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  // Changes no state, but sets the counterweight again, which depends on the level as well.
  SetBroken(m_broken);
}

void m_Axe::ResetForPlayMode() {
  // After a finishing scene it is on the layer of all weapons, where the twin axes would collide.
  object().SetLayerOfSubtree("flying_axe");
  Get<Body>().SetEnabled(true);
  Get<Body>().SetAngularVelocity(m_rotationSpeed);
  SetTrailsEmitting(true);
}

void m_Axe::ResetForBuildingMode() {
  SetBroken(false);
  m_connectedToWall = false;
  ResetTeleportation();
  Get<Body>().SetEnabled(false);
  Get<Body>().Stop();
  m_wallBreak->object().SetActive(false);
  m_mask->SetActive(false);
  SetTrailsEmitting(false);
  ClearTrails(object());
  BloodStages::ClearAll(object());
  SetSortingLayer("WeaponsDungeonBack");
}

void m_Axe::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  m_justThrough = false;
  if (m_broken && !m_connectedToWall && GravityManager::GetGravityDirection() != GravityDirection::DOWN) {
    Achievement135::Complete();
  }
}

void m_Axe::Update() {
  if (m_broken && !m_connectedToWall) UpdateMask();
}

void m_Axe::UpdateMask() {
  const Vec2 p = m_maskHelper->Position();
  const auto side = [&]() -> std::optional<WallSide> {
    // Compares the gaps to the nearer side wall and to the nearer of roof and floor. At (9, 1)
    // they are 0.35 and 3.4, so the side is RIGHT; at (5, 4) they are 4.35 and 0.4, so it is ROOF.
    if (ROOM_HALF_WIDTH - std::abs(p.x) < ROOM_HALF_HEIGHT - std::abs(p.y)) {
      if (p.x == 0) return std::nullopt;
      return p.x > 0 ? RIGHT : LEFT;
    }
    if (p.y == 0) return std::nullopt;
    return p.y > 0 ? ROOF : FLOOR;
  }();
  // A point with no nearest side, such as (0, 0), keeps the direction found before.
  if (side) {
    m_dirToClosestWall = side->direction;
    m_wallBreak->object().SetLocalPosition({side->crack, 0});
  }
  m_mask->SetAngle(AngleOf(m_dirToClosestWall));
  if (MaskManager* manager = MaskManager::TryInstance()) manager->NeedGenerateMask();
}

// The ring stays empty through the hits of a loose axe.
void m_Axe::AfterUpdate() {
  if (!m_broken) BaseWeapon::AfterUpdate();
}

void m_Axe::DealDamage(RagdollPart& part, float speed) {
  // Scales the damage for this one attack and keeps the old value to put back, or the factors
  // would pile up from hit to hit. At speed 8.5 the blow deals half of m_damage, at 34 double.
  const float damage = std::exchange(m_damage, m_damage * speed / FULL_DAMAGE_SPEED);
  Attack(part, 0);
  m_damage = damage;
  ChangeState(S_AIM);
  WeaponSound::PlayAxeHit(audioSource(), 1);
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), object().Right());
  if (m_ammo == 0 && !m_broken) Break();
}

void m_Axe::Break() {
  // Called while the ammunition is still 0 and on the base directly, since AfterUpdate does
  // nothing once the axe is broken.
  BaseWeapon::AfterUpdate();
  SetBroken(true);
  // The axe leaves along the tangent, at the speed its centre had on the hub: radius times radians
  // a second. With the centre 1 from the pivot and a spin of 360 degrees a second, that is about
  // 6.28.
  Get<Body>().SetVelocity(Perpendicular(GetCenterPos() - Position()) * Radians(m_rotationSpeed));
  // When these are spent too, m_broken keeps DealDamage from breaking the axe a second time.
  m_ammo = HITS_WHEN_BROKEN;
  SetSortingLayer("WeaponsDungeonFront");
}

void m_Axe::SetBroken(bool broken) {
  m_broken = broken;
  Get<Body>().SetKinematic(!broken);
  Get<Teleportable>().SetEnabled(broken);
  // Only the single axe of level 1 needs balancing, and only while it is on the hub.
  m_weight->SetActive(!broken && m_lvl == 1);
}

void m_Axe::EnterTeleport() {
  if (m_broken) m_inTeleport = true;
}

void m_Axe::ConnectToWall(const Contact& contact) {
  // At a mouth, the wall behind it is the teleport's.
  if (!m_broken || m_connectedToWall || IsCrossingTeleport()) return;
  m_connectedToWall = true;
  Get<Teleportable>().SetEnabled(false);
  Get<Body>().Stop();
  Get<Body>().SetEnabled(false);
  object().Move(-contact.normal * BITE_DEPTH);
  SetTrailsEmitting(false);
  SetSortingLayer("WeaponsDungeonBack");

  m_mask->SetActive(true);
  // Has to follow the move into the wall, as Update no longer turns the mask of a stuck axe.
  UpdateMask();
  m_wallBreak->SetImage(Random::Pick(m_wallBreakSprites));
  m_wallBreak->object().SetActive(true);
  WeaponSound::PlayAxeHitWall(audioSource(), HIT_WALL_VOLUME);
}

void m_Axe::SetSortingLayer(SortingLayer layer) {
  for (Sprite* sprite : object().GetAllBelow<Sprite>()) sprite->SetSortingLayer(layer);
}

void m_Axe::SetTrailsEmitting(bool emitting) {
  for (Trail* trail : object().GetAllBelow<Trail>()) trail->SetEmitting(emitting);
}

// -- The blades

void mAxeBlade::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_axe, m_blood); }

void mAxeBlade::OnContactBegin(const Contact& contact) {
  if (m_axe->IsCrossingTeleport()) return;
  if (contact.other.object().HasTag("walls")) m_axe->ConnectToWall(contact);
  // DealDamage sets the state back to S_AIM, so neither blade cuts again until the axe is back in
  // S_SHOT.
  if (m_axe->GetState() != BaseWeapon::S_SHOT || !m_axe->HaveAmmo()) return;
  if (RagdollPart* part = LivePartOf(contact.other)) {
    m_axe->DealDamage(*part, Length(contact.relativeVelocity));
    m_blood->Advance();
  }
  if (contact.other.object().HasTag("goblin")) Achievement218::Progress();
}

void mAxeBlade::OnTriggerEnter(Collider& other) {
  if (other.object().HasTag("wallsForDiscoRay")) m_axe->EnterTeleport();
}

}  // namespace zorvath
