#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zorvath {

class RagdollPart;

// One trip through a pair of teleports.
struct Passage {
  // The two mouths.
  Object& entry;
  Object& exit;
  // Where the traveller comes out, and the unit vector from the exit into the room.
  Vec2 point, direction;
};

// Lets a projectile or a creature through the teleports, which know no such class. Put it on the object that has the
// body. Nothing is taken while this is disabled, or while it hangs under a part of the dummy.
//
//   Teleportable: {m_exit: muzzle, m_facing: flight, m_deflection: 1, m_limitsSpeed: true, m_ignoreTime: 0.3,
//                  m_trailGap: 0}
//
// It comes out at 8 to 12 units a second, and its trails start afresh: at once, or after a gap in which what they
// drew up to the entry stays there.
class Teleportable : public Component {
 public:
  // `muzzle` is just clear of the portal. `anchor` is further out, for bulky things.
  enum class Exit { muzzle, anchor };
  // `untouched` leaves the whole move to a listener of `leaving`.
  enum class Facing { flight, upright, untouched };

  // Asked last, if set: false leaves the object where it is.
  std::function<bool(const Passage&)> accepts;
  // Before the move; after it, with the new pose and velocity.
  Event<const Passage&> leaving, arrived;

  // Fires once the whole dummy has gone through.
  static Event<const Passage&>& DummyTeleported();

  // What a thing that went in at this speed comes out at.
  static float ExitSpeed(float speed);

  // Whether it has only just come through, or has only just been fired.
  bool IsIgnored() const;
  // For the teleports. The passage's point is the one that suits exit(). Returns whether it went through.
  bool Pass(const Passage& passage);
  Exit exit() const { return m_exit; }

  void Declare(Fields& fields) override;

 private:
  void Emerge(const Passage& passage);
  void BreakTrailsForGap();

  Exit m_exit = Exit::muzzle;
  Facing m_facing = Facing::flight;
  // How much of its sideways motion it keeps: 1, none, or -1 for the other way.
  float m_deflection = 1;
  bool m_limitsSpeed = true;
  // Seconds for which it is left alone after a trip. A BulletStat beside it keeps that time instead.
  float m_ignoreTime = 0.3f;
  // Seconds at the exit without a trail; then the old one at the entry goes.
  float m_trailGap = 0;
  float m_ignoredUntil = 0;
};

// On the rocket that is Ragdoll::m_rocket, which goes through with its rider.
class TeleportedRocket {
 public:
  virtual RagdollPart* PartOnRocket() const = 0;
  // The teleport has already put it at the exit.
  virtual void LeaveTeleport(Vec2 direction) = 0;

 protected:
  ~TeleportedRocket() = default;
};

// Keeps the trails on and under an object from drawing its jump across the room.
void ClearTrails(Object& object);
// The same, but what the trails have drawn up to the jump stays behind and runs out.
void BreakTrails(Object& object);

}  // namespace zorvath
