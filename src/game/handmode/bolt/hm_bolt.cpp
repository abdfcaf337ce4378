#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/handmode/hm_weapon_creater.h"

namespace zorvath {

// Leaves a copy where it is held, hinged to the part under the finger until that tears loose.
class HM_Bolt : public HM_BaseRangedWeapon {
 public:
  // A pin that tears loose goes in the next frame.
  void OnJointBreak(Joint&) override { m_torn = true; }

  void Update() override {
    HM_BaseRangedWeapon::Update();
    if (m_torn) object().Destroy();
  }

 private:
  void Attack() override {
    if (Get<HingeJoint>().IsEnabled() || !IsCanBeBought()) return;
    for (const Collider* collider : Physics::OverlapPoint(PointerInWorld(), LayerMask{"ragdoll"})) {
      if (Body* body = collider->GetBody()) return Pin(*body);
    }
  }

  void Pin(Body& body) {
    Buy();
    Object& copy = HM_WeaponCreater::instance().CreateWeapon(m_type, true);
    copy.SetPose(Position(), object().Angle());
    copy.Get<HM_Bolt>().m_needUpdatePosAndAim = false;
    copy.Get<HingeJoint>().Connect(&body);
    copy.Get<HingeJoint>().SetEnabled(true);
  }

  bool m_torn = false;
};

REGISTER_COMPONENT(HM_Bolt);

}  // namespace zorvath
