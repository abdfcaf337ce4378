#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/weapon_sound.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {

// The first weapon of the hand mode. Every attack throws a spinning copy, which sticks in what it meets.
class HM_Dagger : public HM_BaseRangedWeapon {
 public:
  // What met the handle takes the spin out of the throw.
  void StopSpinning() {
    Get<Body>().SetAngularVelocity(0);
    Child("trail").SetActive(false);
  }

  void PhysicsStep() override {
    if (!m_inFlight || m_stuck) return;
    m_airTime += Time::STEP;
    Achievement231::Progress(object(), Distance(std::exchange(m_prevPos, Position()), Position()));
  }

  void OnTriggerEnter(Collider& other) override {
    if (!m_inFlight || m_stuck) return;
    HM_Balloon::PopIfBalloon(other);
    if (RagdollPart* part = LivePartOf(other); part && Game::state() == GameState::play) StickInPart(*part);
    OnTriggerStay(other);
  }

  void OnTriggerStay(Collider& other) override {
    if (!m_stuck && m_airTime > WALL_GRACE && other.object().HasTag("walls")) StickInWall(other.Bounds());
  }

 private:
  // Two turns on the way to the target, however near that is.
  static constexpr float SPIN_TO_TARGET = 720, SHORTEST_FLIGHT = 0.1f;
  // So that it can be thrown from inside a wall.
  static constexpr float WALL_GRACE = 0.05f;
  static constexpr float HIT_IMPULSE = 2, BLADE_REACH = 0.3f;

  void Attack() override {
    if (m_inFlight || !IsCanBeBought()) return;
    Tutorial::AdvanceArmory(armory_stage::ATTACK, armory_stage::PRESS_STOP, armory_stage::NO_STEP);
    Buy();
    Object& copy = HM_WeaponCreater::instance().CreateWeapon(m_type, true);
    copy.SetPosition(Position());
    copy.Get<HM_Dagger>().ThrowAt(*m_target);
    Get<Animator>().Play("throw");
    WeaponSound::PlayHMDaggerThrow(audioSource(), 1);
  }

  void ThrowAt(RagdollPart& target) {
    UpdateAim(target, true, false);
    m_needUpdatePosAndAim = false;
    m_inFlight = true;
    m_prevPos = Position();
    auto& body = Get<Body>();
    body.SetKinematic(false);
    body.SetVelocity(GetThrowForce());
    body.SetAngularVelocity(std::copysign(SPIN_TO_TARGET / std::max(m_flightTime, SHORTEST_FLIGHT), m_aim.x));
    Get<Collider>().SetEnabled(true);
    Child("handle").Get<Collider>().SetEnabled(true);
    Child("trail").SetActive(true);
    Achievement231::SetDagger(object());
  }

  void StickInPart(RagdollPart& part) {
    const Vec2 way = Normalized(part.GetPosition() - Position());
    Stick(part.GetPosition() - way * std::min(Distance(part.GetPosition(), Position()), BLADE_REACH), way);
    object().SetParent(&part.object());
    if (!part.IsBoxPartType()) Achievement230::Progress();
    DecalManager::instance().SpawnAllBlood(&part, Position(), way, 0.5f);
    part.SetImpuls(way * HIT_IMPULSE);
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::HM_DAGGER_HIT, 0.7f);
    part.GetRagdoll().DealDamage(part.GetPartType(), m_damage, SAWGUN);
  }

  void StickInWall(const Rect& wall) {
    const bool level = wall.Size().x > wall.Size().y;
    const Vec2 into =
        level ? Vec2{0, std::copysign(1.f, wall.Centre().y)} : Vec2{std::copysign(1.f, wall.Centre().x), 0};
    Stick(Game::CENTER_AREA.Clamp(Position() + into) - into * BLADE_REACH, into);
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::HM_DAGGER_WALL, 0.4f);
    Achievement233::Progress();
  }

  void Stick(Vec2 at, Vec2 pointing) {
    m_stuck = true;
    Get<Collider>().SetEnabled(false);
    Child("handle").Get<Collider>().SetEnabled(false);
    Get<Body>().SetEnabled(false);
    object().SetPose(at, AngleOf(pointing));
    Child("trail").SetActive(false);
    Get<Animator>().Play("stuck");
    Child("img").SetActive(false);
    Child("stick").SetActive(true);
  }

  Vec2 m_prevPos{};
  float m_airTime = 0;
  bool m_stuck = false;
};

// On the handle of a thrown dagger.
class HM_DaggerBackCollider : public Component {
 public:
  void OnContactBegin(const Contact& contact) override {
    if (!contact.other.object().HasTag("dagger")) object().GetAbove<HM_Dagger>().StopSpinning();
  }
};

REGISTER_COMPONENT(HM_Dagger);
REGISTER_COMPONENT(HM_DaggerBackCollider);

}  // namespace zorvath
