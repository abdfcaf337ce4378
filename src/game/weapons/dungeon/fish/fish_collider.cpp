/*
 * Takes a fish through its stages, from loaded to holding to released, and then to armed if it is
 * to explode. Bite joins it to the part by a hinge and passes it out of the generator's hands;
 * PhysicsStep then drives it, and contacts with live parts hurt the dummy. Ready and StopFly are
 * run as declared actions. StopFly undoes the bond and leads to either Arm or FadeAway, both of
 * which end in Vanish. The stage decides what a touch does, so it is set first at each change.
 */
#include "game/weapons/dungeon/fish/fish_collider.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/core/pool_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/dungeon/fish/fish_generator.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {
namespace {

constexpr float SPENT_GRAVITY = 0.5f, SPENT_MASS = 0.2f;
// Seconds.
constexpr float TELEPORT_PAUSE = 1, FADE_DELAY = 1, FADE_TIME = 1, EXPLOSION_TIME = 1.3f;
constexpr float BLOOD_SCALE = 0.6f, SCORCH_SCALE = 0.6f;
constexpr float BITE_VOLUME = 0.4f, AIR_VOLUME = 0.5f, BOUNCE_VOLUME = 0.3f;

}  // namespace

REGISTER_COMPONENT(mFishCollider);

void mFishCollider::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_force, m_circleRadius, m_maxDamageDelay, m_delayBeforeExplotionBlink, m_explotionDamage,
                 m_explotionImpulse, m_explotionImpulseRadius, m_anim, m_fishBody, m_arrow, m_trail, m_jet);
  DECLARE_ACTIONS(fields, &mFishCollider::Ready, &mFishCollider::StopFly);
}

void mFishCollider::Init(mFishGenerator& generator, bool explode) {
  m_fishGenerator = generator;
  m_explode = explode;
}

void mFishCollider::Start() {
  // With the dummy in its mouth, it goes through when the dummy does.
  Get<Teleportable>().accepts = [this](const Passage&) {
    // A holding fish is turned down here, but the try starts its pause. While m_outTeleport runs,
    // further tries don't start it again.
    if (m_stage == Stage::holding && !m_outTeleport.IsRunning()) SetInTeleport(true);
    return m_stage == Stage::released || m_stage == Stage::armed;
  };
}

// At 180 degrees the x of the direction is -1 and the picture is mirrored; at 0, 90 and 270 it is
// not.
void mFishCollider::Aim(float degrees) {
  object().SetAngle(degrees);
  // Belly down, also when it faces left.
  m_anim->object().SetLocalScale({1, Direction(degrees).x < -0.5f ? -1 : 1});
}

// It has come up far enough to be touched.
void mFishCollider::Ready() { object().SetLayer("weapon"); }

// -- Holding the dummy

void mFishCollider::OnTriggerStay(Collider& other) {
  // Since this runs on every step of a touch, a part that already lies on the fish when play
  // starts is bitten too.
  if (m_stage != Stage::loaded || Game::state() != GameState::play) return;
  if (RagdollPart* part = LivePartOf(other)) Bite(*part);
}

void mFishCollider::Bite(RagdollPart& part) {
  // With the stage changed, a second part touched in the same step can't be bitten as well.
  m_stage = Stage::holding;
  m_bitten = part;
  part.GetRagdoll().m_fish = object();
  // LeaveDummy takes this back.
  ++part.GetRagdoll().m_flyingFishCarrying;
  Achievement165::IncFish(1);

  Get<Body>().SetKinematic(false);
  Get<Collider>().SetTrigger(false);
  object().SetLayer("bulletCollisionWithWeapon");
  // The hinge gets its part before it is switched on, so it never pulls on anything else.
  Get<HingeJoint>().Connect(&part.rigidbody());
  Get<HingeJoint>().SetEnabled(true);

  m_anim->SetTrigger("fly");
  m_jet->Play();
  SoundManager::PlaySoundWeapon(Get<SoundSource>(), WeaponSoundType::WHEEL_ATTACK, BITE_VOLUME);
  SoundManager::PlayFishAir(Get<SoundSource>(), AIR_VOLUME);
  m_fishGenerator->Reload();
}

void mFishCollider::PhysicsStep() {
  if (m_stage != Stage::holding || !m_bitten) return;
  auto& shape = Get<CircleCollider>();
  // The animation stands still during a teleport pause, and the thrust with it.
  if (m_anim->Speed() > 0) {
    Get<Body>().AddForce(m_fishBody->Right() * m_force);
    // The collider follows the animated body: at a scale of 0.5 the default radius of 0.4 becomes
    // 0.2.
    shape.SetRadius(m_circleRadius * m_fishBody->LocalScale().x);
  }
  // A hinge gives under a hard jerk; the bite must not.
  if (const auto& joint = Get<HingeJoint>(); joint.Gap() > shape.Radius()) {
    // This is the hinge's anchor on the part, in world space. With a radius of 0.4, a fish whose
    // centre is 1 away from it is put back to 0.4 on the same line.
    const Vec2 bite = m_bitten->object().ToWorld(joint.ConnectedAnchor());
    object().SetPosition(bite + ClampLength(Position() - bite, shape.Radius()));
  }
}

// As a trigger the fish passes through things and makes no contacts, so it deals no bumps until
// the pause is over.
void mFishCollider::SetInTeleport(bool inTeleport) {
  Get<Collider>().SetTrigger(inTeleport);
  m_anim->SetSpeed(inTeleport ? 0 : 1);
  if (inTeleport) m_outTeleport = After(TELEPORT_PAUSE, [this] { SetInTeleport(false); });
}

void mFishCollider::OnContactBegin(const Contact& contact) {
  if (!PartOf(contact.other)) SoundManager::PlayFishBounce(Get<SoundSource>(), BOUNCE_VOLUME);
  RagdollPart* part = LivePartOf(contact.other);
  if (!part) return;
  if (m_stage == Stage::holding) Bump(*part, contact.point);
  // Several parts may touch it in one step. A part that it already lay on when it was armed is no new contact.
  if (m_stage == Stage::armed && !IsDoomed()) Explode(part->GetRagdoll(), contact.point);
}

void mFishCollider::Bump(RagdollPart& part, Vec2 point) {
  // With the default delay, a bump at 2.0 seconds makes those before 2.1 do nothing, however many
  // parts are touched.
  if (Time::Now() < m_nextBumpAt) return;
  m_nextBumpAt = Time::Now() + m_maxDamageDelay;
  // Before the hit, which may start the finishing scene.
  m_fishGenerator->SetLastPosDealDamage(Position());
  part.GetRagdoll().DealDamage(part.GetPartType(), m_fishGenerator->GetDamage(), M_FISH, &m_fishGenerator->object());
  DecalManager::instance().SpawnAllBlood(&part, point, part.GetPosition() - Position(), BLOOD_SCALE);
}

// -- Out of air

void mFishCollider::StopFly() {
  m_stage = Stage::released;
  LeaveDummy();
  Get<HingeJoint>().SetEnabled(false);
  m_jet->Stop();
  Body& body = Get<Body>();
  body.SetGravityScale(SPENT_GRAVITY);
  body.SetMass(SPENT_MASS);
  body.SetFrozen(Freeze::none);
  if (m_explode) {
    After(m_delayBeforeExplotionBlink, [this] { Arm(); });
  } else {
    Launch(FadeAway());
  }
}

// m_bitten is emptied at once, so the call from OnDestroy after StopFly doesn't lower the count
// twice.
void mFishCollider::LeaveDummy() {
  if (!m_bitten) return;
  Ragdoll& ragdoll = std::exchange(m_bitten, nullptr)->GetRagdoll();
  --ragdoll.m_flyingFishCarrying;
  // Another fish may have bitten since and put itself here. If so, only the count goes down, and
  // the later fish stays.
  if (ragdoll.m_fish.get() == &object()) ragdoll.m_fish = nullptr;
}

void mFishCollider::Arm() {
  m_stage = Stage::armed;
  m_anim->SetTrigger("blink");
  m_trail->SetActive(true);
  // The flight may have left the collider at the size of a shrunken body.
  Get<CircleCollider>().SetRadius(m_circleRadius);
}

void mFishCollider::Explode(Ragdoll& ragdoll, Vec2 point) {
  m_fishGenerator->SetLastPosDealDamage(Position());
  Functions::ExplotionDamageAndImpulse(ragdoll, point, m_explotionImpulseRadius, m_explotionImpulse, m_explotionDamage,
                                       M_FISH, &m_fishGenerator->object());
  Object& blast = PoolManager::instance().Spawn(PoolId::fishExplotion, point, 0, EXPLOSION_TIME);
  // The damage has been dealt by now, so a dummy killed by this very blast counts as dead here.
  blast.SetLayerOfSubtree(ragdoll.isDead() ? "fatality" : "Default");
  DecalManager::instance().SpawnExplotionDecal(point, SCORCH_SCALE);
  SoundManager::PlayMineExplosion();
  Vanish();
}

Sequence mFishCollider::FadeAway() {
  co_await Seconds(FADE_DELAY);
  // t runs from 0 to 1, which takes the sprites from opaque to clear.
  co_await Over(FADE_TIME, [this](float t) {
    for (Sprite* sprite : object().GetAllBelow<Sprite>()) sprite->SetAlpha(1 - t);
  });
  Vanish();
}

void mFishCollider::Vanish() {
  // Takes back the one that Bite added.
  Achievement165::IncFish(-1);
  object().Destroy();
}

}  // namespace zorvath
