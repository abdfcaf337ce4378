#include "engine/platform/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/desktop.h"
#include "engine/platform/window.h"
#include "engine/render/picture.h"
#include "support/process.h"

// Every flush of a folder while a file is watched, with what the file held then. The game's own calls come here first.
namespace {
std::filesystem::path g_watched;
std::vector<std::pair<ino_t, std::string>> g_flushedFolders;
}  // namespace

extern "C" int fsync(int descriptor) {
  static const auto flush = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  struct stat status {};
  if (!g_watched.empty() && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    std::stringstream held;
    held << std::ifstream(g_watched).rdbuf();
    g_flushedFolders.emplace_back(status.st_ino, held.str());
  }
  return flush(descriptor);
}

namespace zorvath {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view OLD = "saved before";

int CountOf(const std::string& text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Runs `check` without the right to write where it may not. Permissions do not bind root, which runs it as nobody.
bool WithoutPrivileges(const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t NOBODY = 65534;
    _exit(setgid(NOBODY) == 0 && setuid(NOBODY) == 0 && check() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class Files : public testing::Test {
 protected:
  Files() {
    fs::create_directory(m_folder);
    EXPECT_TRUE(WriteFileAtomically(m_file, OLD));
  }

  // The folder can be entered by anyone, so that a check without privileges can read it.
  TemporaryFolder m_temporary;
  fs::path m_folder = [this] {
    chmod(m_temporary.Path().c_str(), 0755);
    return m_temporary.Path() / "data";
  }();
  fs::path m_file = m_folder / "progress";
};

// A disk that fills up part way through the write: the temporary file's name leads to a device that is always full.
TEST_F(Files, AFullDiskKeepsTheOldFileAndSaysSoOnce) {
  testing::internal::CaptureStderr();
  for (int attempt = 0; attempt < 3; ++attempt) {
    fs::create_symlink("/dev/full", m_file.string() + ".tmp");
    EXPECT_FALSE(WriteFileAtomically(m_file, std::string(1 << 20, 'x')));
    EXPECT_FALSE(fs::is_symlink(m_file.string() + ".tmp")) << "the temporary file is cleared away";
  }
  EXPECT_TRUE(WriteFileAtomically(m_file, "saved after"));
  const std::string log = testing::internal::GetCapturedStderr();

  EXPECT_EQ(ReadFile(m_file), "saved after");
  EXPECT_EQ(CountOf(log, "cannot save in"), 1) << log;
  EXPECT_EQ(CountOf(log, "No space left on device"), 1) << log;
  EXPECT_EQ(CountOf(log, "works again"), 1) << log;
}

TEST_F(Files, AWriteIsFlushedWithItsFolderOnceItIsInPlace) {
  g_watched = m_file;
  EXPECT_TRUE(WriteFileAtomically(m_file, "new"));
  g_watched.clear();
  struct stat folder {};
  ASSERT_EQ(stat(m_folder.c_str(), &folder), 0);
  EXPECT_THAT(g_flushedFolders, testing::Contains(testing::Pair(folder.st_ino, "new")));
}

// A named pipe, as a file, a picture, the list of the user's folders or in the place of a write's temporary file, is
// passed over at once.
TEST_F(Files, WhatIsNoRegularFileOrTooLargeIsSkippedWithoutWaiting) {
  const fs::path pipes[] = {m_folder / "pipe", m_file.string() + ".tmp", m_folder / "user-dirs.dirs"};
  for (const fs::path& pipe : pipes) ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const char* before = std::getenv("XDG_CONFIG_HOME");
  const std::string kept = before ? before : "";
  setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
  testing::internal::CaptureStderr();
  auto checked = std::async(std::launch::async, [&] {
    DesktopFolder();
    return !ReadFile(pipes[0]) && !ReadPng(pipes[0]) && !ReadFile(m_folder) && !ReadFile(m_folder / "missing") &&
           !ReadFile(m_file, OLD.size() - 1) && ReadFile(m_file, OLD.size()) == OLD &&
           WriteFileAtomically(m_file, "new");
  });
  if (checked.wait_for(5s) != std::future_status::ready) {
    // A pipe opened both ways lets whatever waits on it go.
    for (const fs::path& pipe : pipes) close(open(pipe.c_str(), O_RDWR));
    ADD_FAILURE() << "waited on a named pipe";
  }
  EXPECT_TRUE(checked.get());
  before ? setenv("XDG_CONFIG_HOME", kept.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(m_file), "new");
  EXPECT_EQ(CountOf(log, "Skipped"), 5) << log;
  EXPECT_EQ(CountOf(log, "missing"), 0) << "a missing file is quiet: " << log;
}

TEST_F(Files, TheLeftoversOfCutWritesAreRemoved) {
  for (const char* name : {"room.sroom.tmp", "room.sroom", "settings.yaml.tmp"}) {
    ASSERT_TRUE(WriteFileAtomically(m_folder / name, "cut"));
  }
  fs::create_directory(m_folder / "folder.tmp");
  RemoveLeftoverTemporaries(m_folder);
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) left.push_back(entry.path().filename());
  EXPECT_THAT(left, testing::UnorderedElementsAre("progress", "room.sroom", "folder.tmp"));
}

TEST_F(Files, AReadOnlyFolderKeepsTheOldFile) {
  ASSERT_EQ(chmod(m_folder.c_str(), 0555), 0);
  EXPECT_TRUE(WithoutPrivileges([&] {
    testing::internal::CaptureStderr();
    const bool written = WriteFileAtomically(m_file, "new") || WriteFileAtomically(m_folder / "other", "new");
    const std::string log = testing::internal::GetCapturedStderr();
    return !written && CountOf(log, "cannot save in") == 1 && CountOf(log, "Permission denied") == 1 &&
           ReadFile(m_file) == OLD && !fs::exists(m_folder / "other");
  }));
  chmod(m_folder.c_str(), 0755);
  EXPECT_EQ(ReadFile(m_file), OLD);
}

TEST_F(Files, ADataFolderThatCannotBeMadeIsOneThatCannotBeWrittenTo) {
  ASSERT_TRUE(WriteFileAtomically(m_folder / "a file", ""));
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string kept = before ? before : "";
  setenv("XDG_DATA_HOME", (m_folder / "a file/share").c_str(), 1);
  const fs::path folder = DefaultDataFolder("Zorvath");
  before ? setenv("XDG_DATA_HOME", kept.c_str(), 1) : unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(folder, m_folder / "a file/share/Zorvath");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteFileAtomically(folder / "settings.yaml", "volume: 1"));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(CountOf(log, "Not a directory"), 1) << log;
}

// Progress and a room, saved by a first game.
constexpr auto FIRST_GAME = R"(skip-tutorials
mode 2
place 6 left -9.6 0
play
until hits.6 > 0 within 10
stop
menu
)";

// Every kind of save: progress, rooms of two modes, settings, and a start over the same folder.
constexpr auto SECOND_GAME = R"(mode 2
expect objects > 1
place 6 left -9.6 2
play
until hits.6 > 0 within 10
stop
menu
mode 1
place 0 floor 0 -4.5
play
seconds 2
stop
menu
language 3
seconds 2
restart
mode 2
expect objects > 1
menu
)";

TEST_F(Files, AGameOnAReadOnlyFolderPlaysOnAndSaysSoOnce) {
  // Scripts are written beforehand, for a game that may not write.
  const auto play = [&](const char* script) {
    const fs::path file = m_temporary.Path() / Format("game{}.play", std::hash<std::string_view>{}(script));
    EXPECT_TRUE(WriteFileAtomically(file, script));
    chmod(file.c_str(), 0644);
    return [&, file] {
      return RunProgram("zorvath-play", Format("--data '{}' '{}' 2>&1", m_folder.string(), file.string()));
    };
  };
  const auto firstGame = play(FIRST_GAME);
  const auto secondGame = play(SECOND_GAME);
  ASSERT_EQ(firstGame().status, 0);
  std::vector<std::pair<fs::path, std::string>> saved;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
    saved.emplace_back(entry.path(), ReadFile(entry.path()).value());
  }
  ASSERT_GE(saved.size(), 3u);

  // Root plays it as nobody, who may not reach a build kept in a private folder.
  const fs::path harness = fs::read_symlink("/proc/self/exe").parent_path() / "zorvath-play";
  if (!WithoutPrivileges([&] { return access(harness.c_str(), X_OK) == 0; })) {
    GTEST_SKIP() << "the build cannot be reached without privileges";
  }
  ASSERT_EQ(chmod(m_folder.c_str(), 0555), 0);
  EXPECT_TRUE(WithoutPrivileges([&] {
    const ProcessResult result = secondGame();
    const bool once = CountOf(result.output, "cannot save in") == 1;
    if (result.status != 0 || !once) std::fputs(result.output.c_str(), stderr);
    return result.status == 0 && once;
  }));
  chmod(m_folder.c_str(), 0755);
  for (const auto& [file, bytes] : saved) EXPECT_EQ(ReadFile(file), bytes) << file;
}

}  // namespace
}  // namespace zorvath
