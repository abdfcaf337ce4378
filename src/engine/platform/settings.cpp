#include "engine/platform/settings.h"

#include <yaml-cpp/emitter.h>

#include <utility>

#include "engine/content/node.h"
#include "engine/core/error.h"
#include "engine/core/number.h"
#include "engine/platform/files.h"

namespace zorvath {
namespace {

// A plain key may take 1024 characters, and a byte may be written as ten. A key that might be longer is written in
// the long form, so that a damaged file's stray key cannot make the next file unreadable.
constexpr std::size_t MAX_PLAIN_KEY_BYTES = 100;

}  // namespace

Settings::Settings(std::filesystem::path file) : m_file(std::move(file)) {
  const std::optional<std::string> text = ReadFile(m_file);
  if (!text) return;
  try {
    const Node stored = Node::Parse(*text, m_file.string());
    for (const auto& [key, value] : stored.Entries()) {
      if (value.IsScalar()) m_values[key] = value.Text();
    }
  } catch (const Error& failure) {
    Log::Warning("using the default settings: {}", failure.what());
  }
}

int Settings::GetInt(std::string_view key, int fallback) const {
  return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  return ParseNumber<float>(GetString(key)).value_or(fallback);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? std::string(fallback) : found->second;
}

void Settings::SetInt(std::string_view key, int value) { SetString(key, Format("{}", value)); }

void Settings::SetFloat(std::string_view key, float value) { SetString(key, Format("{}", value)); }

void Settings::SetString(std::string_view key, std::string value) {
  if (Has(key) && GetString(key) == value) return;
  m_values[std::string(key)] = std::move(value);
  m_changed = true;
}

void Settings::Save() {
  if (!std::exchange(m_changed, false)) return;
  YAML::Emitter yaml;
  yaml << YAML::BeginMap;
  for (const auto& [key, value] : m_values) {
    if (key.size() > MAX_PLAIN_KEY_BYTES) yaml << YAML::LongKey;
    yaml << YAML::Key << key << YAML::Value << value;
  }
  yaml << YAML::EndMap << YAML::Newline;
  // A failure has been logged; the next change tries again.
  std::ignore = WriteFileAtomically(m_file, yaml.c_str());
}

}  // namespace zorvath
