#pragma once

#include <algorithm>
#include <cmath>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/time.h"

namespace zorvath {

struct RunningSequence;

// What a sequence can `co_await`, besides another sequence.
class Wait {
 public:
  enum class Kind { seconds, realSeconds, frames, physicsSteps };

  Wait(Kind kind, float amount) : m_kind(kind), m_amount(amount) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 private:
  Kind m_kind;
  float m_amount;
};

// A wait always lasts until a later frame, also when it is for nothing.
inline Wait Seconds(float seconds) { return {Wait::Kind::seconds, seconds}; }
// Until the first frame by which more than so many seconds have gathered: where a countdown from `seconds` has
// fallen below 0. At a whole number of frames it is one frame later than Seconds.
inline Wait MoreThanSeconds(float seconds) { return Seconds(seconds + 2 * Time::ROUNDING); }
// As Seconds, but this frame's time counts too: as a clock kept in a frame step that starts in this frame.
inline Wait SecondsFromThisFrame(float seconds) { return Seconds(seconds - Time::FRAME * Time::Scale()); }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::realSeconds, seconds}; }
inline Wait Frames(int count) { return {Wait::Kind::frames, static_cast<float>(count)}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait NextPhysicsStep() { return {Wait::Kind::physicsSteps, 1}; }
inline Wait PhysicsSteps(int count) { return {Wait::Kind::physicsSteps, static_cast<float>(count)}; }
// The physics steps in which a clock that gains a step's time in each of them reaches so many seconds.
inline int StepsToReach(float seconds) {
  return std::max(1, static_cast<int>(std::ceil(seconds / Time::STEP - Time::ROUNDING)));
}

// A coroutine that tells what happens over time. It does nothing until it is launched (Component::Launch) or awaited.
// Give it its arguments by value, and keep a Ref to whatever it needs after a wait.
//
// g++ 12 destroys the captures of a lambda inside `co_await` twice: capture only `this` and plain values there.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
        return ended.promise().caller;
      }
    };

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Sequence(Sequence&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
  ~Sequence() {
    if (m_coroutine) m_coroutine.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    m_coroutine.promise().caller = caller;
    return m_coroutine;
  }
  void await_resume() const {
    if (m_coroutine.promise().failure) std::rethrow_exception(m_coroutine.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Sequence(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

  std::coroutine_handle<promise_type> m_coroutine;
};

// Tests the condition at once, and then every frame.
Sequence Until(std::function<bool()> condition);
// Calls `apply` every frame with the share of the time that has passed: 0 at once, and exactly 1 last.
Sequence Over(float seconds, std::function<void(float)> apply);
Sequence OverRealTime(float seconds, std::function<void(float)> apply);

// A launched sequence. Dropping the task does not stop it.
class Task {
 public:
  Task() = default;

  bool IsRunning() const;
  // A sequence that stops itself runs on to its next wait.
  void Stop();

 private:
  friend class Scheduler;
  explicit Task(std::weak_ptr<RunningSequence> running) : m_running(std::move(running)) {}

  std::weak_ptr<RunningSequence> m_running;
};

}  // namespace zorvath
