/*
 * Runs the game's programs as processes of their own and judges them from outside, by exit status,
 * printed text and the files they leave. The play program gets a script and a seed as arguments,
 * and its hashes are searched out of what it prints. The bake tests write drawings into one
 * temporary folder, bake them into another and read the index written for a drawing, baking more
 * than once where a later run must build on an earlier one.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "support/process.h"

namespace zorvath {
namespace {

using testing::HasSubstr;

TEST(Program, WithoutADisplayItSaysSoInOneLine) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
  // SDL takes the driver named here, so it cannot fall back on one that needs no display. These
  // changes to the environment last for the rest of this process.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const ProcessResult result = RunProgram("zorvath", "2>&1");
  EXPECT_NE(result.status, 0);
  EXPECT_THAT(result.output, HasSubstr("no display"));
  EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
}

// A lab of guns and mines played, then the monkey's minute, as a newcomer's game would go.
constexpr auto GAME = R"(skip-tutorials
mode 1
money 90000
place 6 left -9.6 0
place 6 right 9.6 1.8
place 0 floor -2 -4.3
place 0 floor 2 -4.3
play
seconds 12
report
monkey 40
report
)";

TEST(Program, OneSeedPlaysOneGameDrawnOrNot) {
  const TemporaryFolder folder;
  const std::filesystem::path script = folder.Path() / "game.play";
  ASSERT_TRUE(WriteFileAtomically(script, GAME));
  const auto hash = [&script](int seed, const char* render) {
    const ProcessResult result =
        RunProgram("zorvath-play", Format("--size 960x540 --seed {} {} {}", seed, render, script.string()));
    EXPECT_EQ(result.status, 0) << result.output;
    std::string hashes;
    // The key takes 7 characters and the mark before the value one more, hence 8; the value is an
    // h and 16 hexadecimal digits, hence 17. The script reports twice, so two hashes come back.
    for (std::size_t at = result.output.find("\"hash\":"); at != std::string::npos;
         at = result.output.find("\"hash\":", at + 1))
      hashes += result.output.substr(at + 8, 17) + ' ';
    return hashes;
  };
  // During the lab's play, and at the end.
  const std::string first = hash(7, "");
  EXPECT_THAT(first, testing::MatchesRegex("h[0-9a-f]{16} h[0-9a-f]{16} "));
  EXPECT_EQ(hash(7, ""), first);
  EXPECT_EQ(hash(7, "--render"), first);
  EXPECT_NE(hash(8, ""), first);
}

class Bake : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WriteFileAtomically(m_content.Path() / "core/sound/instruments.orc", "")); }

  void Draw(const std::string& file, const std::string& groups) {
    // The line break puts the groups on the file's second line, which the test of broken drawings
    // looks for in the error.
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>\n" + groups + "</svg>";
    ASSERT_TRUE(WriteFileAtomically(m_content.Path() / file, svg));
  }
  ProcessResult Run() {
    return RunProgram("zorvath-bake", m_content.Path().string() + " " + m_baked.Path().string() + " 2>&1");
  }
  std::filesystem::path Index(const std::string& file) { return m_baked.Path() / "sprites" / file / "index.txt"; }

  TemporaryFolder m_content, m_baked;
};

TEST_F(Bake, MeasuresSpritesRoundTheirPivotAndRedoesOnlyWhatChanged) {
  Draw("a.svg", "<g id='ink' transform='translate(500 40)'><rect x='-10' width='30' height='20'/></g>");
  Draw("b.svg", "<g id='box' data-box='0 0 8 8' data-slice='1 2 3 4'/>");
  ASSERT_EQ(Run().status, 0);
  // The rectangle spans -10 to 20 across and 0 to 20 down from the group's origin; one unit more
  // on each side gives -11 -1 32 22. The translation does not count, and without a slice the last
  // four are zero.
  EXPECT_EQ(ReadFile(Index("a.svg")), "ink -11 -1 32 22 0 0 0 0\n");
  EXPECT_EQ(ReadFile(Index("b.svg")), "box 0 0 8 8 1 2 3 4\n");

  // Marked by hand, this index shows whether the second bake writes it again although only b.svg
  // has changed.
  ASSERT_TRUE(WriteFileAtomically(Index("a.svg"), "untouched"));
  Draw("b.svg", "<g id='box' data-box='0 0 9 9'/>");
  ASSERT_EQ(Run().status, 0);
  EXPECT_EQ(ReadFile(Index("a.svg")), "untouched");
  EXPECT_EQ(ReadFile(Index("b.svg")), "box 0 0 9 9 0 0 0 0\n");

  remove(m_content.Path() / "a.svg");
  ASSERT_EQ(Run().status, 0);
  EXPECT_FALSE(exists(Index("a.svg")));
}

TEST_F(Bake, ABrokenDrawingFailsWithItsFileAndLine) {
  for (const char* groups : {"<g id='empty'/>", "<g id='short' data-box='1 2'/>", "<g id='open'><rect></g>"}) {
    Draw("bad.svg", groups);
    const ProcessResult result = Run();
    EXPECT_NE(result.status, 0) << groups;
    EXPECT_THAT(result.output, HasSubstr("bad.svg:2: error")) << groups;
  }
}

}  // namespace
}  // namespace zorvath
