#pragma once

#include <vector>

#include "game/handmode/hm_base_weapon.h"

namespace zorvath {

class Body;
class Joint;
class RagdollPart;
class RagdollPartPositionHelper;
class Sprite;

// On or above a body that wants to know when a balloon is tied to it or lets it go.
class BalloonLoad {
 public:
  virtual void SetOnBaloon(bool tied) = 0;

 protected:
  ~BalloonLoad() = default;
};

// A balloon. Held, it is limp, and outlines what lies under the end of its string; a second finger ties it there and
// blows it up, and the hand gets a fresh one. It lifts a part of the dummy, or anything that is HM_IsCanBeHold.
//
// A chain of light links would stretch under the dummy's weight, so the load hangs on a leash that is a little shorter
// than the chain, and the links only follow.
class HM_Balloon : public HM_BaseWeapon {
 public:
  // For sharp and hot things: pops the balloon that the collider belongs to, if any.
  static void PopIfBalloon(const Collider& collider);
  static void PopBaloons(Vec2 centre, float radius);
  // Brings the dummy's balloons into the finishing scene, but for those on the trunk, which the scene needs free.
  static void EnterFatality();

  // Only a tied balloon pops.
  void Pop();
  // A link of the string has snapped.
  void RopeBreak() { Release(); }
  bool isHooked() const { return m_isHooked; }
  // Null before the tie and after the release.
  Body* load() const { return m_hookedBody.get(); }
  Vec2 GetPhysPos() const;

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;
  void PhysicsStep() override;
  void OnDestroy() override;

 private:
  Body* OutlineLoad();
  void Tie(Body& load);
  void TellLoad(bool tied);
  void PinToPart(RagdollPart& part);
  void Release();
  void TurnIntoRoom(Vec2 knot);
  void SetRopeBreakForce(float force);

  void FollowLoadThroughTeleports();
  void TeleportWithLoad(Vec2 offset);
  void CountTeleportation();
  void DriftToTeleport();
  void AnswerFreeHand();

  // The limp look; the string and the balloon proper.
  Ref<Object> m_startGO, m_ballonGO;
  Ref<Body> m_balloon;
  Ref<Object> m_ropePos;
  // The hinge on the string's end, and the leash. Both are off until the tie.
  std::vector<Ref<Joint>> m_ropeJoints;
  // Neighbouring links: the string tears when they are pulled apart.
  Ref<Object> m_pos1, m_pos2;
  Ref<Sprite> m_skin, m_face, m_limpSkin;
  // Each balloon takes the next.
  std::vector<Color> m_colors;
  Template m_popFX;
  float m_ropeBreakForce = 50;

  Ref<Body> m_hookedBody;
  // On a part of the dummy tied to: it keeps the string's knot on the part while the part changes size.
  Ref<RagdollPartPositionHelper> m_posHelper;
  Vec2 m_mousePos{};
  float m_age = 0;
  float m_sinceTeleport = 1;
  int m_teleportations = 0;
  bool m_isHooked = false;
  bool m_outlining = false;
};

}  // namespace zorvath
