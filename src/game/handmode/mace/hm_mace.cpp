#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/base_weapon.h"
#include "game/handmode/hm_base_weapon.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_pins.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {
namespace {

// Relative speeds: the least that hurts, and the one that deals m_damage.
constexpr float HURTING_SPEED = 5, NOMINAL_SPEED = 17;
constexpr float HOLD_TIME = 1;
constexpr float HIT_VOLUME = 0.8f;
constexpr float GHOST_ALPHA = 0.5f, RETURN_DELAY = 0.3f;

}  // namespace

// A spiked ball on a chain, swung by moving its handle. What it hits sticks to it for a second, and goes on hurting.
class HM_Mace : public HM_BaseWeapon {
 public:
  void DealDamage(RagdollPart& part, float speed) {
    if (!IsCanBeBought()) return;
    if (m_currAttackDelay > m_attackDelay) {
      Buy();
      if (!m_inHold) Strike(part, speed);
      DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), m_ball->Velocity());
    }
    if (!m_inHold || m_pins.IsPinned(part)) return;
    m_pins.Pin(part, *m_ball);
    part.m_hooked = true;
  }

  void ResetHold() {
    for (const Ref<RagdollPart>& part : m_pins.Parts()) part->m_hooked = false;
    m_pins.LetGo();
    m_inHold = false;
    m_currAttackDelay = 0;
  }

  // The root stays where the mace appeared.
  Vec2 GetPosition() const override { return m_targetJoint->Position(); }
  Vec2 PriceAnchor() const override { return m_targetJoint->Position(); }

  void Declare(Fields& fields) override {
    HM_BaseWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_targetJoint, m_ball, m_periodicDamage, m_periodicDamageDelay);
  }

  void Start() override {
    HM_BaseWeapon::Start();
    Teleportable::DummyTeleported().Subscribe(*this, [this](const Passage&) { ResetHold(); });
  }

  void Update() override {
    HM_BaseWeapon::Update();
    m_targetJoint->SetTarget(PointerInWorld());
    if (!m_inHold) return;
    m_holdTime -= Time::Delta();
    m_currPeriodicDamageDelay -= Time::Delta();
    if (m_currPeriodicDamageDelay < 0) HurtHeldParts();
    if (m_holdTime < 0) ResetHold();
  }

  void OnDestroy() override { ResetHold(); }

 private:
  void Strike(RagdollPart& part, float speed) {
    Ragdoll& ragdoll = part.GetRagdoll();
    ragdoll.DealDamage(part.GetPartType(), speed / NOMINAL_SPEED * m_damage, HOOK, &object());
    SoundManager::PlayHookAttach(HIT_VOLUME);
    if (ragdoll.isHanging()) return;
    m_inHold = true;
    m_holdTime = HOLD_TIME;
    m_currPeriodicDamageDelay = m_periodicDamageDelay;
    m_pins.Hold(Get<BaseWeapon>(), part);
  }

  void HurtHeldParts() {
    m_currPeriodicDamageDelay = m_periodicDamageDelay;
    for (const Ref<RagdollPart>& part : m_pins.Parts()) {
      part->GetRagdoll().DealDamage(part->GetPartType(), m_periodicDamage, HOOK);
    }
  }

  Ref<TargetJoint> m_targetJoint;
  Ref<Body> m_ball;
  float m_periodicDamage = 5, m_periodicDamageDelay = 0.2f;

  PartPins m_pins;
  bool m_inHold = false;
  float m_holdTime = 0, m_currPeriodicDamageDelay = 0;
};

class HM_MaceBall : public Component {
 public:
  void OnContactBegin(const Contact& contact) override {
    RagdollPart* part = LivePartOf(contact.other);
    const float speed = Length(contact.relativeVelocity);
    if (part && speed > HURTING_SPEED) object().GetAbove<HM_Mace>().DealDamage(*part, speed);
  }
};

// A trigger round the ball. A mace that the player cannot afford turns see-through here, and passes through the dummy.
// Only the ball has a layer to change: the handle and the links never collide.
class HM_IngoneRagdoll : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_solid); }

  void OnTriggerStay(Collider& other) override {
    if (!PartOf(other)) return;
    m_sinceTouch = 0;
    if (!m_inBlink && !object().GetAbove<HM_BaseWeapon>().IsCanBeBought()) Blink(true);
  }

  // Timed from the last touch: a part that is destroyed inside the trigger never leaves it.
  void PhysicsStep() override {
    m_sinceTouch += Time::STEP;
    if (m_inBlink && m_sinceTouch > RETURN_DELAY) Blink(false);
  }

 private:
  void Blink(bool on) {
    m_inBlink = on;
    m_solid->SetLayer(on ? "ignoreRagdoll" : "weapon");
    for (Sprite* sprite : object().GetAbove<HM_BaseWeapon>().object().GetAllBelow<Sprite>()) {
      sprite->SetAlpha(on ? GHOST_ALPHA : 1);
    }
  }

  Ref<Object> m_solid;
  bool m_inBlink = false;
  float m_sinceTouch = 0;
};

REGISTER_COMPONENT(HM_Mace);
REGISTER_COMPONENT(HM_MaceBall);
REGISTER_COMPONENT(HM_IngoneRagdoll);

}  // namespace zorvath
