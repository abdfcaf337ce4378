#include "engine/ui/text.h"
#include "game/core/game_save.h"
#include "game/desert/destroyer_mode_records.h"

namespace zorvath {
namespace {

std::string Written(FlightStat stat, float value) {
  const auto metres = [](float units) { return DestroyerModeRecords::RecordToString(units) + " m"; };
  constexpr Vec2 START = DestroyerModeRecords::START_POINT;
  switch (stat) {
    case FlightStat::height: return metres(value - START.y);
    case FlightStat::left: return metres(value + START.x);
    case FlightStat::right: return metres(value - START.x);
    case FlightStat::totalDist: return metres(value);
    case FlightStat::clockwise:
    case FlightStat::counterClockwise: return Format("{:.0f}°", value);
    case FlightStat::maxSpeed: return Format("{:.0f} m/s", value);
    case FlightStat::flightTime: return Format("{:g} s", std::nearbyint(value * 10) / 10);
  }
  return {};
}

// One line of the statistics: this flight's value beside the best, and a badge if it is the new best.
class FlightStatRow : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_stat, m_recordColor); }

  void OnCreate() override {
    const DestroyerModeRecords& records = DestroyerModeRecords::instance();
    Child("center").Get<Text>().SetText(Written(m_stat, records.Current(m_stat)));
    Child("right").Get<Text>().SetText(Written(m_stat, records.Best(m_stat)));
    // The first flight beats everything, which is no news.
    if (records.IsBeaten(m_stat) && !GameSave::IsDesertFirstStart()) SetLineAsRecord();
  }

 private:
  void SetLineAsRecord() {
    for (const char* shown : {"isRecord", "line"}) Child(shown).SetActive(true);
    for (const char* cell : {"left", "center", "right"}) Child(cell).Get<Text>().SetColor(m_recordColor);
  }

  FlightStat m_stat = FlightStat::height;
  Color m_recordColor;
};

// The panel that compares a flight with the records.
class FlightStatistics : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_ACTIONS(fields, &FlightStatistics::Close); }

 private:
  void Close() { DestroyerModeRecords::instance().DestroyRecordGUI(); }
};

}  // namespace

REGISTER_COMPONENT(FlightStatRow);
REGISTER_COMPONENT(FlightStatistics);

}  // namespace zorvath
