#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// In the map's pixels: where the flight starts, and how far from there the frame lets it go.
constexpr Vec2 LAUNCH_SITE{0, -100}, REACH{150, 200};
constexpr float SIDE_MARK_Y = -10;
// The height mark lies at the tip of the icon, not through it.
constexpr float TOP_MARK_LIFT = 5.8f;
constexpr float FLOOR_DEPTH = 4.2f;
constexpr float SLOWEST_HEADING = 1;

float Best(FlightStat side) { return DestroyerModeRecords::instance().Best(side); }

// A world unit is one pixel, until the records outgrow the frame. The dummy is never beyond them.
Vec2 OnMap(Vec2 point) {
  const float widest = std::max(-Best(FlightStat::left), Best(FlightStat::right));
  const float scale = std::min({1.f, REACH.x / widest, REACH.y / (Best(FlightStat::height) + FLOOR_DEPTH)});
  return LAUNCH_SITE + (point + Vec2(0, FLOOR_DEPTH)) * scale;
}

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
    m_ragdollIcon->SetLocalPosition(OnMap(body.Position()));
    if (Length(body.Velocity()) > SLOWEST_HEADING) m_ragdollIcon->SetLocalAngle(AngleOf(body.Velocity()) - 90);
  }

  void UpdateRecord() {
    const Vec2 topLeft = OnMap({Best(FlightStat::left), Best(FlightStat::height)});
    const float right = OnMap({Best(FlightStat::right), 0}).x;
    m_leftRecord->SetLocalPosition({topLeft.x, SIDE_MARK_Y});
    m_rightRecord->SetLocalPosition({right, SIDE_MARK_Y});
    m_topRecord->SetLocalPosition({(topLeft.x + right) / 2, topLeft.y + TOP_MARK_LIFT});
  }

  Ref<Object> m_ragdollIcon, m_leftRecord, m_rightRecord, m_topRecord;
};

}  // namespace

REGISTER_COMPONENT(MiniMap);

}  // namespace zorvath
