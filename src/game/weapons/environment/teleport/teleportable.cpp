/*
 * Carries one traveller through a pair of teleports. Pass decides whether it may go, starts the
 * pause that keeps it from going straight back, and fires the events round the move; Emerge works
 * out pose and velocity at the exit. The trails are broken between the move and the arrived event.
 */
#include "game/weapons/environment/teleport/teleportable.h"

#include "engine/physics/body.h"
#include "engine/render/trail.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/bullet_stat.h"

namespace zorvath {
namespace {

constexpr float MIN_EXIT_SPEED = 8, MAX_EXIT_SPEED = 12;

// Only the horizontal part of the motion counts, also at a wall.
Vec2 Deflection(Vec2 velocity, Vec2 exitDirection) { return Perpendicular(exitDirection) * Normalized(velocity).x; }

}  // namespace

REGISTER_COMPONENT(Teleportable);

void Teleportable::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_exit, m_facing, m_deflection, m_limitsSpeed, m_ignoreTime, m_trailGap);
}

Event<const Passage&>& Teleportable::DummyTeleported() {
  static Event<const Passage&> event;
  return event;
}

float Teleportable::ExitSpeed(float speed) { return std::clamp(speed, MIN_EXIT_SPEED, MAX_EXIT_SPEED); }

bool Teleportable::IsIgnored() const {
  const BulletStat* bullet = TryGet<BulletStat>();
  return bullet ? bullet->GetIgnoreTeleport() : Time::Now() < m_ignoredUntil;
}

bool Teleportable::Pass(const Passage& passage) {
  if (!IsLive() || IsIgnored() || object().TryGetAbove<RagdollPart>()) return false;
  if (accepts && !accepts(passage)) return false;
  // The pause starts only once the trip is accepted, so a refused traveller can try again at once.
  m_ignoredUntil = Time::Now() + m_ignoreTime;
  if (auto* bullet = TryGet<BulletStat>()) bullet->SetIgnoreTeleport(true);

  leaving.Fire(passage);
  if (m_facing != Facing::untouched) Emerge(passage);
  m_trailGap > 0 ? BreakTrailsForGap() : BreakTrails(object());
  arrived.Fire(passage);
  return true;
}

// A trail that starts emitting again starts afresh, and that clears what it left at the entry.
void Teleportable::BreakTrailsForGap() {
  for (Trail* trail : object().GetAllBelow<Trail>()) {
    // A trail that was already off is skipped, or the end of the gap would switch it on.
    if (!trail->IsEmitting()) continue;
    trail->Break();
    trail->SetEmitting(false);
    After(m_trailGap, [trail = Ref(*trail)] {
      if (trail) trail->SetEmitting(true);
    });
  }
}

void Teleportable::Emerge(const Passage& passage) {
  Body* body = TryGet<Body>();
  const Vec2 incoming = body ? body->Velocity() : Vec2{};
  // With m_deflection 1, something flying in level at 10 gets a full sideways unit beside the exit
  // direction. The heading is then about 1.41 long and the speed 14.1, which the limit cuts to 12.
  const Vec2 heading = passage.direction + Deflection(incoming, passage.direction) * m_deflection;
  object().SetPose(passage.point, m_facing == Facing::flight ? AngleOf(heading) : 0);
  if (!body) return;

  const float speed = Length(heading) * Length(incoming);
  // A thing at rest stays at rest instead of being raised to the minimum of 8.
  const bool limited = m_limitsSpeed && speed > 0;
  body->SetVelocity(Normalized(heading) * (limited ? ExitSpeed(speed) : speed));
}

void ClearTrails(Object& object) {
  for (Trail* trail : object.GetAllBelow<Trail>()) trail->Clear();
}

void BreakTrails(Object& object) {
  for (Trail* trail : object.GetAllBelow<Trail>()) trail->Break();
}

}  // namespace zorvath
