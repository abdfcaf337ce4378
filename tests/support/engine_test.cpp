/*
 * Gives each test an engine of its own on a temporary data folder, and drives it by frames or
 * seconds.
 */
#include "support/engine_test.h"

#include "engine/content/content.h"

namespace zorvath {

EngineTest::EngineTest() { m_engine.emplace(EngineOptions{.dataFolder = m_data.Path()}); }

EngineTest::~EngineTest() {
  // The engine goes first, so that errors counted while it shuts down fail the test too.
  m_engine.reset();
  EXPECT_EQ(ErrorCount(), 0) << LastError();
}

Object& EngineTest::Spawn(const std::string& yaml, Object* parent) {
  Content::instance().Define("test.yaml", yaml);
  return Template("test").Instantiate(parent);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) m_engine->RunFrame();
}

void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * Time::FRAME_RATE))); }

void EngineTest::ExpectError(const std::string& text) {
  EXPECT_NE(LastError().find(text), std::string::npos) << "the last error was: " << LastError();
  // Without this the destructor would still count the expected error.
  ClearErrors();
}

}  // namespace zorvath
