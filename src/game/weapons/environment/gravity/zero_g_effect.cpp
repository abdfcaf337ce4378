/*
 * Switches the weightlessness effect and tells bodies of it through two events. A ZeroGAffected
 * subscribes in Start, counts towards achievements when the effect starts, and restores its
 * gravity scale when it stops.
 */
#include "game/weapons/environment/gravity/zero_g_effect.h"

#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/sound_manager.h"

namespace zorvath {
namespace {

constexpr float HUM_VOLUME = 0.5f;

}  // namespace

REGISTER_COMPONENT(ZeroGEffect);

void ZeroGEffect::Play() {
  if (std::exchange(m_playing, true)) return;
  SoundManager::SetIdleSound(Get<SoundSource>(), WeaponSoundType::GRAVITY_NULL_IDLE, HUM_VOLUME);
  Get<Particles>().Play();
  started.Fire();
}

void ZeroGEffect::Stop() {
  m_playing = false;
  Get<SoundSource>().Stop();
  Get<Particles>().Stop();
  stopped.Fire();
}

void ZeroGEffect::Clear() { Get<Particles>().Clear(); }

REGISTER_COMPONENT(ZeroGAffected);

void ZeroGAffected::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_isMonstro); }

void ZeroGAffected::Start() {
  ZeroGEffect& effect = ZeroGEffect::instance();
  effect.started.Subscribe(*this, [this] { ZeroG(); });
  // The capture keeps the scale that the body has when Start runs, and each stop puts that value
  // back.
  effect.stopped.Subscribe(*this, [this, scale = Get<Body>().GravityScale()] { Get<Body>().SetGravityScale(scale); });
  // A body that appears during weightlessness has missed the event, so it is counted here.
  if (effect.IsPlaying()) ZeroG();
}

void ZeroGAffected::ZeroG() const {
  if (!m_isMonstro) return;
  Achievement110::Progress();
  Achievement111::Start();
}

}  // namespace zorvath
