#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {

// Iron jaws that snap shut on the first part to touch them, and hold it where it is for a moment.
class Trap : public BaseWeapon {
 public:
  void PlayMode() override {
    BaseWeapon::PlayMode();
    ChangeState(S_SHOT);
  }

  void Declare(Fields& fields) override {
    BaseWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_holdTime, m_timeToShowSensor, m_sensor, m_animator);
  }

  void OnCreate() override {
    m_sensor->entered.Subscribe(*this, [this](RagdollPart& part) {
      if (IsAtWork(*this) && HaveAmmo() && GetState() == S_SHOT) Launch(Catch(part));
    });
  }

 private:
  void ResetForBuildingMode() override {
    StopSequences();
    LetGo();
    m_animator->Restart();
    m_sensor->object().SetActive(true);
  }

  Sequence Catch(Ref<RagdollPart> part) {
    // Before the hit: one that kills starts a finishing scene, which takes the joint off.
    m_joint = part->object().Add<FixedJoint>();
    Attack(*part, 0);
    AttackEnded();
    m_sensor->object().SetActive(false);
    m_animator->Play("attack");
    SpawnBlood(*part);
    SpawnBlood(*part);

    // The jaws' clocks count the frame in which they start.
    co_await SecondsFromThisFrame(m_holdTime);
    LetGo();
    if (HaveAmmo()) m_animator->Play("open");

    co_await SecondsFromThisFrame(m_timeToShowSensor);
    m_sensor->object().SetActive(true);
  }

  static void SpawnBlood(const RagdollPart& part) {
    const Vec2 aim{Random::Range(-1, 1), Random::Range(-1, 1)};
    DecalManager::instance().SpawnAllBlood(nullptr, part.GetPosition(), aim);
  }

  void LetGo() {
    if (m_joint) std::exchange(m_joint, nullptr)->Remove();
  }

  // Seconds.
  float m_holdTime = 1, m_timeToShowSensor = 0.3f;
  Ref<PartSensor> m_sensor;
  Ref<Animator> m_animator;

  Ref<FixedJoint> m_joint;
};

REGISTER_COMPONENT(Trap);

}  // namespace zorvath
