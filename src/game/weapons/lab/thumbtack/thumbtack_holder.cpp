/*
 * Drops the thumbtacks one by one from a sequence that runs during play. Each falls freely until
 * it touches a ragdoll part, then becomes a child of that part. The holder keeps a reference to
 * every tack it makes, since the reset has to find them wherever they have ended up.
 */
#include "game/weapons/lab/thumbtack/thumbtack_holder.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float SHORTEST_PAUSE = 0.1f, LONGEST_PAUSE = 0.2f;
// From the cage's centre, each way; and degrees a second.
constexpr float SCATTER = 0.3f, SPIN = 100;

// Rides along with the first part that it touches, dead or alive.
class Thumbtack : public Component {
 public:
  void OnContactBegin(const Contact& contact) override {
    // Touching anything but a part leaves the flag alone, so a tack can bounce off a wall first.
    // Once it is set, a second part touched in the same step cannot take the tack over.
    if (!PartOf(contact.other) || std::exchange(m_stick, true)) return;
    Get<Collider>().SetEnabled(false);
    Get<Body>().SetEnabled(false);
    object().SetParent(&contact.other.object());
  }

 private:
  bool m_stick = false;
};

}  // namespace

REGISTER_COMPONENT(ThumbtackHolder);
REGISTER_COMPONENT(Thumbtack);

void ThumbtackHolder::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_prefThumbtack, m_countThumbtack);
}

Sequence ThumbtackHolder::DropThumbtacks() {
  m_weaponObj->Get<Animator>().Play("shaking");
  for (int i = 0; i < m_countThumbtack; ++i) {
    CreateThumbtack();
    // With five tacks there are four pauses between the first and the last, so the drop takes
    // roughly 0.4 to 0.8 seconds.
    co_await Seconds(Random::Range(SHORTEST_PAUSE, LONGEST_PAUSE));
  }
}

void ThumbtackHolder::CreateThumbtack() {
  const Vec2 offset{Random::Range(-SCATTER, SCATTER), Random::Range(-SCATTER, SCATTER)};
  Object& thumbtack = m_prefThumbtack.Instantiate(GetCenterPos() + offset, Random::Range(0, 360), &object());
  thumbtack.Get<Body>().SetAngularVelocity(Random::Range(-SPIN, SPIN));
  m_arrThumbtack.emplace_back(thumbtack);
}

void ThumbtackHolder::ResetForBuildingMode() {
  // Comes first, or a drop still in its pause would go on adding tacks after the list is emptied.
  StopSequences();
  m_weaponObj->Get<Animator>().Restart();
  for (const Ref<Object>& thumbtack : std::exchange(m_arrThumbtack, {})) {
    if (thumbtack) thumbtack->Destroy();
  }
}

}  // namespace zorvath
