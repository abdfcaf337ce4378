/*
 * Game events change a rule's small state through calls such as Add, Raise or Start, and Poll
 * turns that state into the progress figure. Init sets the state back, except for what an option
 * or a rule's own clock carries over. StopwatchRule and RateRule move time on only inside Poll, by
 * the frame's seconds, while BurstRule compares stored times with the frame's clock. Rules with
 * deafUntilPolled drop events until the first Poll after Init.
 */
#include "game/achievements/mechanisms.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "engine/core/time.h"
#include "game/core/game_save.h"

namespace zorvath {

FlagRule::FlagRule() : FlagRule(Options{}) {}

FlagRule::FlagRule(Options options) : AchievementRule(1), m_options(options) {}

void FlagRule::Raise() {
  m_done = true;
  // The default id of -1 skips this, while 0 counts as an id. The request goes out on each call,
  // even if the flag is already up.
  if (m_options.platformId >= 0) GameSave::OpenSteamAchievement(m_options.platformId);
}

void FlagRule::Init() {
  if (!m_options.keptAcrossPlays) m_done = false;
}

float FlagRule::Poll(Frame) { return m_done && !m_options.emptyBar ? 1 : 0; }

// Ignores the progress, because with emptyBar Poll returns 0 even when the flag is up.
bool FlagRule::IsMet(float) const { return m_done; }

void TallyRule::Add(float amount) { Set(m_value + amount); }

void TallyRule::Set(float value) { m_value = value; }

void TallyRule::RaiseTo(float value) { m_value = std::max(m_value, value); }

void TallyRule::Init() { m_value = 0; }

float TallyRule::Poll(Frame) { return std::max(0.f, m_value); }

// Three channels with a cap of 2 give a target of 6. The names must differ: Add feeds only the
// first match, so a repeated name would leave a channel at 0.
ChannelsRule::ChannelsRule(const std::vector<int>& channels, float cap)
    : AchievementRule(cap * static_cast<float>(channels.size())), m_cap(cap) {
  for (int name : channels) m_channels.push_back({name});
}

void ChannelsRule::Add(int channel, float amount) {
  const auto found = std::ranges::find(m_channels, channel, &Channel::name);
  if (found != m_channels.end()) found->value += amount;
}

void ChannelsRule::Init() {
  for (Channel& channel : m_channels) channel.value = 0;
}

float ChannelsRule::Poll(Frame) {
  float progress = 0;
  // Clamping here keeps a surplus in one channel from making up for another: with a cap of 2,
  // values of 5 and -1 add 2 and 0. The stored values stay unclamped.
  for (const Channel& channel : m_channels) progress += std::clamp(channel.value, 0.f, m_cap);
  return progress;
}

SetRule::SetRule(int target) : SetRule(target, Options{}) {}

SetRule::SetRule(int target, Options options) : AchievementRule(target), m_options(options), m_kinds(options.kinds) {}

void SetRule::Add(ObjectKey object, int kind) {
  if (!Has(object, kind)) AddAgain(object, kind);
}

void SetRule::AddAgain(ObjectKey object, int kind) {
  // The kind is used as an index without a check, so it must be from 0 to options.kinds - 1.
  if (m_polled || !m_options.deafUntilPolled) m_kinds[kind].push_back(object);
}

void SetRule::Remove(ObjectKey object, int kind, bool everyEntry) {
  std::vector<ObjectKey>& listed = m_kinds[kind];
  if (everyEntry)
    std::erase(listed, object);
  else if (const auto found = std::ranges::find(listed, object); found != listed.end())
    listed.erase(found);
}

bool SetRule::Has(ObjectKey object, int kind) const {
  return std::ranges::find(m_kinds[kind], object) != m_kinds[kind].end();
}

void SetRule::Clear() {
  for (std::vector<ObjectKey>& listed : m_kinds) listed.clear();
}

void SetRule::Init() {
  Clear();
  m_polled = false;
}

float SetRule::Poll(Frame) {
  m_polled = true;
  // A target of 10 over two kinds gives a cap of 5, so lists of 7 and 3 make 5 + 3 = 8. Repeated
  // entries from AddAgain count too.
  const float cap = target() / static_cast<float>(m_kinds.size());
  float progress = 0;
  for (const std::vector<ObjectKey>& listed : m_kinds) progress += std::min(static_cast<float>(listed.size()), cap);
  return progress;
}

ScoresRule::ScoresRule(Target target, Options options) : AchievementRule(target), m_options(options) {}

void ScoresRule::Enter(ObjectKey object, float score) {
  // A new object starts at 0 and Rescore then applies the cap. Entering again only changes the
  // score, so no object is counted twice.
  if (std::ranges::find(m_entries, object, &Entry::object) == m_entries.end()) m_entries.push_back({object, 0});
  Rescore(object, score);
}

void ScoresRule::Rescore(ObjectKey object, float score) {
  const auto found = std::ranges::find(m_entries, object, &Entry::object);
  // The latest score replaces the old one, even when it is lower.
  if (found != m_entries.end()) found->score = std::min(score, m_options.cap);
}

void ScoresRule::Init() { m_entries.clear(); }

float ScoresRule::Poll(Frame) {
  // Highest first, so the loop can take the front: with best = 2, scores of 5, 9 and 3 give 14.
  // Lookups go by object, so reordering is harmless.
  std::ranges::sort(m_entries, std::greater(), &Entry::score);
  const int entered = static_cast<int>(m_entries.size());
  const int counted = m_options.best > 0 ? std::min(m_options.best, entered) : entered;
  float progress = 0;
  for (int i = 0; i < counted; ++i) progress += m_entries[i].score;
  return progress;
}

StopwatchRule::StopwatchRule(Target seconds) : StopwatchRule(seconds, Options{}) {}

StopwatchRule::StopwatchRule(Target seconds, Options options) : AchievementRule(seconds), m_options(options) {}

void StopwatchRule::Start() {
  m_running = true;
  // Only the grace period starts afresh; the time measured so far stays.
  m_sinceStart = 0;
}

void StopwatchRule::Stop() {
  m_running = false;
  if (m_options.unbroken) m_time = 0;
}

void StopwatchRule::Init() {
  if (!m_options.followsDevice) m_running = false;
  m_time = 0;
  m_shown = 0;
}

float StopwatchRule::Poll(Frame frame) {
  if (m_running) {
    m_time += frame.seconds;
    m_sinceStart += frame.seconds;
    // The frame that oversteps the grace is added before the stop: with a grace of 1 and frames of
    // 0.4, the third poll stops at 1.2.
    if (m_options.grace > 0 && m_sinceStart > m_options.grace) Stop();
  }
  // With followsDevice, a stopped watch keeps showing the figure of its last running poll, even if
  // Stop has just set m_time to 0.
  if (m_running || !m_options.followsDevice) m_shown = m_time;
  return m_shown;
}

BurstRule::BurstRule(int events, Options options) : AchievementRule(events), m_options(options) {}

void BurstRule::Add(float time) {
  if (m_options.deafUntilPolled && !m_polled) return;
  m_times.push_back(time);
  // Only the newest events up to the target are kept, so with a target of 3 a fourth pushes out
  // the first.
  if (static_cast<float>(m_times.size()) > target()) m_times.erase(m_times.begin());
}

void BurstRule::AddNow() { Add(Time::Now()); }

void BurstRule::Init() {
  m_times.clear();
  m_polled = false;
}

float BurstRule::Poll(Frame frame) {
  m_polled = true;
  // The times given to Add must be on the same clock as frame.clock. An event at 10 with a window
  // of 3 still counts at 13, unless goneAtTheLimit is set.
  std::erase_if(m_times, [&](float time) {
    const float end = time + m_options.seconds;
    return m_options.goneAtTheLimit ? end <= frame.clock : end < frame.clock;
  });
  return static_cast<float>(m_times.size());
}

RateRule::RateRule(Target target, Options options)
    : AchievementRule(target), m_options(options), m_seconds(options.wholeSeconds + 1) {}

void RateRule::Add(float amount) { m_seconds.back() += amount; }

void RateRule::Offer() {
  if (m_options.offered == Offered::startsASecond) m_clock = 0;
  // Any frame longer than 0 then takes the clock past 1. Init clears the sums but leaves the clock
  // alone, so this setting survives it.
  if (m_options.offered == Offered::closesASecond) m_clock = 1;
  Init();
}

void RateRule::Init() { std::ranges::fill(m_seconds, 0.f); }

float RateRule::Sum() const { return std::accumulate(m_seconds.begin(), m_seconds.end(), 0.f); }

float RateRule::Poll(Frame frame) {
  const float before = Sum();
  m_clock += frame.seconds;
  if (m_clock > 1) {
    // Keeps the remainder, so seconds don't drift. Slots of 4, 1 and 2 become 1, 2 and 0: the sum
    // falls from 7 to 3, and showsBeforeClosing still returns 7. One poll closes at most one
    // second.
    m_clock -= 1;
    m_seconds.erase(m_seconds.begin());
    m_seconds.push_back(0);
  }
  return m_options.showsBeforeClosing ? before : Sum();
}

StepsRule::StepsRule(Options options)
    : AchievementRule(static_cast<float>(options.order.size())), m_options(std::move(options)) {}

void StepsRule::Cue() {
  // A cue that is not awaited is ignored and does not start the order over.
  if (m_step < m_options.order.size() && m_options.order[m_step] == CUE) ++m_step;
}

void StepsRule::Init() { m_step = 0; }

void StepsRule::OnWeaponAttack(int type, Object*) {
  const auto& [order, harmless] = m_options;
  // A finished order stays finished until Init, and order[m_step] below stays in range.
  if (m_step == order.size()) return;
  const bool repeated = m_step > 0 && type == order[m_step - 1];
  // Tested before the repeat, so an order may hold the same type twice in a row. With order 1, 2,
  // 3 and two steps done, 3 finishes, 2 changes nothing and 1 goes back to 0 unless it is
  // harmless.
  if (type == order[m_step])
    ++m_step;
  else if (!repeated && std::ranges::find(harmless, type) == harmless.end())
    m_step = 0;
}

float StepsRule::Poll(Frame) { return static_cast<float>(m_step); }

}  // namespace zorvath
