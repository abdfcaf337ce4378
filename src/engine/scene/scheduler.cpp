/*
 * Runs launched sequences from wait to wait. Launch resumes a sequence at once up to its first
 * wait, whose await_suspend hands the coroutine back through Suspend, and the two ResumeAfter
 * methods count that wait down and resume it. Suspend parks whichever entry m_executing points to,
 * so a Wait can only be awaited by a coroutine that Resume is running. Stopped entries stay in the
 * list until ResumeAfterFrame erases them.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace zorvath {
namespace {

Sequence Progress(float seconds, std::function<void(float)> apply, float (*delta)()) {
  // With 2 seconds and a delta of 0.5 this applies 0, 0.25, 0.5 and 0.75, then 1 after the loop.
  // Zero seconds skip the loop, and with it the division.
  for (float passed = 0; passed < seconds - Time::ROUNDING; passed += delta()) {
    apply(passed / seconds);
    co_await NextFrame();
  }
  apply(1);
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  Scheduler::instance().Suspend(waiting, m_kind, m_amount);
}

Sequence Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Sequence Over(float seconds, std::function<void(float)> apply) {
  return Progress(seconds, std::move(apply), &Time::Delta);
}

Sequence OverRealTime(float seconds, std::function<void(float)> apply) {
  return Progress(seconds, std::move(apply), [] { return Time::FRAME; });
}

bool Task::IsRunning() const {
  const auto running = m_running.lock();
  return running && !running->stopped;
}

void Task::Stop() {
  if (const auto running = m_running.lock()) running->Stop();
}

void RunningSequence::Stop() {
  const bool wasStopped = std::exchange(stopped, true);
  // A coroutine must not be destroyed while it executes, so in that case Resume drops it once it
  // has suspended.
  if (!wasStopped && !executing) sequence.reset();
}

Task Scheduler::Launch(Component& owner, Sequence sequence) {
  const auto running = std::make_shared<RunningSequence>();
  running->owner = owner;
  // Read before the move below, which leaves the source's handle empty.
  running->waiting = sequence.m_coroutine;
  running->sequence.emplace(std::move(sequence));
  m_running.push_back(running);
  Resume(*running);
  return Task(running);
}

// Stopping runs the destructors of a coroutine's locals, which may launch others, so these loops go by index.
void Scheduler::StopOwnedBy(const Component& owner) {
  for (std::size_t i = 0; i < m_running.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (m_running[i]->owner == &owner) m_running[i]->Stop();
  }
}

void Scheduler::StopOnInactiveObjects() {
  for (std::size_t i = 0; i < m_running.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (!m_running[i]->stopped && !m_running[i]->owner->object().IsActive()) m_running[i]->Stop();
  }
}

void Scheduler::ResumeAfterFrame() {
  for (std::size_t i = 0, count = m_running.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    RunningSequence& running = *m_running[i];
    // NextFrame awaited in frame 7 is passed over in frame 7 and counts down to 0 in frame 8.
    if (running.waitingSinceFrame == Time::Frame()) continue;
    switch (running.waitsFor) {
      case Wait::Kind::seconds: CountDown(running, Time::Delta()); break;
      case Wait::Kind::realSeconds: CountDown(running, Time::FRAME); break;
      case Wait::Kind::frames: CountDown(running, 1); break;
      case Wait::Kind::physicsSteps: break;
    }
  }
  std::erase_if(m_running, [](const auto& running) { return running->stopped; });
}

void Scheduler::ResumeAfterPhysicsStep() {
  for (std::size_t i = 0, count = m_running.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    if (m_running[i]->waitsFor == Wait::Kind::physicsSteps) CountDown(*m_running[i], 1);
  }
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Wait::Kind kind, float amount) {
  m_executing->waiting = waiting;
  m_executing->waitsFor = kind;
  m_executing->waitLeft = amount;
  m_executing->waitingSinceFrame = Time::Frame();
}

void Scheduler::CountDown(RunningSequence& running, float amount) {
  running.waitLeft -= amount;
  if (!running.stopped && running.waitLeft <= Time::ROUNDING) Resume(running);
}

void Scheduler::Resume(RunningSequence& running) {
  // A sequence may launch another while it executes, so the outer entry is put back afterwards for
  // its own next wait to park.
  RunningSequence* const outer = std::exchange(m_executing, &running);
  running.executing = true;
  running.waiting.resume();
  running.executing = false;
  m_executing = outer;

  if (running.sequence->m_coroutine.done()) {
    // Set before the rethrow, so that a Stop during it leaves the coroutine holding the exception
    // in place.
    running.stopped = true;
    running.owner->Guarded([&running] { running.sequence->await_resume(); });
  }
  if (running.stopped) running.sequence.reset();
}

}  // namespace zorvath
