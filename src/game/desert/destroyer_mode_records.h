#pragma once

#include <array>
#include <bitset>
#include <string>

#include "engine/scene/component.h"

namespace zorvath {

class Body;

// What is measured of a flight. The first three are world coordinates; then come units, degrees, m/s and seconds.
enum class FlightStat { height, left, right, totalDist, clockwise, counterClockwise, maxSpeed, flightTime };

// Measures each flight in the desert against the best so far: marks the farthest points in the world, and opens the
// statistics once the dummy has come to rest.
class DestroyerModeRecords : public Component, public Single<DestroyerModeRecords> {
 public:
  // Metres in a world unit.
  static constexpr float SCALER = 0.875f;
  // Heights count from here, and distances from this far either side of the middle.
  static constexpr Vec2 START_POINT{8.9f, 3.4f};

  // The stored record that is farthest from the start, in metres, and "top", "left" or "right"; nothing on a tie.
  static float maxDistRecord();
  static std::string_view maxDistType();
  // A length in world units as metres with one decimal.
  static std::string RecordToString(float record);
  // What a line or a marker of that side says about a reach of so many units.
  static std::string MarkLabel(FlightStat side, float reach, bool record);

  float Best(FlightStat stat) const { return m_best[Index(stat)]; }
  float Current(FlightStat stat) const { return m_current[Index(stat)]; }
  bool IsBeaten(FlightStat stat) const { return m_beaten[Index(stat)]; }
  bool hasAnyRecord() const { return m_beaten.any(); }
  // Null while the statistics are closed.
  Object* recordGUI() const { return m_recordGUI.get(); }

  void StartPlay();
  // Ends the flight and stores the records.
  void Reset();
  void DestroyRecordGUI();

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  static constexpr std::size_t STAT_COUNT = 8;
  using Stats = std::array<float, STAT_COUNT>;

  // The line at the record in one direction, and the one that follows the dummy.
  struct Marks {
    Ref<Object> record, current;
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, record, current); }
  };

  static std::size_t Index(FlightStat stat) { return static_cast<std::size_t>(stat); }
  static Stats NoFlight();
  static Stats Stored();
  void SaveRecords() const;
  void Add(FlightStat stat, float amount, float precision);

  void UpdateReach(FlightStat side, float coordinate);
  void ReportReach(FlightStat side, float metres);
  void PlaceMark(Object& mark, FlightStat side, float coordinate, bool record) const;
  void UpdateAngle();
  void UpdateMaxSpeed();
  void UpdateRecordGUI();
  void CreateRecordGUI();

  Template m_recordGUIPref;
  // For the height, the left and the right.
  std::array<Marks, 3> m_marks;
  float m_timeToCreateRectordGUI = 3;
  // Wipes the stored records when the desert is entered.
  bool m_resetRecords = false;

  Stats m_best{}, m_current = NoFlight();
  std::bitset<STAT_COUNT> m_beaten;
  Ref<Body> m_body;
  Vec2 m_prevPos{};
  float m_prevAngle = 0;
  float m_speedSum = 0;
  int m_speedSamples = 0;
  float m_restTime = 0;
  Ref<Object> m_recordGUI;
  bool m_recordGUIWasDeleted = false;
  std::vector<int> m_sentAchievements;
};

}  // namespace zorvath
