/*
 * Turns the dummy's motion in each frame into eight flight measurements and keeps the best of
 * each. AfterUpdate finds the ragdoll's main body, then hands its position, angle and velocity to
 * methods that write m_current and, when a record falls, m_best and m_beaten. The lines in the
 * world and the statistics panel are driven by those same arrays. OnCreate must fill m_best before
 * anything is measured, and SaveRecords passes it to GameSave when the panel opens and again in
 * Reset.
 */
#include "game/desert/destroyer_mode_records.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/core/save/game_data.h"
#include "game/core/sound/ui_sounds.h"
#include "game/desert/contact_with_ragdoll.h"
#include "game/desert/desert_sounds.h"
#include "game/gui/gui_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

using enum FlightStat;

// Index turns these into positions in m_marks, so they have to stay the first three values of
// FlightStat.
constexpr std::array SIDES{height, left, right};
constexpr int COUNT_FRAMES_AVERAGE_SPEED = 3;
// A greater turn in one frame is the angle wrapping round.
constexpr float LARGEST_TURN = 100;
// Compared with the body's raw velocity, so in world units per second.
constexpr float RESTING_SPEED = 0.1f;
// In m/s.
constexpr float LOUDEST_WIND_SPEED = 100;
constexpr Vec2 PANEL_POSITION{0, -24};

struct Milestone {
  FlightStat side;
  float metres;
  int platformAchievement;
};
// The distance has to be exceeded: exactly 50 m opens nothing, while a height of 360 m passes both
// height entries.
constexpr Milestone MILESTONES[] = {{left, 50, 37}, {right, 50, 38}, {height, 50, 39}, {height, 350, 41}};

// How far past the start a coordinate lies in that direction, in world units.
float Beyond(FlightStat side, float coordinate) {
  if (side == height) return coordinate - DestroyerModeRecords::START_POINT.y;
  // Left is negative in the world, so its sign is turned first: x = -18.9 gives 18.9 - 8.9 = 10. A
  // point short of the start comes out negative.
  return (side == left ? -coordinate : coordinate) - DestroyerModeRecords::START_POINT.x;
}

float RoundedTo(float value, float precision) {
  return precision > 0 ? std::nearbyint(value / precision) * precision : value;
}

}  // namespace

REGISTER_COMPONENT(DestroyerModeRecords);

// -- Stored records

DestroyerModeRecords::Stats DestroyerModeRecords::NoFlight() { return {START_POINT.y, -START_POINT.x, START_POINT.x}; }

// A new progress file holds zeros, which lie inside the start.
DestroyerModeRecords::Stats DestroyerModeRecords::Stored() {
  // The clamps keep a stored reach from falling below zero: a saved left of 0 becomes -8.9, a
  // reach of 0. The values must follow the order of FlightStat, as Index picks them by position.
  const GameData& stored = GameSave::gameData();
  return {std::max(stored.m_topRecord, START_POINT.y),
          std::min(stored.m_leftRecord, -START_POINT.x),
          std::max(stored.m_rightRecord, START_POINT.x),
          stored.m_distanceTraveledRecord,
          static_cast<float>(stored.m_clockwiseRecord),
          static_cast<float>(stored.m_counterClockwiseRecord),
          stored.m_maxSpeedRecord,
          stored.m_flightTimeRecord};
}

void DestroyerModeRecords::SaveRecords() const {
  // SetRecords takes the turns ahead of the total distance, unlike FlightStat. Add keeps turns to
  // whole degrees, so the casts drop no fraction.
  GameSave::SetRecords(Best(height), Best(left), Best(right), static_cast<int>(Best(clockwise)),
                       static_cast<int>(Best(counterClockwise)), Best(totalDist), Best(maxSpeed), Best(flightTime));
}

// Reads the saved records and not m_best, so a record from the running flight counts only after
// SaveRecords.
float DestroyerModeRecords::maxDistRecord() {
  float farthest = 0;
  for (const FlightStat side : SIDES) farthest = std::max(farthest, Beyond(side, Stored()[Index(side)]) * SCALER);
  return farthest;
}

std::string_view DestroyerModeRecords::maxDistType() {
  const auto isFarthest = [](FlightStat side) {
    return Beyond(side, Stored()[Index(side)]) * SCALER == maxDistRecord();
  };
  // Without records all three reaches are 0 and tie. Past this check exactly one side matches, so
  // the result of find_if can be dereferenced.
  if (std::ranges::count_if(SIDES, isFarthest) > 1) return "";
  const FlightStat side = *std::ranges::find_if(SIDES, isFarthest);
  return side == height ? "top" : EnumName(side);
}

std::string DestroyerModeRecords::RecordToString(float record) { return Format("{:.1f}", std::abs(record) * SCALER); }

// -- A flight

void DestroyerModeRecords::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_recordGUIPref, m_marks, m_timeToCreateRectordGUI, m_resetRecords);
}

void DestroyerModeRecords::OnCreate() {
  m_best = m_resetRecords ? NoFlight() : Stored();
  if (!m_resetRecords) return;
  GameSave::SetDesertFirstStart(true);
  SaveRecords();
}

void DestroyerModeRecords::StartPlay() {
  for (const Marks& marks : m_marks) marks.record->SetActive(true);
}

void DestroyerModeRecords::Reset() {
  for (const Marks& marks : m_marks) {
    marks.record->SetActive(false);
    marks.current->SetActive(false);
  }
  // This call raises m_recordGUIWasDeleted, so the flag is cleared after it; the other way round,
  // the next flight would never open its statistics.
  DestroyRecordGUI();
  m_recordGUIWasDeleted = false;
  // Makes AfterUpdate fetch the body again and restart m_prevPos there, so the jump between
  // flights adds no distance.
  m_body = nullptr;
  m_restTime = 0;
  m_current = NoFlight();
  m_beaten.reset();
  SaveRecords();
}

void DestroyerModeRecords::AfterUpdate() {
  if (!m_body) {
    const Ragdoll* ragdoll = Game::instance().GetRagdoll();
    if (!ragdoll) return;
    m_body = ragdoll->mainBody().rigidbody();
    m_prevPos = m_body->Position();
  }
  const Vec2 position = m_body->Position();
  Add(totalDist, Distance(std::exchange(m_prevPos, position), position), 0);
  for (const FlightStat side : SIDES) UpdateReach(side, side == height ? position.y : position.x);

  if (Game::state() != GameState::play) return;
  UpdateAngle();
  UpdateMaxSpeed();
  if (!ContactWithRagdoll::instance().IsTouched()) Add(flightTime, Time::Delta(), 0.1f);
  UpdateRecordGUI();
}

// The record is kept to `precision`, or exactly for 0.
void DestroyerModeRecords::Add(FlightStat stat, float amount, float precision) {
  // The running value stays exact and only the record is rounded: at a precision of 0.1, 10.06 s
  // is kept as 10.1. Equalling the record does not beat it.
  m_current[Index(stat)] += amount;
  if (Current(stat) <= Best(stat)) return;
  m_best[Index(stat)] = RoundedTo(Current(stat), precision);
  m_beaten.set(Index(stat));
}

void DestroyerModeRecords::UpdateReach(FlightStat side, float coordinate) {
  const float reach = Beyond(side, coordinate);
  if (reach > Beyond(side, Current(side))) m_current[Index(side)] = coordinate;
  const bool pushesRecord = reach > Beyond(side, Best(side));
  if (pushesRecord) {
    m_best[Index(side)] = coordinate;
    m_beaten.set(Index(side));
    ReportReach(side, reach * SCALER);
  }

  const Marks& marks = m_marks[Index(side)];
  // While the dummy pushes the record, the record line moves along with it, so the second line
  // would lie on top and is hidden.
  marks.current->SetActive(reach > 0 && !pushesRecord);
  PlaceMark(*marks.current, side, coordinate, false);
  PlaceMark(*marks.record, side, Best(side), true);
}

void DestroyerModeRecords::ReportReach(FlightStat side, float metres) {
  for (const Milestone& milestone : MILESTONES) {
    if (milestone.side != side || metres <= milestone.metres) continue;
    // A growing record calls this frame after frame, so each number is sent once. Reset leaves the
    // list as it is.
    if (std::ranges::count(m_sentAchievements, milestone.platformAchievement) > 0) continue;
    m_sentAchievements.push_back(milestone.platformAchievement);
    GameSave::OpenSteamAchievement(milestone.platformAchievement);
  }
}

void DestroyerModeRecords::PlaceMark(Object& mark, FlightStat side, float coordinate, bool record) const {
  const Vec2 camera = Camera::Main().Position();
  mark.SetPosition(side == height ? Vec2(camera.x, coordinate) : Vec2(coordinate, camera.y));
  mark.Child("label").Get<WorldText>().SetText(MarkLabel(side, Beyond(side, coordinate), record));
}

// A bare number in the sky says little: each says which way it is measured, in metres, and the record says it is one.
std::string DestroyerModeRecords::MarkLabel(FlightStat side, float reach, bool record) {
  const char* arrow = side == height ? "\u2191" : side == left ? "\u2190" : "\u2192";
  const std::string distance = Format("{} {} m", arrow, RecordToString(reach));
  return record ? Format("{} {}", Localization::GetText("best"), distance) : distance;
}

void DestroyerModeRecords::UpdateAngle() {
  const float angle = Repeat(m_body->object().Angle(), 360);
  // From 350 to 358 degrees adds 8 to counterClockwise; from 359 to 2 gives -357 and is dropped.
  // The two directions add up separately and do not cancel out.
  const float turn = angle - std::exchange(m_prevAngle, angle);
  if (std::abs(turn) < LARGEST_TURN) Add(turn > 0 ? counterClockwise : clockwise, std::abs(turn), 1);
}

void DestroyerModeRecords::UpdateMaxSpeed() {
  const float speed = Length(m_body->Velocity()) * SCALER;
  DesertSounds::instance().SetTargetWindVolume(speed / LOUDEST_WIND_SPEED);
  // Three frames are summed, and the fourth takes their mean without adding its own speed, which
  // dampens a spike of a single frame.
  if (m_speedSamples++ < COUNT_FRAMES_AVERAGE_SPEED) {
    m_speedSum += speed;
    return;
  }
  m_speedSamples = 0;
  const float mean = RoundedTo(std::exchange(m_speedSum, 0) / COUNT_FRAMES_AVERAGE_SPEED, 1);
  // Add sums, so only the excess over this flight's top mean goes in: after 40, a mean of 43 adds
  // 3 and one of 35 adds 0.
  Add(maxSpeed, std::max(0.f, mean - Current(maxSpeed)), 1);
}

// -- The statistics

void DestroyerModeRecords::UpdateRecordGUI() {
  if (m_recordGUIWasDeleted || m_recordGUI) return;
  const Ragdoll& ragdoll = *Game::instance().GetRagdoll();
  // Slow frames add up over the flight. Moving faster in between does not clear the count, but
  // spikes or a stake do.
  if (Length(m_body->Velocity()) <= RESTING_SPEED) m_restTime += Time::Delta();
  if (ragdoll.m_isOnSpikes || ragdoll.m_isOnStake) m_restTime = 0;
  if (m_restTime > m_timeToCreateRectordGUI) CreateRecordGUI();
}

void DestroyerModeRecords::CreateRecordGUI() {
  m_restTime = 0;
  SaveRecords();
  m_recordGUI = m_recordGUIPref.Instantiate(&GUIManager::instance().object());
  m_recordGUI->SetLocalPosition(PANEL_POSITION);
  m_recordGUI->SetSiblingIndex(1);
  hasAnyRecord() ? UISounds::OpenDestroyRecords() : UISounds::OpenDestroyRecordsNoRecord();
}

void DestroyerModeRecords::DestroyRecordGUI() {
  if (m_recordGUI) std::exchange(m_recordGUI, nullptr)->Destroy();
  m_recordGUIWasDeleted = true;
  UISounds::PlayGuiButton();
  // The statistics rows read this flag when they are created, so it is lowered only on closing,
  // and the first flight's panel shows no badges.
  GameSave::SetDesertFirstStart(false);
}

}  // namespace zorvath
