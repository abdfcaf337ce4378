#include "game/weapons/dungeon/hand/hand_ray.h"

#include "game/core/geometry.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/hand/hand.h"

namespace zorvath {
namespace {

// A burst puts one wave in each stretch of this many points, at this one of them.
constexpr std::size_t BURST_SPACING = 10, BURST_OFFSET = 7;
constexpr Interval VERTICAL_SPEED{0.1f, 0.5f};
// A wave swings downward when a draw from 0 to 99 comes out at this or below: a little more often than not.
constexpr int DOWNWARD_UP_TO = 50, SIDE_DRAWS = 100;

float Pick(Interval interval) { return Random::Range(interval.min, interval.max); }
float Sixtieths() { return Time::Delta() * 60; }

}  // namespace

REGISTER_COMPONENT(HandRay);
REGISTER_COMPONENT(HandSubRay);

void HandRay::Declare(Fields& fields) {
  Ribbon::Declare(fields);
  DECLARE_FIELDS(fields, m_smoothCount, m_segmentLength, m_height, m_speed, m_timeToNextWave);
}

void HandRay::SetTarget(RagdollPart* target, bool freshWaves) {
  m_target = target;
  m_needPrespawn |= freshWaves;
}

void HandRay::Reset() {
  m_target = nullptr;
  m_waves.clear();
  m_points.clear();
}

void HandRay::Flow(const Hand& hand, float alpha) {
  SetAlpha(alpha);
  if (!m_target) return;
  const Vec2 offset = m_target->GetPosition() - Position();
  m_aim = AngleOf(offset);
  LayLine(Length(offset));
  if (std::exchange(m_needPrespawn, false)) {
    for (std::size_t i = 0; i < m_points.size() / BURST_SPACING; ++i) AddWave(i * BURST_SPACING + BURST_OFFSET);
  }
  StartWaveIfDue();
  MoveWaves(hand);
  SmoothLine(m_points, m_smoothCount);
}

// It ends one spacing short, at the part's skin.
void HandRay::LayLine(float length) {
  m_points.clear();
  if (m_segmentLength <= 0) return;
  m_points.emplace_back(0, 0);
  if (length <= 0) return;
  for (float x = 0; length > m_segmentLength; x += m_segmentLength, length -= m_segmentLength) {
    m_points.emplace_back(x, 0);
  }
  m_points.emplace_back(m_points.back().x + length, 0);
}

void HandRay::AddWave(std::size_t index) {
  const int side = Random::Int(0, SIDE_DRAWS - 1);
  const float speed = Pick(m_speed);
  const float height = (side <= DOWNWARD_UP_TO ? -1 : 1) * Pick(m_height);
  m_waves.push_back(
      {.index = index, .maxHeight = height, .height = height, .speed = speed, .verticalSpeed = Pick(VERTICAL_SPEED)});
}

void HandRay::StartWaveIfDue() {
  if (m_points.size() < 3) return;
  m_untilNextWave -= Time::Delta();
  if (m_untilNextWave > 0) return;
  m_untilNextWave = Pick(m_timeToNextWave);
  AddWave(1);
  m_points[1].y = m_waves.back().maxHeight;
}

void HandRay::MoveWaves(const Hand& hand) {
  for (Wave& wave : m_waves) {
    wave.lerpOffset += wave.speed * Sixtieths();
    if (wave.lerpOffset < 1) continue;
    wave.lerpOffset = 0;
    ++wave.index;
  }
  std::erase_if(m_waves, [this](const Wave& wave) { return wave.index + 1 >= m_points.size(); });

  for (Wave& wave : m_waves) {
    ShapeWave(wave, hand);
    float& crest = m_points[wave.index].y;
    crest = Lerp(crest, wave.height, wave.lerpOffset);
    float& behind = m_points[wave.index - 1].y;
    if (wave.index > 1) behind = Lerp(behind, wave.height, 1 - wave.lerpOffset);
  }
}

// A wave grows near the hand, dies near the target, and swings between.
void HandRay::ShapeWave(Wave& wave, const Hand& hand) const {
  const float along = static_cast<float>(wave.index) / static_cast<float>(m_points.size());
  if (along < hand.startFadeOffset()) {
    wave.height = wave.maxHeight * along / hand.startFadeOffset();
  } else if (along > hand.endFadeOffset()) {
    wave.height *= 1 - InverseLerp(hand.endFadeOffset(), 1, along);
  } else {
    // It may overshoot its crest by a step before it turns.
    wave.height -= wave.verticalSpeed * Sixtieths();
    if (std::abs(wave.height) >= std::abs(wave.maxHeight)) wave.verticalSpeed = -wave.verticalSpeed;
  }
}

void HandRay::Draw(Batch& batch) const {
  const Affine frame = Affine::From(object().DrawMatrix().origin, m_aim);
  std::vector<Vec2> world = m_points;
  for (Vec2& point : world) point = frame.Point(point);
  DrawThrough(batch, world);
}

}  // namespace zorvath
