/*
 * Runs a single chosen test in this process, and several by starting this program again for each.
 * The listener does so at program start, before a test has run, and then exits with the overall
 * result. A child is given a filter for one name, so its own listener returns at once and the test
 * runs normally.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/process.h"

namespace zorvath {
namespace {

// The game keeps state in statics, so when several tests are asked for, each gets a process of its own.
class OneProcessEach : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& all) override {
    if (all.test_to_run_count() < 2) return;
    int failed = 0;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *all.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        if (suite.GetTestInfo(t)->should_run() && !Passes(*suite.GetTestInfo(t))) ++failed;
      }
    }
    std::cout << all.test_to_run_count() - failed << " passed, " << failed << " failed" << std::endl;
    // Exiting here keeps RUN_ALL_TESTS from running the same tests again in this process.
    std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }

  static bool Passes(const testing::TestInfo& test) {
    const std::string name = std::string(test.test_suite_name()) + '.' + test.name();
    // Errors are sent to standard output because RunProgram captures nothing else.
    const ProcessResult result = RunProgram("zorvath-tests", "--gtest_brief=1 --gtest_filter='" + name + "' 2>&1");
    if (result.status != 0) std::cout << "FAILED " << name << '\n' << result.output << std::endl;
    return result.status == 0;
  }
};

}  // namespace
}  // namespace zorvath

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new zorvath::OneProcessEach);
  return RUN_ALL_TESTS();
}
