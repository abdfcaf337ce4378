#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {

// Leaves a copy where it is held, hinged to the part under the finger until that tears loose.
class HM_Bolt : public HM_BaseRangedWeapon {
 public:
  void OnJointBreak(Joint&) override { object().Destroy(); }

 private:
  void Attack() override {
    if (Get<HingeJoint>().IsEnabled() || !IsCanBeBought()) return;
    for (const Collider* collider : Physics::OverlapPoint(PointerInWorld())) {
      if (const RagdollPart* part = LivePartOf(*collider)) return Pin(*part);
    }
  }

  void Pin(const RagdollPart& part) {
    Buy();
    Object& copy = HM_WeaponCreater::instance().CreateWeapon(m_type, true);
    copy.SetPose(Position(), object().Angle());
    copy.Get<HM_Bolt>().m_needUpdatePosAndAim = false;
    copy.Get<HingeJoint>().Connect(&part.rigidbody());
    copy.Get<HingeJoint>().SetEnabled(true);
  }
};

REGISTER_COMPONENT(HM_Bolt);

}  // namespace zorvath
