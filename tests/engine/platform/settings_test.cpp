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

TEST(Settings, ADamagedFileOrValueGivesTheDefault) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "settings.yaml";
  for (const char* text : {"volume: [1", "- 1\n- 2", "volume: loud", "volume: nan", "volume: {a: 1}", "\xff\xfe\x01"}) {
    ASSERT_TRUE(WriteFileAtomically(file, text));
    EXPECT_EQ(Settings(file).GetFloat("volume", 0.5f), 0.5f) << text;
  }
}

// A damaged file may hold stray keys that the next save could not write back as they were read.
TEST(Settings, StrayKeysInADamagedFileDoNotCostTheOthersAtTheNextSave) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "settings.yaml";
  const std::string damaged[] = {
      "\"short as read, long as written " + std::string(300, '\0') + "\": 1",
      "\"not UTF-8 \x01\xff\": 1\n\"not UTF-8 \x01\xfe\": 2",
  };
  for (const std::string& stray : damaged) {
    ASSERT_TRUE(WriteFileAtomically(file, stray + "\nvolume: 0.25\n"));
    {
      Settings settings(file);
      settings.SetInt("language", 3);
      settings.Save();
    }
    const Settings read(file);
    EXPECT_EQ(read.GetFloat("volume"), 0.25f) << stray;
    EXPECT_EQ(read.GetInt("language"), 3) << stray;
  }
}

}  // namespace
}  // namespace zorvath
