#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/platform/files.h"
#include "support/process.h"

namespace zorvath {
namespace {

using testing::HasSubstr;

TEST(Program, WithoutADisplayItSaysSoInOneLine) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const ProcessResult result = RunProgram("zorvath", "2>&1");
  EXPECT_NE(result.status, 0);
  EXPECT_THAT(result.output, HasSubstr("no display"));
  EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
}

class Bake : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WriteFileAtomically(m_content.Path() / "core/sound/instruments.orc", "")); }

  void Draw(const std::string& file, const std::string& groups) {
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
  EXPECT_EQ(ReadFile(Index("a.svg")), "ink -11 -1 32 22 0 0 0 0\n");
  EXPECT_EQ(ReadFile(Index("b.svg")), "box 0 0 8 8 1 2 3 4\n");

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
