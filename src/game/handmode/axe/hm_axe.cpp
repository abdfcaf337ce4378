#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/handmode/bomb/hm_bomb.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

// Relative speeds: the least that cuts, the least that pops, and the one that deals m_damage.
constexpr float CUTTING_SPEED = 5, POPPING_SPEED = 1, NOMINAL_SPEED = 25;
constexpr float MAX_DAMAGE = 450, HEAVY_BLOW = 300, MID_AIR_BLOW = 400;
// Seconds in the dummy until it lets go, and seconds clear of it until it bites again.
constexpr float MAX_STUCK_DELAY = 0.15f, ENABLE_DELAY = 0.3f;
constexpr float WALL_VOLUME = 0.4f;

}  // namespace

// A double axe that hangs by its grip from the finger, and is swung by moving it. Each blow is paid for.
class HM_Axe : public HM_BaseWeapon {
 public:
  // Once a blow could not be paid, this axe passes through the dummy for good.
  void DisableIfCantBuy() {
    if (IsCanBeBought()) return;
    m_canBeUsed = false;
    object().SetLayerOfSubtree("hm_axe_used");
  }

  // The dungeon's axe, which it swings like.
  WeaponType KillsAs() const override { return M_AXE; }

  void DealDamage(RagdollPart& part, float speed) {
    if (m_currAttackDelay <= m_attackDelay || !IsCanBeBought()) return;
    Buy();
    m_currAttackDelay = 0;
    const float damage = speed / NOMINAL_SPEED * m_damage;
    Ragdoll& ragdoll = part.GetRagdoll();
    const bool inMidAir = !ragdoll.HaveCollisionWithWalls() && !ragdoll.isHanging() && !part.IsBoxPartType();
    if (damage > HEAVY_BLOW) Achievement239::Complete();
    if (damage > MID_AIR_BLOW && inMidAir) Achievement240::Complete();
    ragdoll.DealDamage(part.GetPartType(), std::min(damage, MAX_DAMAGE), KillsAs(), &object());
    WeaponSound::PlayAxeHit(audioSource(), 1);
    DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), object().Right());
  }

  void Declare(Fields& fields) override {
    HM_BaseWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_maxOffset, m_traceStart, m_traceEnd);
  }

  void Update() override {
    HM_BaseWeapon::Update();
    auto& grip = Get<TargetJoint>();
    grip.SetTarget(MoveTowards(grip.Target(), FingerPoint(), m_maxOffset));
  }

  void PhysicsStep() override {
    if (!m_canBeUsed) return;
    const bool inBody = std::ranges::any_of(Physics::LinecastAll(m_traceStart->Position(), m_traceEnd->Position()),
                                            [](const RayHit& hit) { return hit.collider->TryGet<RagdollPart>(); });
    m_timeToSwitch = inBody == m_stuck ? 0 : m_timeToSwitch + Time::STEP;
    if (m_timeToSwitch <= (m_stuck ? ENABLE_DELAY : MAX_STUCK_DELAY)) return;
    m_stuck = inBody;
    m_timeToSwitch = 0;
    object().SetLayerOfSubtree(m_stuck ? "hm_axe_used" : "weapon");
  }

 private:
  // How far the grip's target moves in a frame.
  float m_maxOffset = 0.5f;
  // From edge to edge: while this line crosses the dummy, the axe is lodged in it.
  Ref<Object> m_traceStart, m_traceEnd;

  bool m_canBeUsed = true;
  bool m_stuck = false;
  float m_timeToSwitch = 0;
};

// One of the axe's two edges, with its own stains.
class HM_AxeBlade : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_center, m_sparks); }

  void OnContactBegin(const Contact& contact) override {
    const float speed = Length(contact.relativeVelocity);
    if (RagdollPart* part = LivePartOf(contact.other)) Cut(*part, speed);
    if (speed > POPPING_SPEED) HM_Balloon::PopIfBalloon(contact.other);
    if (speed > CUTTING_SPEED && contact.other.object().HasTag("walls")) StrikeSparks(contact.point);
    if (auto* bomb = contact.other.TryGet<HM_Bomb>()) bomb->HitByAxe(true);
  }

 private:
  HM_Axe& axe() const { return object().GetAbove<HM_Axe>(); }

  void Cut(RagdollPart& part, float speed) {
    axe().DisableIfCantBuy();
    if (speed <= CUTTING_SPEED) return;
    axe().DealDamage(part, speed);
    BloodStages::ShowAll(object(), m_bloodLvl++);
  }

  void StrikeSparks(Vec2 point) const {
    m_sparks.Instantiate(point, AngleOf(m_center->Position() - point));
    SoundManager::PlaySoundWeapon(axe().audioSource(), WeaponSoundType::HM_DAGGER_WALL, WALL_VOLUME);
  }

  Ref<Object> m_center;
  Template m_sparks;
  int m_bloodLvl = 0;
};

REGISTER_COMPONENT(HM_Axe);
REGISTER_COMPONENT(HM_AxeBlade);

}  // namespace zorvath
