#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// A world unit is one pixel of the map.
constexpr Vec2 LAUNCH_SITE{0, -100};
constexpr float FLOOR_DEPTH = 4.2f;
constexpr float SIDE_MARK_Y = -10, TOP_MARK_OFFSET = -90;
constexpr float SLOWEST_HEADING = 1;

// Shows where the dummy is among the three farthest points.
class MiniMap : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_ragdollIcon, m_leftRecord, m_rightRecord, m_topRecord);
  }

  void Update() override {
    UpdateRagdoll();
    UpdateRecord();
  }

 private:
  void UpdateRagdoll() {
    const Ragdoll* ragdoll = Game::instance().GetRagdoll();
    if (!ragdoll) m_ragdollIcon->SetLocalPosition(LAUNCH_SITE);
    if (!ragdoll || Game::state() != GameState::play) return;
    const Body& body = ragdoll->mainBody().rigidbody();
    m_ragdollIcon->SetLocalPosition(LAUNCH_SITE + body.Position() + Vec2(0, FLOOR_DEPTH));
    if (Length(body.Velocity()) > SLOWEST_HEADING) m_ragdollIcon->SetLocalAngle(AngleOf(body.Velocity()) - 90);
  }

  void UpdateRecord() {
    const DestroyerModeRecords& records = DestroyerModeRecords::instance();
    const float left = records.Best(FlightStat::left), right = records.Best(FlightStat::right);
    m_leftRecord->SetLocalPosition({left, SIDE_MARK_Y});
    m_rightRecord->SetLocalPosition({right, SIDE_MARK_Y});
    m_topRecord->SetLocalPosition({(left + right) / 2, records.Best(FlightStat::height) + TOP_MARK_OFFSET});
  }

  Ref<Object> m_ragdollIcon, m_leftRecord, m_rightRecord, m_topRecord;
};

}  // namespace

REGISTER_COMPONENT(MiniMap);

}  // namespace zorvath
