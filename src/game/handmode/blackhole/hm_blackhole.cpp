/*
 * Drops a black hole at the finger that pulls bodies in for a time and then flings them out.
 * HM_Blackhole pays and calls TurnOn; the trigger passes what enters to Catch, which fills
 * m_bodies. While the hole is active, Update pulls and hurts the listed bodies. TurnOff starts a
 * countdown that calls ThrowOut and then destroys the object. AddBody takes away a body's gravity
 * and ThrowOut gives it back, so the throw must come before the end.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/sound/sound_manager.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/handmode/bomb/hm_bomb.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/environment/water/fish.h"
#include "game/weapons/lab/blackhole/blackhole_mesh.h"

namespace zorvath {

// Swallows every loose body that falls into its circle for a while, grinds the dummy's parts, and throws everything
// out again. A body that enters twice, by two colliders or out and back in, is listed, pulled, hurt and thrown twice.
class HM_DroppedBlackhole : public Component {
 public:
  void TurnOn(float damage) {
    m_damage = damage;
    m_isActive = true;
    m_animator->SetBool("active", true);
    m_mesh->object().SetActive(true);
    m_currActiveTime = m_acitveTime;
    m_trigger->SetEnabled(true);
    // A hole opened near the edge is moved inside the area, so it may stand away from the finger.
    object().SetPosition(DROP_AREA.Clamp(Position()));
    SoundManager::PlaySoundWeapon(nullptr, WeaponSoundType::BLACKHOLE_START, VOLUME);
    SoundManager::SetIdleSound(m_audioSource, WeaponSoundType::BLACKHOLE_IDLE, VOLUME);
  }

  // What enters the circle trigger.
  void Catch(const Collider& collider) {
    Body* body = collider.TryGet<Body>();
    if (!body || body->Type() != BodyType::dynamic) return;
    // Listed even when the hole has just turned off: the trigger stays on until the throw, and
    // ThrowOut then restores this body with the others.
    AddBody(*body);
    if (!m_isActive) return;
    if (auto* fish = collider.object().TryGetAbove<Fish>()) fish->m_isInBlackHole = true;
    if (const auto* bomb = collider.TryGet<HM_Bomb>()) Achievement273::AddBomb(bomb->object());
    if (const auto* part = body->TryGet<RagdollPart>(); part) part->GetRagdoll().m_inBlackhole = true;
  }

  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_acitveTime, m_throwImpulse, m_maxImpulse, m_maxDamageDelay, m_animator, m_mesh, m_trigger,
                   m_audioSource);
  }

  void Update() override {
    const float delta = Time::Delta();
    // A paused game owes nothing: the torque would pile up until the next physics step.
    if (delta == 0) return;
    // Runs before the active part, so the countdown set by TurnOff first moves in the next frame.
    // Until then m_destroyIn is -1 and this is skipped.
    if (m_destroyIn > 0) CountDown(delta);
    if (m_isActive) {
      // The bend grows from nothing to its limit in 0.07 seconds, and goes back as fast after the
      // hole turns off.
      m_currDisplacement = std::min(m_currDisplacement + BEND_RATE * delta, MAX_DISPLACEMENT);
      m_currActiveTime -= delta;
      UpdateSuck(delta);
      UpdateDamage(delta);
      if (m_currActiveTime < -ROUNDING) TurnOff();
    } else {
      m_currDisplacement = std::max(m_currDisplacement - BEND_RATE * delta, 0.f);
    }
    m_mesh->SetDisplacement(m_currDisplacement);
  }

 private:
  static inline const Rect DROP_AREA{{-8.831f, -3.5f}, {8.831f, 3}};
  static constexpr float GRAVITY_CONSTANT = 6.67e-4f, MAX_STRENGTH = 10, TORQUE = 1, MAX_SPIN = 720;
  static constexpr int BLACKHOLE_MASS = 100000;
  static constexpr float DRAG = 0.5f, VOLUME = 0.7f, BLOOD_SCALE = 1.3f;
  static constexpr float DESTROY_DELAY = 0.55f, THROW_AT = 0.5f;
  static constexpr float MAX_DISPLACEMENT = 0.007f, BEND_RATE = 0.1f;
  static constexpr std::size_t BLEEDING_BODIES = 3;
  // A frame's time is a float: fifteen frames of 1/30 s come to a hair over half a second, which is not more.
  static constexpr float ROUNDING = 1e-4f;

  void AddBody(Body& body) {
    m_bodies.emplace_back(body);
    body.SetDrag(DRAG);
    body.SetGravityScale(0);
  }

  void UpdateSuck(float delta) {
    std::erase(m_bodies, nullptr);
    for (const Ref<Body>& body : m_bodies) {
      const Vec2 toCentre = Position() - body->Position();
      // The product of the constants is 66.7. At distance 5 the strength is 66.7 / 25, about 2.7;
      // nearer than about 2.6 the limit of 10 holds, which keeps the pull finite close to the
      // centre.
      float strength = std::min(GRAVITY_CONSTANT * BLACKHOLE_MASS / LengthSquared(toCentre), MAX_STRENGTH);
      // Doubled after the limit, so a balloon can be pulled with up to 20.
      if (body->object().TryGetAbove<HM_Balloon>()) strength *= 2;
      // Scaled by the frame's time: at full strength a frame of 1/60 s gives 0.5 and one of 1/30 s
      // gives 1, so the pull per second does not depend on the frame rate.
      body->AddImpulse(Normalized(toCentre) * (strength * (60 * delta) / 20));
      if (!body->object().TryGetAbove<Fish>() && body->AngularVelocity() < MAX_SPIN) body->AddTorque(TORQUE);
    }
  }

  void UpdateDamage(float delta) {
    m_currDamageDelay += delta;
    // The first blow comes after a full delay. At a delay of 0.5 and 30 frames a second, the sum
    // after 15 frames does not count as more, and the blow falls on the 16th.
    if (m_currDamageDelay <= m_maxDamageDelay + ROUNDING) return;
    m_currDamageDelay = 0;
    DealDamageToAllParts();
  }

  void DealDamageToAllParts() {
    std::erase(m_bodies, nullptr);
    // A killing hit may take bodies away.
    const std::vector bodies = m_bodies;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      // The copied references can turn empty during the loop, when an earlier blow destroys a
      // body.
      const RagdollPart* part = bodies[i] ? bodies[i]->TryGet<RagdollPart>() : nullptr;
      if (!part || part->isDead()) continue;
      part->GetRagdoll().DealDamage(part->GetPartType(), m_damage, BLACKHOLE, &object());
      // The index counts all listed bodies, not only parts, so blood comes just from parts among
      // the first three entries.
      if (i < BLEEDING_BODIES)
        DecalManager::instance().SpawnAllBlood(part, part->GetPosition(), Direction(Random::Int(0, 359)), BLOOD_SCALE);
    }
    const Ragdoll* dummy = Game::instance().GetRagdoll();
    // Checked after the blows, so a death caused by them moves the hole into the finishing scene
    // at once.
    if (dummy && dummy->isDead() && !GameMode::IsDesertMode()) m_animator->object().SetLayerOfSubtree("fatality");
  }

  void TurnOff() {
    m_isActive = false;
    m_animator->SetBool("active", false);
    m_currActiveTime = 0;
    // The throw comes when less than 0.5 of these 0.55 seconds is left, about 0.05 seconds after
    // the hole turns off. The object stays for the rest of the time, while its end sound plays.
    m_destroyIn = DESTROY_DELAY;
    m_audioSource->Stop();
    SoundManager::PlaySoundWeapon(m_audioSource, WeaponSoundType::BLACKHOLE_END, VOLUME);
  }

  void CountDown(float delta) {
    m_destroyIn -= delta;
    // The flag limits the throw to one frame, though the condition holds until the end.
    if (m_destroyIn < THROW_AT - ROUNDING && !m_throwed) {
      ThrowOut();
      m_trigger->SetEnabled(false);
    }
    if (m_destroyIn < -ROUNDING) object().Destroy();
  }

  void ThrowOut() {
    m_throwed = true;
    for (const Ref<Body>& body : m_bodies) {
      if (!body) continue;
      const auto* part = body->TryGet<RagdollPart>();
      if (part && !part->IsBoxPartType() && !part->isDead()) {
        Achievement272::Complete();
        part->GetRagdoll().m_inBlackhole = false;
        Achievement274::Reset();
      }
      body->SetDrag(0);
      // Normal gravity comes first, because a balloon replaces it with a negative scale below so
      // that it rises again.
      body->SetGravityScale(1);
      const Vec2 away = body->Position() - Position();
      const float distance = Length(away);
      // The push weakens with distance: with an impulse of 15 a body at 3 gets 5, one at 0.5 gets
      // 30, and nearer than 0.125 the limit of 120 holds. A body at the very centre has no
      // direction and gets no push, which also avoids a division by zero.
      const Vec2 force =
          distance > 1e-5f ? ClampLength(away / distance * (m_throwImpulse / distance), m_maxImpulse) : Vec2{};
      if (body->object().HasTag("baloon")) body->SetGravityScale(-1);
      if (auto* fish = body->object().TryGetAbove<Fish>()) fish->m_isInBlackHole = false;
      if (auto* bomb = body->TryGet<HM_Bomb>()) {
        Achievement273::RemoveBomb(bomb->object());
        bomb->FromBlackhole();
      }
      body->AddForce(force);
    }
  }

  float m_acitveTime = 1, m_throwImpulse = 15, m_maxImpulse = 120, m_maxDamageDelay = 0.5f;
  Ref<Animator> m_animator;
  Ref<BlackholeMesh> m_mesh;
  Ref<Collider> m_trigger;
  Ref<SoundSource> m_audioSource;

  std::vector<Ref<Body>> m_bodies;
  float m_damage = 0, m_currDamageDelay = 0, m_currActiveTime = 0, m_destroyIn = -1, m_currDisplacement = 0;
  bool m_isActive = false, m_throwed = false;
};

// On the dropped hole's circle trigger.
class HM_BlackholeTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { object().GetAbove<HM_DroppedBlackhole>().Catch(other); }
};

// Sits under the finger, and leaves an open hole there.
class HM_Blackhole : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_holePref);
  }

 private:
  void Attack() override {
    if (!IsCanBeBought()) return;
    Buy();
    // The new hole is an object of its own and is given this weapon's damage when it opens.
    m_holePref.Instantiate(Position(), object().Angle()).Get<HM_DroppedBlackhole>().TurnOn(m_damage);
  }

  Template m_holePref;
};

REGISTER_COMPONENT(HM_Blackhole);
REGISTER_COMPONENT(HM_DroppedBlackhole);
REGISTER_COMPONENT(HM_BlackholeTrigger);

}  // namespace zorvath
