// A libFuzzer target over everything that reads a saved file. See README.md beside it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/save/game_data.h"

namespace {

// Whatever is accepted must be written in a form that reads back to the same bytes.
template <typename Record>
void ReadAndWriteBack(std::string_view bytes) {
  std::string written;
  try {
    written = Record::FromBytes(bytes).ToBytes();
  } catch (const nrbf::FormatError&) {
    return;
  }
  if (Record::FromBytes(written).ToBytes() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAndWriteBack<zorvath::GameData>(bytes);
  ReadAndWriteBack<zorvath::RoomData>(bytes);
  return 0;
}
