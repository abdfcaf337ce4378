#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/single.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

namespace zorvath {

class Component;

// A launched sequence, and what its innermost coroutine waits for.
struct RunningSequence {
  Ref<Component> owner;
  std::optional<Sequence> sequence;
  std::coroutine_handle<> waiting;
  Wait::Kind waitsFor = Wait::Kind::frames;
  float waitLeft = 0;
  std::int64_t waitingSinceFrame = 0;
  bool executing = false;
  bool stopped = false;

  void Stop();
};

// Resumes the sequences whose wait is over, in the order in which they were launched.
class Scheduler : public Single<Scheduler> {
 public:
  Task Launch(Component& owner, Sequence sequence);
  void StopOwnedBy(const Component& owner);
  void StopOnInactiveObjects();
  void ResumeAfterFrame();
  void ResumeAfterPhysicsStep();
  // Parks the sequence that is executing.
  void Suspend(std::coroutine_handle<> waiting, Wait::Kind kind, float amount);

 private:
  void Resume(RunningSequence& running);
  void CountDown(RunningSequence& running, float amount);

  std::vector<std::shared_ptr<RunningSequence>> m_running;
  RunningSequence* m_executing = nullptr;
};

}  // namespace zorvath
