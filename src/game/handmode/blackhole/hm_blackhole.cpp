#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/handmode/bomb/hm_bomb.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/environment/water/fish.h"
#include "game/weapons/lab/blackhole/blackhole_mesh.h"

namespace zorvath {

// Swallows every loose body in reach for a while, grinds the dummy's parts, and throws everything out again.
class HM_DroppedBlackhole : public Component {
 public:
  void TurnOn(float damage) {
    m_damage = damage;
    Launch(Run());
  }

  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_radius, m_activeTime, m_throwImpulse, m_maxImpulse, m_animator, m_mesh);
  }

  // It cancels gravity by force, and so leaves nothing on a body that would have to be put back.
  void PhysicsStep() override {
    if (!m_isActive || Game::state() != GameState::play) return;
    CatchBodies();
    for (const Ref<Body>& body : m_bodies) {
      const Vec2 way = Position() - body->Position();
      const float strength = std::min(PULL / std::max(Dot(way, way), 1.f), MAX_PULL);
      const float factor = body->object().TryGetAbove<HM_Balloon>() ? 2 : 1;
      const Vec2 resisted = Physics::Gravity() * body->GravityScale() + body->Velocity() * DRAG;
      body->AddForce((Normalized(way) * (strength * factor) - resisted) * body->Mass());
      if (!body->TryGet<Fish>() && body->AngularVelocity() < MAX_SPIN) body->AddTorque(body->Mass());
    }
  }

  void Update() override {
    m_displacement = MoveTowards(m_displacement, m_isActive ? MAX_DISPLACEMENT : 0, BEND_RATE * Time::Delta());
    m_mesh->SetDisplacement(m_displacement);
  }

 private:
  static constexpr float PULL = 200, MAX_PULL = 30, DRAG = 1.5f, MAX_SPIN = 720;
  static constexpr float DAMAGE_DELAY = 0.5f, FADE_TIME = 0.5f, VOLUME = 0.7f;
  static constexpr float MAX_DISPLACEMENT = 0.007f, BEND_RATE = 0.1f;
  static constexpr int BLEEDING_PARTS = 3;

  Sequence Run() {
    auto& source = Get<SoundSource>();
    m_isActive = true;
    m_animator->SetBool("active", true);
    SoundManager::SetIdleSound(source, WeaponSoundType::BLACKHOLE_IDLE, VOLUME);
    SoundManager::PlaySoundWeapon(source, WeaponSoundType::BLACKHOLE_START, VOLUME);
    for (float time = 0; time < m_activeTime; time += DAMAGE_DELAY) {
      co_await Seconds(DAMAGE_DELAY);
      DealDamageToAllParts();
    }
    m_isActive = false;
    m_animator->SetBool("active", false);
    source.Stop();
    SoundManager::PlaySoundWeapon(source, WeaponSoundType::BLACKHOLE_END, VOLUME);
    ThrowOut();
    object().DestroyAfter(FADE_TIME);
  }

  void CatchBodies() {
    std::erase(m_bodies, nullptr);
    for (const Collider* collider : Physics::OverlapCircle(Position(), m_radius)) {
      Body* body = collider->GetBody();
      if (!body || body->Type() != BodyType::dynamic || std::ranges::count(m_bodies, Ref<Body>(body)) > 0) continue;
      m_bodies.emplace_back(body);
      Mark(*body, true);
    }
  }

  static void Mark(const Body& body, bool inside) {
    if (auto* fish = body.TryGet<Fish>()) fish->m_isInBlackHole = inside;
    if (auto* bomb = body.TryGet<HM_Bomb>()) {
      inside ? Achievement273::AddBomb(bomb->object()) : Achievement273::RemoveBomb(bomb->object());
      if (!inside) bomb->FromBlackhole();
    }
    const auto* part = body.TryGet<RagdollPart>();
    if (!part || part->IsBoxPartType()) return;
    part->GetRagdoll().m_inBlackhole = inside;
    if (inside || part->isDead()) return;
    Achievement272::Complete();
    Achievement274::Reset();
  }

  void DealDamageToAllParts() {
    int hurt = 0;
    for (const Ref<Body>& body : m_bodies) {
      const RagdollPart* part = body ? body->TryGet<RagdollPart>() : nullptr;
      if (!part || part->isDead() || Game::state() != GameState::play) continue;
      if (hurt++ < BLEEDING_PARTS)
        DecalManager::instance().SpawnAllBlood(part, part->GetPosition(), Direction(Random::Range(0, 360)), 1.3f);
      part->GetRagdoll().DealDamage(part->GetPartType(), m_damage, BLACKHOLE, &object());
    }
  }

  void ThrowOut() {
    for (const Ref<Body>& body : std::exchange(m_bodies, {})) {
      if (!body || Game::state() == GameState::build) continue;
      Mark(*body, false);
      if (Game::state() != GameState::play) continue;
      const Vec2 way = body->Position() - Position();
      const float speed = m_throwImpulse / std::max(Length(way), m_throwImpulse / m_maxImpulse);
      body->AddImpulse(Normalized(way) * (speed * body->Mass()));
    }
  }

  float m_radius = 2.4f, m_activeTime = 1, m_throwImpulse = 15, m_maxImpulse = 20;
  Ref<Animator> m_animator;
  Ref<BlackholeMesh> m_mesh;

  std::vector<Ref<Body>> m_bodies;
  float m_damage = 0, m_displacement = 0;
  bool m_isActive = false;
};

// Sits under the finger, and leaves an open hole there.
class HM_Blackhole : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_holePref);
  }

 private:
  static inline const Rect DROP_AREA{{-8.831f, -3.5f}, {8.831f, 3}};

  void Attack() override {
    if (!IsCanBeBought()) return;
    Buy();
    m_holePref.Instantiate(DROP_AREA.Clamp(Position())).Get<HM_DroppedBlackhole>().TurnOn(m_damage);
  }

  Template m_holePref;
};

REGISTER_COMPONENT(HM_Blackhole);
REGISTER_COMPONENT(HM_DroppedBlackhole);

}  // namespace zorvath
