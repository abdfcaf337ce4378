#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Ballista;
class Body;
class Cord;

// A harpoon, and the rope that it draws out of the ballista link by link. It sits on the spike, whose origin is the eye
// for the rope; a link's origin is its front end.
class BallistaBullet : public Component {
 public:
  void Init(Ballista& ballista, Vec2 force);
  // Replaces the rope with one of full length.
  void CreateRope();

  // The spike, and then the links back to the ballista.
  const std::vector<Ref<Body>>& rope() const { return m_rope; }
  bool isBroken() const { return m_isBroken; }

  void Declare(Fields& fields) override;
  void PhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;

 private:
  bool IsPaidOut() const;
  Vec2 LooseEnd() const;
  void FeedRope();
  void AddSegment();
  void TieToBallista();
  void StringCord();
  void StopRope();
  void ReturnGravity();
  void LeaveChute();
  void Break();

  Template m_ropeSegment;
  Ref<Cord> m_cord;
  float m_segmentWidth = 0.25f, m_ropeLenght = 1;
  // Seconds from the shot until the rope breaks, and from then until it is gone.
  float m_timeToBreak = 20, m_timeToHide = 3;

  Ref<Ballista> m_parentBallista;
  // The links' parent, which stays put while the spike flies.
  Ref<Object> m_links;
  std::vector<Ref<Body>> m_rope;
  bool m_isHittingPlayer = false, m_isBroken = false;
};

}  // namespace zorvath
