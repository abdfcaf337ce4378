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

// The game's own settings take a few hundred bytes. A file far larger is not one that it wrote.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

// Whether the text is whole UTF-8 without control characters, which the game never stores: anything else could be
// written back changed, and two damaged keys as one.
bool IsPlainText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
      if ((next & 0xc0) != 0x80) return false;
      code = code << 6 | (next & 0x3fu);
    }
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < SMALLEST[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return false;
    if (code < 0x20 || (code >= 0x7f && code < 0xa0)) return false;
    at += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : m_file(std::move(file)) {
  const std::optional<std::string> text = ReadFile(m_file, MAX_FILE_BYTES);
  if (!text) return;
  try {
    const Node stored = Node::Parse(*text, m_file.string());
    for (const auto& [key, value] : stored.Entries()) {
      if (value.IsScalar() && IsPlainText(key) && IsPlainText(value.Text())) m_values[key] = value.Text();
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
  if (!WriteFileAtomically(m_file, yaml.c_str())) ++m_failedSaves;
}

}  // namespace zorvath
