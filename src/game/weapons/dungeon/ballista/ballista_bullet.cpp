#include "game/weapons/dungeon/ballista/ballista_bullet.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/cord.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/dungeon/ballista/ballista.h"

namespace zorvath {
namespace {

// A link slides along the ballista's chute until it is this far out.
constexpr float CHUTE_LENGTH = 1.1f;
// Links that are nearer the ballista's middle than this when the rope is complete are pinned to the chute.
constexpr float PINNED_IN_CHUTE = 1.2f;
// In flight the rope is fed at the ballista's force over the first; once the dummy is hooked, at the second.
constexpr float FORCE_PER_FEED_SPEED = 20, HOOKED_FEED_SPEED = 3;
constexpr float ROPE_GRAVITY = 2;

}  // namespace

REGISTER_COMPONENT(BallistaBullet);

void BallistaBullet::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_ropeSegment, m_cord, m_segmentWidth, m_ropeLenght, m_timeToBreak, m_timeToHide);
}

void BallistaBullet::Init(Ballista& ballista, Vec2 force) {
  m_parentBallista = ballista;
  m_links = Object::Create("harpoon rope");
  m_rope = {Get<Body>()};
  // The spike takes the push, and the whole rope, the spike with it, a tenth more.
  Get<Body>().AddForce(force);
  for (const Ref<Body>& element : m_rope) element->AddForce(force / 10.f);
  StringCord();
  After(m_timeToBreak, [this] { Break(); });
}

void BallistaBullet::OnDestroy() {
  if (m_links) m_links->Destroy();
}

// -- Paying the rope out

bool BallistaBullet::IsPaidOut() const {
  return static_cast<float>(m_rope.size() - 1) * m_segmentWidth >= m_ropeLenght;
}

Vec2 BallistaBullet::LooseEnd() const {
  return m_rope.size() == 1 ? Position() : m_rope.back()->object().ToWorld({-m_segmentWidth, 0});
}

void BallistaBullet::PhysicsStep() {
  if (!m_parentBallista || m_isBroken || IsPaidOut()) return;
  const Vec2 exit = m_parentBallista->ropeAnchor().Position();
  while (!IsPaidOut() && Distance(LooseEnd(), exit) > m_segmentWidth) AddSegment();
  if (!IsPaidOut()) FeedRope();
}

// The links in the chute slide out along it; one that has left it is let go.
void BallistaBullet::FeedRope() {
  const Object& exit = m_parentBallista->ropeAnchor().object();
  const float speed = m_isHittingPlayer ? HOOKED_FEED_SPEED : m_parentBallista->bulletForce() / FORCE_PER_FEED_SPEED;
  for (const Ref<Body>& element : m_rope) {
    auto* slider = element->object().TryGet<SliderJoint>();
    if (!slider) continue;
    if (Length(exit.ToLocal(element->Position())) > CHUTE_LENGTH) {
      slider->Remove();
    } else {
      element->SetVelocity(exit.Matrix().x * speed);
    }
  }
}

void BallistaBullet::AddSegment() {
  const Vec2 front = LooseEnd();
  const float angle = AngleOf(front - m_parentBallista->ropeAnchor().Position());
  Object& segment = m_ropeSegment.Instantiate(front, angle, m_links.get());
  segment.Get<HingeJoint>().Connect(m_rope.back().get());
  segment.Get<Body>().SetVelocity(m_rope.back()->Velocity());
  // It slides along its own length, which points out of the chute.
  auto& slider = segment.Add<SliderJoint>();
  slider.SetAngle(0);
  slider.Connect(&m_parentBallista->ropeAnchor());
  m_rope.emplace_back(segment.Get<Body>());
  StringCord();
  if (IsPaidOut()) TieToBallista();
}

void BallistaBullet::TieToBallista() {
  auto& knot = m_rope.back()->object().Add<HingeJoint>();
  knot.SetAnchor({-m_segmentWidth, 0});
  // The light links alone would stretch under the dummy's weight.
  auto& fullLength = Get<DistanceJoint>();
  fullLength.SetDistance(m_ropeLenght + m_segmentWidth);
  for (Joint* tie : {static_cast<Joint*>(&knot), static_cast<Joint*>(&fullLength)}) {
    tie->Connect(&m_parentBallista->ropeAnchor());
    tie->SetEnabled(true);
  }
  ReturnGravity();
  StopRope();
  LeaveChute();
}

// The links still in the chute stop sliding; those well inside are pinned where they are.
void BallistaBullet::LeaveChute() {
  const Object& art = m_parentBallista->art();
  const float pinnedWithin = Distance(art.ToWorld({PINNED_IN_CHUTE, 0}), art.Position());
  for (const Ref<Body>& element : m_rope) {
    auto* slider = element->object().TryGet<SliderJoint>();
    if (!slider) continue;
    slider->Remove();
    if (Distance(element->Position(), art.Position()) < pinnedWithin) {
      element->object().Add<HingeJoint>().Connect(&m_parentBallista->ropeAnchor());
    }
  }
}

void BallistaBullet::CreateRope() {
  for (Object* link : m_links->Children()) link->Destroy();
  m_rope.resize(1);
  while (!IsPaidOut()) AddSegment();
}

void BallistaBullet::StringCord() {
  std::vector<Ref<Object>> through;
  through.reserve(m_rope.size() + 1);
  for (const Ref<Body>& element : m_rope) through.emplace_back(element->object());
  if (!m_isBroken) through.emplace_back(m_parentBallista->ropeAnchor().object());
  m_cord->StringThrough(std::move(through));
}

void BallistaBullet::StopRope() {
  for (const Ref<Body>& element : m_rope) element->SetVelocity({});
}

void BallistaBullet::ReturnGravity() {
  for (const Ref<Body>& element : m_rope) element->SetGravityScale(ROPE_GRAVITY);
}

// -- Hits, and the end

void BallistaBullet::OnTriggerEnter(Collider& other) {
  Body& spike = Get<Body>();
  // Stuck in a wall, it still catches a part that comes by.
  if (other.object().HasTag("walls")) {
    if (spike.Type() == BodyType::fixed) return;
    StopRope();
    spike.SetType(BodyType::fixed);
    SoundManager::PlaySoundWeapon(nullptr, WeaponSoundType::CROSSBOW_HIT_WALL);
  } else if (RagdollPart* part = PartOf(other)) {
    StopRope();
    ReturnGravity();
    if (std::exchange(m_isHittingPlayer, true)) return;
    object().Add<FixedJoint>().Connect(&part->rigidbody());
    SoundManager::PlaySoundWeapon(nullptr, WeaponSoundType::CROSSBOW_HIT_RAGDOLL);
  }
}

void BallistaBullet::Break() {
  m_isBroken = true;
  // Every joint to the ballista: the knot, the full length, and those in the chute.
  if (m_parentBallista) {
    for (const Ref<Body>& element : m_rope) {
      for (Joint* joint : element->object().GetAll<Joint>()) {
        if (joint->Connected() == &m_parentBallista->ropeAnchor()) joint->Remove();
      }
    }
  }
  ReturnGravity();
  object().SetLayer("bullet_ignore_ragdoll");
  Get<Collider>().SetTrigger(false);
  StringCord();
  if (m_parentBallista) m_parentBallista->Reload();
  object().DestroyAfter(m_timeToHide);
}

}  // namespace zorvath
