#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace zorvath {

// An engine with the real content, no scene and an empty data folder. A counted error fails the test.
class EngineTest : public testing::Test {
 public:
  // Instantiates a template that is written in the test.
  static Object& Spawn(const std::string& yaml, Object* parent = nullptr);

 protected:
  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count);
  // In real time.
  void RunSeconds(float seconds);
  // Checks that an error with this text in it was the last to be counted, and forgives all so far.
  static void ExpectError(const std::string& text);

  TemporaryFolder m_data;
  std::optional<Engine> m_engine;
};

}  // namespace zorvath
