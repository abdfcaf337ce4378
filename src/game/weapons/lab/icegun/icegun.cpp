/*
 * Fires volleys of icicles and lets them stick where they land. Shoot launches one icicle from
 * each barrel per round, and from then on IceCollision acts by itself: the first part or wall that
 * the icicle touches ends its flight.
 */
#include "game/weapons/lab/icegun/icegun.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/flight.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float END_VOLUME = 0.2f;
constexpr float ICICLE_IMPULSE = 10;
constexpr Vec2 ICICLE_TIP{0.1f, 0};

}  // namespace

REGISTER_COMPONENT(icegun);
REGISTER_COMPONENT(IceCollision);

void icegun::Declare(Fields& fields) {
  BurstGun::Declare(fields);
  DECLARE_FIELDS(fields, m_iceBulletPref, m_arrGun);
}

void icegun::SetActiveIdleSound(bool on) {
  if (on) return SoundManager::SetIdleSound(audioSource(), WeaponSoundType::ICEGUN_IDLE);
  if (!audioSource()->IsPlaying()) return;
  audioSource()->Stop();
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::ICEGUN_NO_AMMO, END_VOLUME);
}

void icegun::ResetForBuildingMode() {
  BurstGun::ResetForBuildingMode();
  // A volley still running would go on firing and writing m_ammo in building mode.
  StopSequences();
}

Sequence icegun::Shoot() {
  for (int left = m_maxAmmo - 1; left >= 0; --left) {
    m_ammo = left;
    for (const Ref<Animator>& barrel : m_arrGun) {
      barrel->SetTrigger("attack");
      const Object& holder = *barrel->object().Parent();
      Object& icicle = m_iceBulletPref.Instantiate(holder.Position(), AngleOf(holder.Up()));
      icicle.Get<Body>().AddImpulse(holder.Up() * ICICLE_IMPULSE);
    }
    co_await Seconds(m_attackDelay);
  }
}

void IceCollision::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_frostPref, m_timeToDestroy); }

void IceCollision::OnTriggerEnter(Collider& other) {
  RagdollPart* part = PartOf(other);
  // The order matters: other colliders drop out before the exchange, so they don't mark the icicle
  // as stuck. After the first hit, later ones are ignored.
  if (!(part || IsWall(other)) || std::exchange(m_stuck, true)) return;
  EndFlight(object());
  object().DestroyAfter(m_timeToDestroy);
  if (part) return object().SetParent(&part->object());

  LayFrost(other.Bounds());
  Child("full").SetActive(false);
  Child("stick").SetActive(true);
}

void IceCollision::LayFrost(const Rect& wall) const {
  Object& frost = m_frostPref.Instantiate(object().ToWorld(ICICLE_TIP));
  frost.DestroyAfter(m_timeToDestroy);
  const Object* shown = Random::Effects().Pick(frost.Children());
  for (Object* mark : frost.Children()) mark->SetActive(mark == shown);

  // Runs from the wall's nearest point to the icicle. For a wall from x 0 to 1 and y 0 to 4, an
  // icicle at (1.2, 2) gives (0.2, 0), so the mark turns to 180. Inside the wall it is zero, and
  // the mark keeps its angle.
  const Vec2 outside = Position() - wall.Clamp(Position());
  if (outside != Vec2{}) frost.SetAngle(outside.x != 0 ? 180 : 270);
}

}  // namespace zorvath
