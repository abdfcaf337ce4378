// A libFuzzer target over everything that reads a saved file. See README.md beside it.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <string_view>

#include "engine/content/node.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "game/core/save/game_data.h"
#include "game/core/save/room_data.h"

namespace {

// Whatever is accepted is kept as a saved file, which must read back to the same bytes.
template <typename Record>
void ReadAndWriteBack(std::string_view bytes, Record (*read)(std::string_view)) {
  std::string written;
  try {
    written = read(bytes).ToBytes();
  } catch (const std::exception&) {
    return;
  }
  try {
    if (Record::FromBytes(written).ToBytes() == written) return;
  } catch (const std::exception&) {
  }
  std::abort();
}

// The values of a file that the game has written, which must be readable.
std::map<std::string, std::string> StoredSettings(const std::filesystem::path& file) {
  const zorvath::Node stored = zorvath::Node::Parse(zorvath::ReadFile(file).value_or(""), "");
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : stored.Entries()) {
    values[key] = value.Text();
  }
  return values;
}

// Whatever a damaged settings file holds, the file that the game writes next keeps every value through later saves.
void ReadSettings(std::string_view bytes) {
  // Text that does not parse gives the defaults, and costs no file.
  try {
    zorvath::Node::Parse(bytes, "");
  } catch (const std::exception&) {
    return;
  }
  static const zorvath::TemporaryFolder folder;
  const auto file = folder.Path() / "settings.yaml";
  const auto saveWith = [&](std::string_view value) {
    zorvath::Settings settings(file);
    settings.SetString("changed", std::string(value));
    settings.Save();
    try {
      return StoredSettings(file);
    } catch (const std::exception&) {
      std::abort();
    }
  };
  if (!zorvath::WriteFileAtomically(file, bytes)) std::abort();
  auto first = saveWith("1");
  auto second = saveWith("2");
  first.erase("changed");
  second.erase("changed");
  if (first != second) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zorvath::GameData, zorvath::RoomData;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAndWriteBack(bytes, &GameData::FromBytes);
  ReadAndWriteBack(bytes, &RoomData::FromBytes);
  ReadAndWriteBack(bytes, &RoomData::FromJson);
  ReadSettings(bytes);
  return 0;
}
