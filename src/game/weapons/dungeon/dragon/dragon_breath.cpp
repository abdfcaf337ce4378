/*
 * Casts a ray along the object's x axis in each frame in which the jet is on, and lets the hits
 * drive the rest. Creatures met up to the first wall burn or freeze at once, while the wall counts
 * only when the jet has had time to reach it. From then on its point goes to the shared crossing
 * tracker, and the splash and patches appear unless a breathCollider came first.
 */
#include "game/weapons/dungeon/dragon/dragon_breath.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/weapons/common/fire_and_frost.h"
#include "game/weapons/dungeon/dragon/dragon_breath_intersection.h"
#include "game/weapons/dungeon/dragon/dragon_material_changer.h"
#include "game/weapons/dungeon/dragon/wall_patch.h"

namespace zorvath {
namespace {

constexpr float RAY_LENGTH = 30;
// A wall this far away takes the whole of m_particleDelay.
constexpr float FAR_WALL = 17;

}  // namespace

REGISTER_COMPONENT(DragonBreath);

void DragonBreath::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_type, m_breath, m_wallParticlePref, m_particleOnWall, m_intersectionObjectPref,
                 m_particleDelay, m_particleDamage, m_leavesPatches);
}

void DragonBreath::Start() {
  if (m_intersectionObjectPref) DragonBreathIntersection::Shared(m_intersectionObjectPref);
}

void DragonBreath::ParticlesOn(bool on) {
  m_particlesOn = on;
  if (on) return m_breath->Show();
  m_breath->Hide();
  // The next jet has to make its way to the wall afresh.
  m_currentParticleDelay = 0;
  HideSplash();
}

void DragonBreath::Clear() {
  ParticlesOn(false);
  m_breath->HideNow();
  if (m_wallParticle) m_wallParticle->object().Destroy();
}

void DragonBreath::Update() {
  if (m_particlesOn) UpdateRay();
}

void DragonBreath::UpdateRay() {
  bool blocked = false;
  for (const RayHit& hit : Physics::RaycastAll(Position(), Normalized(object().Matrix().x), RAY_LENGTH)) {
    if (FireAndFrost* creature = FireAndFrost::Of(*hit.collider)) {
      m_type == DragonType::FIRE ? creature->Burn() : creature->Freez();
    }
    const Object& struck = hit.collider->object();
    blocked |= struck.Name() == "breathCollider";
    if (!struck.HasTag("walls")) continue;

    if (!HasReached(hit)) return;
    if (m_intersectionObjectPref) {
      DragonBreathIntersection::Shared(m_intersectionObjectPref).SetRay({Position(), hit.point});
    }
    return blocked ? HideSplash() : Splash(hit);
  }
}

// The time adds up only in frames that hit a wall. A wall at FAR_WALL or farther gets no head
// start.
bool DragonBreath::HasReached(const RayHit& wall) {
  if (m_needFindDelayTime) m_currentParticleDelay += m_particleDelay * Clamp01(1 - wall.distance / FAR_WALL);
  m_currentParticleDelay += Time::Delta();
  return m_currentParticleDelay >= m_particleDelay;
}

void DragonBreath::Splash(const RayHit& wall) {
  // One splash is kept and moved along with the hit; after Clear has destroyed it, the next call
  // makes another.
  if (!m_wallParticle) m_wallParticle = m_wallParticlePref.Instantiate().Get<DragonMaterialChanger>();
  m_wallParticle->object().SetPose(wall.point, AngleOf(wall.normal));
  m_wallParticle->Show();
  if (m_leavesPatches) {
    // This is asked for in every such frame; WallPatch turns down a spot where a patch of the same
    // type lies, so they don't pile up.
    WallPatch::CreateParticlesOnWall(wall.point, wall.normal, m_type, m_particleOnWall, m_particleDamage);
  }
}

void DragonBreath::HideSplash() {
  if (m_wallParticle) m_wallParticle->Hide();
}

}  // namespace zorvath
