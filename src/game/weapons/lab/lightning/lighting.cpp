/*
 * Makes and draws a bolt from two lines that strike by turns. Init and Regenerate read the ends,
 * and Continue sets the clocks. Update runs them through Advance, which has Generate build a new
 * shape when a line's strike has run out, and Draw fades each line by the time it has left. Update
 * compares m_continue with m_striking, its value at the last Update, and so notices a fresh start
 * even if m_continue was set from outside.
 */
#include "game/weapons/lab/lightning/lighting.h"

#include "engine/render/batch.h"
#include "game/core/geometry.h"
#include "game/core/pool_manager.h"

namespace zorvath {
namespace {

// Of a strike's length, from the first line to the second.
constexpr float STAGGER = 0.5f, SINGLE_STRIKE_STAGGER = 0.3f;
// A branch starts one division in, so it has half the points.
constexpr int MAIN_DEPTH = 1, BRANCH_DEPTH = 2;
// Degrees off the way to the bolt's end, and shares of that way.
constexpr float BRANCH_SPREAD = 5, SHORTEST_BRANCH = 0.3f, LONGEST_BRANCH = 0.7f;
// Widths, in half-widths of the line.
constexpr float HALO_WIDTH = 9, BODY_WIDTH = 2, CORE_WIDTH = 0.9f;
// The halo skips the finest kinks, round which a wide band would fold over itself.
constexpr std::size_t HALO_PIECES = 16;
constexpr float HIT_SECONDS = 0.5f;

}  // namespace

void LightingSegment::StretchDots(Vec2 end) {
  if (m_currDots.empty()) return;
  const Vec2 start = m_currDots.front(), oldEnd = m_currDots.back();
  if (const float length = Distance(start, oldEnd); length > 0) {
    // Moves a dot along the old axis in proportion to its distance from the start, which keeps the
    // sideways kinks. If a line from (0, 0) to (4, 0) is drawn out to (6, 0), growth is 0.5, and a
    // dot at (2, 0.3) goes to (3, 0.3).
    const float growth = Distance(start, end) / length - 1;
    for (Vec2& dot : m_currDots) dot += (NearestPointOnLine(start, oldEnd, dot, false) - start) * growth;
  }
  m_currDots.back() = end;
}

REGISTER_COMPONENT(Lighting);

void Lighting::Declare(Fields& fields) {
  Drawable::Declare(fields);
  DECLARE_FIELDS(fields, m_glow, m_waitTime, m_startDelay, m_maxStopAfterTime, m_baseSize, m_offset,
                 m_branchSizeMultipler, m_branchColorMultipler, m_maxBranches, m_branchChance, m_continue, m_infinite,
                 m_inFatality, singleStrike);
  DECLARE_ACTIONS(fields, &Lighting::Continue, &Lighting::Stop);
}

void Lighting::Start() {
  if (m_startDelay == 0) return Init();
  After(m_startDelay, [this] { Init(); });
}

void Lighting::Init(int divCountInSegment) {
  // An Init with its own number of divisions must come before those of Start and StrikeAt, or
  // theirs wins.
  if (std::exchange(m_inited, true)) return;
  m_divideCount = divCountInSegment;
  Regenerate();
  if (m_inFatality) object().SetLayerOfSubtree("fatality");
}

void Lighting::Regenerate() {
  m_A = Child("A").LocalPosition();
  m_B = Child("B").LocalPosition();
}

void Lighting::Continue() {
  m_continue = true;
  m_stopAfterTime = m_maxStopAfterTime;
  // While strikes run, a call just puts off the end and leaves the clocks alone, so the lines
  // don't jump.
  if (m_striking) return;
  for (LightingSegment& segment : m_segments) segment.m_currTime = 0;
  m_segments[1].m_delayTime = (singleStrike ? SINGLE_STRIKE_STAGGER : STAGGER) * m_waitTime;
}

void Lighting::Clear() {
  m_continue = m_striking = false;
  for (LightingSegment& segment : m_segments) segment.m_currTime = segment.m_delayTime = 0;
}

void Lighting::StrikeAt(Vec2 target) {
  Init();
  Child("B").SetPosition(target);
  Regenerate();
  Continue();
}

void Lighting::Stretch() {
  m_B = Child("B").LocalPosition();
  for (LightingSegment& segment : m_segments) segment.StretchDots(m_B);
}

// False before Init, so a bolt still in its start delay doesn't pass for one that is over.
bool Lighting::GetEnded() const { return m_inited && std::ranges::all_of(m_segments, &LightingSegment::ended); }

void Lighting::Update() {
  if (!m_inited) return;
  if (m_continue && !m_striking) Continue();
  m_stopAfterTime -= Time::Delta();
  // By default strikes may start for 0.7 seconds and last 1: the first line starts at once, the
  // second at 0.5, and both fade out without striking again.
  if (m_stopAfterTime < 0 && !m_infinite) m_continue = false;
  m_striking = m_continue;
  for (LightingSegment& segment : m_segments) Advance(segment);
}

void Lighting::Advance(LightingSegment& segment) const {
  if (segment.m_delayTime > 0) segment.m_delayTime -= Time::Delta();
  if (segment.m_delayTime > 0) return;
  segment.m_currTime -= Time::Delta();
  if (segment.m_currTime >= 0 || !m_striking) return;
  segment.m_currTime = m_waitTime;
  Generate(segment);
}

void Lighting::Generate(LightingSegment& segment) const {
  GenerateDots(segment.m_currDots, m_A, m_B, MAIN_DEPTH);
  segment.m_branches.clear();
  for (const Vec2 dot : segment.m_currDots) {
    // At 3 percent, rolls of 0, 1 and 2 pass, which is about 4 of the 129 points of a default
    // line. The roll comes before the cap, so a full list doesn't change how many numbers are
    // drawn here.
    if (Random::Effects().Int(0, 99) >= m_branchChance || std::ssize(segment.m_branches) >= m_maxBranches) continue;
    const Vec2 way = Rotated(m_B - dot, Random::Effects().Range(-BRANCH_SPREAD, BRANCH_SPREAD));
    const Vec2 end = dot + way * Random::Effects().Range(SHORTEST_BRANCH, LONGEST_BRANCH);
    LightingSegment::Dots& branch = segment.m_branches.emplace_back();
    GenerateDots(branch, dot, end, BRANCH_DEPTH);
    // A branch draws its own chance of branching at each of its points too, though it never branches.
    for (std::size_t i = 0; i < branch.size(); ++i) static_cast<void>(Random::Effects().Int(0, 99));
  }
}

void Lighting::GenerateDots(LightingSegment::Dots& dots, Vec2 from, Vec2 to, int depth) const {
  dots.assign(1, from);
  // With 8 divisions the main line starts at depth 2 and has 7 levels of midpoints: 127 of them
  // and the two ends make 129 dots. A branch starts at depth 3 and has 65.
  AddDot(dots, from, to, depth + 1);
  dots.push_back(to);
}

// Throws the midpoint to one side, and then does the same to both halves.
void Lighting::AddDot(LightingSegment::Dots& dots, Vec2 from, Vec2 to, int depth) const {
  const float side = Random::Effects().Int(0, 99) <= 50 ? m_offset : -m_offset;
  const Vec2 middle = (from + to) * 0.5f + Perpendicular(to - from) * side;
  // The middle goes in between its halves, so that the dots stay in order from end to end, as
  // StretchDots and DrawLine need.
  if (depth < m_divideCount) AddDot(dots, from, middle, depth + 1);
  dots.push_back(middle);
  if (depth < m_divideCount) AddDot(dots, middle, to, depth + 1);
}

void Lighting::Draw(Batch& batch) const {
  for (const LightingSegment& segment : m_segments) {
    if (segment.ended()) continue;
    const float alpha = segment.m_currTime / m_waitTime;
    for (const LightingSegment::Dots& branch : segment.m_branches) {
      DrawLine(batch, branch, m_baseSize * m_branchSizeMultipler, alpha * m_branchColorMultipler, true);
    }
    DrawLine(batch, segment.m_currDots, m_baseSize, alpha, false);
  }
}

// A white core in a coloured body in a halo. Light that is only added would be lost on the lab's pale walls.
void Lighting::DrawLine(Batch& batch, const LightingSegment::Dots& dots, float size, float alpha, bool tapers) const {
  const Affine frame = object().DrawMatrix();
  std::vector<RibbonPoint> points;
  const auto drawBand = [&](const SpriteImage& image, std::size_t stride, float width, Color color) {
    points.clear();
    for (std::size_t i = 0; i < dots.size(); i += stride) {
      const float along = static_cast<float>(i) / static_cast<float>(dots.size() - 1);
      points.push_back(
          {.position = frame.Point(dots[i]), .width = width * size * (tapers ? 1 - along : 1), .u = along});
    }
    batch.Ribbon(image, points, color.WithAlpha(Alpha() * alpha));
  };
  // A line of 129 dots gives a stride of 8, so the halo has 17 points and still meets both ends.
  // The minimum of 1 keeps the loop moving when there are fewer than 16 dots.
  drawBand(m_glow, std::max<std::size_t>(1, dots.size() / HALO_PIECES), HALO_WIDTH, GetColor());
  drawBand({}, 1, BODY_WIDTH, GetColor());
  drawBand({}, 1, CORE_WIDTH, {});
}

void SpawnLightningHit(Vec2 position) { PoolManager::instance().Spawn(PoolId::teslaHit, position, 0, HIT_SECONDS); }

}  // namespace zorvath
