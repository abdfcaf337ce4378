#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "engine/ui/user_interface.h"
#include "game/core/game.h"
#include "game/grid/wall_manager.h"
#include "game/handmode/hm_base_weapon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

RagdollPart* PartAt(Vec2 point) {
  const Ragdoll* ragdoll = Game::instance().GetRagdoll();
  if (!ragdoll) return nullptr;
  for (const Ref<RagdollPart>& part : ragdoll->aliveParts()) {
    if (part && part->Get<Collider>().Bounds().Contains(point)) return part.get();
  }
  return nullptr;
}

// A press on the strip of a wall that shows ties the end there.
bool IsOnWall(Vec2 point) {
  return std::ranges::any_of(WallManager::instance().object().GetAll<BoxCollider>(), [point](const BoxCollider* wall) {
    return wall->IsLive() && wall->Bounds().Contains(point);
  });
}

}  // namespace

// A leash, free of charge. One press sets an end on a part or a wall, and the next one finishes the rope whatever it
// lands on: a part and a wall make a leash; two parts tie the second to the first, whose end carries the ring unseen;
// two walls string a cord that holds nothing. The finished rope stays until it snaps, and the hand gets a fresh one.
class HM_Rope : public HM_BaseWeapon {
 public:
  void Break() { object().Destroy(); }

  void Declare(Fields& fields) override {
    HM_BaseWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_pointGO, m_rope, m_wallObj, m_knot);
  }

  void Update() override {
    HM_BaseWeapon::Update();
    if (!m_finished) FollowPointer();
    if (m_finished && LostAPart()) return Break();
    if (m_ringBody) m_wallObj->SetPosition(m_ringBody->object().ToWorld(m_locPosInRingBody));
    if (m_connectedBody) m_knot->SetPosition(m_connectedBody->object().ToWorld(m_locPosInBody));
    m_rope->SetActive(m_connectedBody || m_wallObj->IsSwitchedOn());
  }

 private:
  // A wall end has no body, and loses nothing.
  bool LostAPart() const { return (m_knotOnPart && !m_connectedBody) || (m_ringOnPart && !m_ringBody); }

  // An end that is not set yet hangs on the pointer.
  void FollowPointer() {
    const Vec2 pointer = PointerInWorld();
    // The ring and the knot ride along with the rope, so put a set end back.
    const Vec2 wallEnd = m_wallObj->Position();
    object().SetPosition(pointer);
    m_wallObj->SetPosition(m_wallObj->IsSwitchedOn() ? wallEnd : pointer);
    m_knot->SetPosition(pointer);
    if (Input::instance().MousePressed() && !UserInterface::instance().IsPointerOverControl()) SetEnd(pointer);
  }

  void SetEnd(Vec2 pointer) {
    if (const RagdollPart* part = PartAt(pointer)) {
      // The first part's end moves to the ring, which the second part then hangs from.
      if (m_connectedBody) {
        m_ringBody = std::exchange(m_connectedBody, nullptr);
        m_locPosInRingBody = m_locPosInBody;
        m_wallObj->Get<Sprite>().SetEnabled(false);
        m_wallObj->SetActive(true);
      }
      m_connectedBody = part->rigidbody();
      m_locPosInBody = part->object().ToLocal(pointer);
    } else if (IsOnWall(pointer)) {
      if (m_wallObj->IsSwitchedOn()) {
        m_knot->SetPosition(pointer);
      } else {
        m_wallObj->SetPosition(pointer);
        m_wallObj->SetActive(true);
      }
    } else {
      return;
    }
    if (++m_ends == 2) Finish();
  }

  void Finish() {
    m_finished = true;
    m_knotOnPart = static_cast<bool>(m_connectedBody);
    m_ringOnPart = static_cast<bool>(m_ringBody);
    if (m_connectedBody) {
      auto& joint = m_wallObj->Get<DistanceJoint>();
      joint.Connect(m_connectedBody.get());
      joint.SetConnectedAnchor(m_locPosInBody);
      joint.SetEnabled(true);
    }
    m_pointGO->SetActive(false);
    HandOverToFreshOne();
  }

  // The coil at the pointer; the rope and its knot; the ring on the wall, which has the joint.
  Ref<Object> m_pointGO, m_rope, m_knot, m_wallObj;

  // The part that the knot holds, and the part that carries the ring when the rope ties two parts.
  Ref<Body> m_connectedBody, m_ringBody;
  Vec2 m_locPosInBody{}, m_locPosInRingBody{};
  int m_ends = 0;
  bool m_knotOnPart = false, m_ringOnPart = false;
  bool m_finished = false;
};

// On the ring, which hears the rope snap.
class HM_RopeJoint : public Component {
 public:
  void OnJointBreak(Joint&) override { object().GetAbove<HM_Rope>().Break(); }
};

REGISTER_COMPONENT(HM_Rope);
REGISTER_COMPONENT(HM_RopeJoint);

}  // namespace zorvath
