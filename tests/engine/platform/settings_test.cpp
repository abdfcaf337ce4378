#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"

namespace zorvath {
namespace {

TEST(Settings, ValuesComeBackAfterASave) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "new folder/settings.yaml";
  Settings written(file);
  written.SetFloat("volume", 0.35f);
  written.SetString("page", "a: #b");
  written.Save();

  const Settings read(file);
  EXPECT_EQ(read.GetFloat("volume"), 0.35f);
  EXPECT_EQ(read.GetString("page"), "a: #b");
}

// Once for each write that does not reach the disk, and a change after that tries again.
TEST(Settings, AFailedSaveIsCountedOnce) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "settings.yaml";
  std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
  Settings settings(file);
  settings.SetInt("language", 3);
  settings.Save();
  settings.Save();
  EXPECT_EQ(settings.FailedSaves(), 1);

  std::filesystem::remove(file.string() + ".tmp");
  settings.SetInt("language", 4);
  settings.Save();
  EXPECT_EQ(settings.FailedSaves(), 1);
  EXPECT_EQ(Settings(file).GetInt("language"), 4);
}

TEST(Settings, ADamagedFileOrValueGivesTheDefault) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "settings.yaml";
  for (const char* text : {"volume: [1", "- 1\n- 2", "volume: loud", "volume: nan", "volume: {a: 1}", "\xff\xfe\x01"}) {
    ASSERT_TRUE(WriteFileAtomically(file, text));
    EXPECT_EQ(Settings(file).GetFloat("volume", 0.5f), 0.5f) << text;
  }
}

// A damaged file may hold stray keys that the next save could not write back as they were read. Whatever it holds, the
// file that the game writes keeps every value through later saves.
TEST(Settings, StrayKeysInADamagedFileChangeNothingAtTheNextSaves) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "settings.yaml";
  const auto saveWith = [&](int language) {
    Settings settings(file);
    settings.SetInt("language", language);
    settings.Save();
    return ReadFile(file).value_or("");
  };
  const std::string damaged[] = {
      "\"short as read, long as written " + std::string(300, '\0') + "\": 1",
      "\"not UTF-8 \x01\xff\": 1\n\"not UTF-8 \x01\xfe\": 2",
      "\"long, and with carriage returns at the end " + std::string(100, 'x') + "\\r\\r\": 1",
  };
  for (const std::string& stray : damaged) {
    ASSERT_TRUE(WriteFileAtomically(file, stray + "\nvolume: 0.25\n"));
    const std::string first = saveWith(3);
    saveWith(4);
    EXPECT_EQ(saveWith(3), first) << stray;
    EXPECT_EQ(Settings(file).GetFloat("volume"), 0.25f) << stray;
  }
}

}  // namespace
}  // namespace zorvath
