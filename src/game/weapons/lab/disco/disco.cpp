/*
 * Builds its rays once in OnCreate, then switches them on and off with play instead of making them
 * anew. Light rays are decoration; the cutting rays sit under their own holder, which InitLevel
 * opens by level, and they call back into the ball to hit a part. TurnOn and TurnOff move rays,
 * animation, sound and achievement clocks together. Continuations through teleports hang under the
 * same holder but are not listed in m_damageRays, so the ray that they continue has to end them.
 */
#include "game/weapons/lab/disco/disco.h"

#include "engine/animation/animator.h"
#include "game/achievements/hand_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_manager.h"
#include "game/grid/grid_element.h"
#include "game/weapons/common/beams.h"
#include "game/weapons/lab/disco/disco_ray.h"

namespace zorvath {
namespace {

constexpr int LIGHT_RAYS = 12;
constexpr float DAMAGE_RAY_ANGLES[] = {0, 90, 180, 270};
// In the exit's own space. DiscoDamageRay::Update keeps this x and replaces the y as the parent
// ray sweeps across the entry.
constexpr Vec2 START_IN_TELEPORT{0.3f, -0.2f};
constexpr float IDLE_VOLUME = 0.3f;

void StopAchievementClocks() {
  Achievement77::Stop();
  Achievement104::Stop();
  if (GameMode::IsHandMode()) Achievement318::Stop();
}

}  // namespace

REGISTER_COMPONENT(Disco);

void Disco::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_discoRayPrefab, m_discoDamageRayPrefab, m_raysHolder, m_damageRaysHolder, m_anim);
}

void Disco::OnCreate() {
  const Vec2 centre = m_raysHolder->Position();
  for (int i = 0; i < LIGHT_RAYS; ++i) {
    const auto angle = static_cast<float>(Random::Int(0, 359));
    m_rays.emplace_back(m_discoRayPrefab.Instantiate(centre, angle, m_raysHolder.get()).Get<DiscoRay>());
  }
  for (const float angle : DAMAGE_RAY_ANGLES) {
    // The angle is set while the ray is still inactive; TurnOn is what first activates it.
    Object& ray = m_discoDamageRayPrefab.InstantiateInactive(m_damageRaysHolder.get());
    ray.SetLocalAngle(angle);
    m_damageRays.emplace_back(ray.Get<DiscoDamageRay>());
  }
}

void Disco::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  // Closes or opens the holder for all the cutting rays at once, whatever active flags TurnOn and
  // TurnOff give them one by one.
  m_damageRaysHolder->SetActive(level > 1);
}

// The player can leave in the middle of a play, and the clocks would run on in the next room.
void Disco::RemovedFromGrid() { StopAchievementClocks(); }

void Disco::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  m_ammo = m_maxAmmo;
}

void Disco::ResetForPlayMode() {
  TurnOn();
  // Each ray goes back to the angle recorded in its OnCreate, so a replay starts from the same
  // pattern however far the last one turned.
  for (const Ref<DiscoRay>& ray : m_rays) ray->ResetForPlayMode();
  if (m_damageRaysHolder->IsActive()) {
    for (const Ref<DiscoDamageRay>& ray : m_damageRays) ray->ResetForPlayMode();
  }
  Achievement77::Start();
  Achievement104::Start();
  Achievement78::TrigerDisco();
  if (GameMode::IsHandMode()) Achievement318::Start();
}

void Disco::ResetForBuildingMode() {
  TurnOff();
  // Its finishing scene keeps the lights, but brings its own music.
  Get<SoundSource>().Stop();
}

void Disco::TurnOn() {
  for (const Ref<DiscoRay>& ray : m_rays) ray->TurnOn();
  for (const Ref<DiscoDamageRay>& ray : m_damageRays) ray->object().SetActive(true);
  m_anim->SetBool("playing", true);
  SoundManager::SetIdleSound(Get<SoundSource>(), WeaponSoundType::DISCO_IDLE, IDLE_VOLUME, false);
}

void Disco::TurnOff() {
  // Returns before anything is switched off, so rays and animation carry on through the scene.
  if (Game::IsFatalityNow() && FatalityManager::currentFatalityType() == DISCO) return;
  StopAchievementClocks();
  for (const Ref<DiscoRay>& ray : m_rays) ray->TurnOff();
  // Deactivating a cutting ray also destroys its continuation, through OnDeactivate.
  FurnOffDamageRay();
  m_anim->SetBool("playing", false);
  Get<SoundSource>().Stop();
}

void Disco::FurnOffDamageRay() {
  for (const Ref<DiscoDamageRay>& ray : m_damageRays) ray->object().SetActive(false);
}

DiscoDamageRay& Disco::CreatenRayForTeleport(DiscoDamageRay& parent, GridElement& exit) {
  // With the exit heading at 180 degrees and the parent at 30, the child gets 180 - 90 - 30 = 60.
  const float angle = AngleOf(HeadingOf(exit.object())) - 90 - parent.object().Angle();
  auto& child =
      m_discoDamageRayPrefab.Instantiate(exit.object().ToWorld(START_IN_TELEPORT), angle, m_damageRaysHolder.get())
          .Get<DiscoDamageRay>();
  // The exit's partner is the mouth that the parent shines into, so it is passed as the entry.
  parent.SetChildRay(child, exit.partner()->object(), exit.object());
  return child;
}

}  // namespace zorvath
