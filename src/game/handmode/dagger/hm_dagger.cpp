#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/achievements/hand_hooks.h"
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
    if (RagdollPart* part = LivePartOf(other)) StickInPart(*part);
    // Only a wall that it comes into: one that it was thrown from inside lets it out.
    if (!m_stuck && m_airTime > WALL_GRACE && other.object().HasTag("walls")) StickInWall(other.Bounds());
  }

 private:
  // Two turns on the way to the target, however near that is.
  static constexpr float SPIN_TO_TARGET = 720, SHORTEST_FLIGHT = 0.1f;
  // So that it can be thrown from inside a wall.
  static constexpr float WALL_GRACE = 0.05f;
  static constexpr float HIT_IMPULSE = 2;
  // A wall this wide is the floor or the ceiling; the ceiling, and the right wall, lie beyond these.
  static constexpr float LEVEL_WALL_WIDTH = 9, CEILING_Y = 4, RIGHT_WALL_X = 8;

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

  // Where it struck, drawn behind the body so that the blade looks buried in it.
  void StickInPart(RagdollPart& part) {
    Freeze();
    object().SetParent(&part.object());
    const Vec2 way = Normalized(part.GetPosition() - Position());
    DecalManager::instance().SpawnAllBlood(&part, Position(), object().Right(), 0.5f);
    part.GetRagdoll().DealDamage(part.GetPartType(), m_damage, SAWGUN);
    part.SetImpuls(way * HIT_IMPULSE);
    Child("img").Get<Sprite>().SetSortingLayer("Weapons1Back");
    if (!part.IsBoxPartType()) Achievement230::Progress();
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::HM_DAGGER_HIT, 0.7f);
  }

  // Where it is, its point turned into the wall: up into the ceiling, down into the floor, or out to the side.
  void StickInWall(const Rect& wall) {
    const bool level = wall.Size().x > LEVEL_WALL_WIDTH;
    const Vec2 into = level ? Vec2{0, wall.Centre().y > CEILING_Y ? 1.f : -1.f}
                            : Vec2{wall.Centre().x > RIGHT_WALL_X ? 1.f : -1.f, 0};
    Freeze();
    object().SetAngle(AngleOf(into));
    Get<Animator>().Play("stuck");
    Child("img").SetActive(false);
    Child("stick").SetActive(true);
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::HM_DAGGER_WALL, 0.4f);
    Achievement233::Progress();
  }

  void Freeze() {
    m_stuck = true;
    Get<Collider>().SetEnabled(false);
    Child("handle").Get<Collider>().SetEnabled(false);
    Get<Body>().SetEnabled(false);
    Child("trail").SetActive(false);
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
