#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/single.h"

namespace zorvath {

// The player's choices, kept by key in a small YAML file. A damaged file or value gives the defaults.
class Settings : public Single<Settings> {
 public:
  explicit Settings(std::filesystem::path file);

  bool Has(std::string_view key) const { return m_values.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  // Writes the file if anything has changed. The engine calls it once a second, and when it ends.
  void Save();
  // How many of those writes have not reached the disk.
  int FailedSaves() const { return m_failedSaves; }

 private:
  std::filesystem::path m_file;
  std::map<std::string, std::string, std::less<>> m_values;
  bool m_changed = false;
  int m_failedSaves = 0;
};

}  // namespace zorvath
