/*
 * Turns a ray and fits its length and its sparks to the wall ahead, once when it is switched on
 * and again after each turn.
 */
#include "game/weapons/lab/blackhole/blackhole_ray.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "game/weapons/common/beams.h"

namespace zorvath {

REGISTER_COMPONENT(BlackholeRay);

void BlackholeRay::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_speed, m_anim, m_ray, m_sparks); }

void BlackholeRay::SetOn(bool on) {
  m_on = on && IsLive();
  m_anim->SetBool("active", m_on);
  if (m_on) {
    SetupVertices();
    m_sparks->Play();
  } else {
    m_sparks->Stop();
  }
}

void BlackholeRay::Update() {
  if (!m_on) return;
  object().Rotate(m_speed * Time::Delta());
  SetupVertices();
}

void BlackholeRay::SetupVertices() {
  const std::optional<RayHit> wall = CastToWall(object());
  // With no wall ahead the ray shrinks to nothing, and the sparks sit at its origin.
  m_ray->SetLocalScale({wall ? wall->distance : 0, 1});
  m_sparks->object().SetPose(wall ? wall->point : Position(), wall ? AngleOf(wall->normal) : 0);
}

}  // namespace zorvath
