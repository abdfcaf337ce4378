// GameSave: the rooms in the data folder.

#include <algorithm>

#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/platform_services.h"
#include "game/core/save/data_folder.h"
#include "game/core/save/room_data.h"
#include "game/core/save/room_rebuild.h"
#include "game/core/weapon_levels.h"
#include "game/grid/placement_grid.h"

namespace zorvath {
namespace {

namespace fs = std::filesystem;

// A name must leave room for the longest extension, and for the suffix of a temporary file, in 255 bytes.
constexpr std::size_t MAX_NAME_BYTES = 220;

// A kind of room: its two extensions, and the flag that marks it inside the file.
struct RoomKind {
  std::string_view named;
  std::string_view shared;
  // Null for the lab, whose rooms are known by having no flag set, so test it before using it.
  bool RoomData::*flag;
};

// The leading dot keeps the kinds apart in ListRooms: "a.sroom" ends in "sroom", not in ".room",
// so it is not taken for a lab room.
constexpr RoomKind LAB{".room", ".subroom", nullptr};
constexpr RoomKind SANDBOX{".sroom", ".ssubroom", &RoomData::m_isLabSandMode};
constexpr RoomKind DESERT{".droom", ".dsubroom", &RoomData::m_isSandMode};
constexpr RoomKind DUNGEON{".uroom", ".usubroom", &RoomData::m_isDungeonMode};
constexpr RoomKind HAND{".hroom", ".hsubroom", &RoomData::m_isHandRoom};
constexpr const RoomKind* ALL_KINDS[] = {&LAB, &SANDBOX, &DESERT, &DUNGEON, &HAND};

// The first kind must be set, because CurrentKind dereferences it. Unused places at the end of the
// array are null, and loops over it have to skip them.
struct ModeRooms {
  int mode;
  std::string_view autosave;
  // The kinds that the mode can load; it saves the first.
  std::array<const RoomKind*, 3> kinds;
};

constexpr ModeRooms MODE_ROOMS[] = {
    {GameMode::M_LAB_STORY, "lab_save.svroom", {&LAB, &SANDBOX}},
    {GameMode::M_SANDBOX, "sandbox_save.ssvroom", {&SANDBOX, &LAB, &DUNGEON}},
    {GameMode::M_DESERT, "desert_save.dsvroom", {&DESERT}},
    {GameMode::M_DUNGEON, "dungeon_save.usvroom", {&DUNGEON, &SANDBOX}},
    {GameMode::M_HAND, "hnd_save.hsvroom", {&HAND}},
    {GameMode::M_MASTER, "master_save.msvroom", {&SANDBOX, &LAB, &DUNGEON}},
};

const ModeRooms* RoomsOf(int mode) {
  const auto found = std::ranges::find(MODE_ROOMS, mode, &ModeRooms::mode);
  return found != std::end(MODE_ROOMS) ? found : nullptr;
}

const RoomKind& CurrentKind() {
  const ModeRooms* rooms = RoomsOf(GameMode::GetGameMode());
  // A mode without an entry counts as the lab. The master mode has its own autosave but saves
  // named rooms as sandbox ones.
  return rooms ? *rooms->kinds.front() : LAB;
}

const RoomKind& KindOf(const RoomData& room) {
  // The first flag found wins, so a room marked as both desert and sandbox is a desert room.
  for (const RoomKind* kind : {&DESERT, &DUNGEON, &SANDBOX, &HAND}) {
    if (room.*kind->flag) return *kind;
  }
  return LAB;
}

fs::path FileNamed(std::string_view name, std::string_view extension) {
  // A bad name gives an empty path, which WriteRoom reports as a failure and Delete ignores.
  return GameSave::IsValidRoomName(name) ? DataFolder() / Format("{}{}", name, extension) : fs::path();
}

bool WriteRoom(const fs::path& file, const RoomData& room) {
  return !file.empty() && WriteFileAtomically(file, room.ToBytes());
}

void Delete(const fs::path& file) {
  std::error_code error;
  // Removing a file that is not there sets no error, so only real failures are logged.
  if (!file.empty()) fs::remove(file, error);
  if (error) Log::Warning("Cannot delete {}: {}", file.string(), error.message());
}

RoomData CurrentRoom(std::string_view name) {
  RoomData room;
  room.m_roomName = name;
  if (CurrentKind().flag) room.*CurrentKind().flag = true;
  room.m_objects = StorePlacedWeapons();
  room.m_weaponsLevels.assign(WeaponLevels::GetWeaponLevels().begin(), WeaponLevels::GetWeaponLevels().end());
  return room;
}

// Kind by kind, and by name within a kind.
std::vector<fs::path> ListRooms(std::string_view RoomKind::*extension) {
  const ModeRooms* rooms = RoomsOf(GameMode::GetGameMode());
  if (!rooms) return {};

  // A folder that cannot be read to its end lists what was read.
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(DataFolder(), error), end; !error && entry != end; entry.increment(error)) {
    // Has its own error code, so an entry that cannot be examined is skipped without ending the
    // walk.
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) files.push_back(entry->path());
  }
  // One sort is enough, since each pass below keeps this order. In the sandbox that lists the
  // .sroom files by name, then .room, then .uroom.
  std::ranges::sort(files);

  std::vector<fs::path> offered;
  for (const RoomKind* kind : rooms->kinds) {
    for (const fs::path& file : files) {
      if (kind && file.string().ends_with(kind->*extension)) offered.push_back(file);
    }
  }
  return offered;
}

}  // namespace

GameSave::Path GameSave::GetAutosaveFileName(int mode) {
  const ModeRooms* rooms = RoomsOf(mode);
  return rooms ? DataFolder() / rooms->autosave : Path();
}

bool GameSave::AutosaveRoom() {
  const Path file = GetAutosaveFileName(GameMode::GetGameMode());
  // The grid is checked because CurrentRoom reads the weapons from it. Having no room to save
  // counts as success.
  const bool hasRoom = !file.empty() && PlacementGrid::TryInstance();
  return !hasRoom || Counted(WriteRoom(file, CurrentRoom({})));
}

void GameSave::SaveStoryObjects() {
  if (GameMode::GetGameMode() == GameMode::M_LAB_STORY || GameMode::IsDungeonMode()) AutosaveRoom();
}

bool GameSave::IsValidRoomName(std::string_view name) {
  // Bytes are compared unsigned, so those of non-ASCII letters, 0x80 and above, pass; as signed
  // chars they would be negative and fall below the space. The length limit likewise counts bytes,
  // not letters.
  const auto isForbidden = [](unsigned char byte) { return byte == '/' || byte == '\\' || byte < ' ' || byte == 0x7f; };
  return !name.empty() && name.size() <= MAX_NAME_BYTES && std::ranges::none_of(name, isForbidden);
}

// The extension follows the current mode, so one name can stand for a different file in each kind
// of room.
GameSave::Path GameSave::GetRoomFileName(std::string_view name) { return FileNamed(name, CurrentKind().named); }

GameSave::Path GameSave::GetRoomPictureFileName(std::string_view name) { return FileNamed(name, ".png"); }

bool GameSave::SaveRoom(std::string_view roomName) {
  // Unlike an autosave, a failure here is only returned and does not add to m_failedSaves.
  return WriteRoom(GetRoomFileName(roomName), CurrentRoom(roomName));
}

bool GameSave::LoadRoom(const Path& roomFile) {
  const std::optional<RoomData> room = ReadRecord<RoomData>(roomFile);
  // Rebuilding clears the grid first, so it is done only once the file has been read; a failed
  // read leaves the standing room alone.
  if (room) RebuildRoom(room->m_objects, roomFile.string());
  return room.has_value();
}

void GameSave::DeleteRoom(const Path& roomFile, const Path& pictureFile) {
  // The room goes first, or it would be found as its own namesake below. For "cellar.sroom" the
  // check then tries cellar.room, cellar.sroom, cellar.droom, cellar.uroom and cellar.hroom, and
  // the picture goes only if none exists.
  Delete(roomFile);
  // Rooms of one name share their picture, whatever their modes.
  const auto hasNamesake = [&](const RoomKind* kind) {
    return FileExists(Path(roomFile).replace_extension(kind->named));
  };
  if (std::ranges::none_of(ALL_KINDS, hasNamesake)) Delete(pictureFile);
}

std::vector<GameSave::Path> GameSave::GetRoomsList() { return ListRooms(&RoomKind::named); }

std::vector<GameSave::Path> GameSave::GetWorkshopRoomsList() { return ListRooms(&RoomKind::shared); }

int GameSave::GetRoomCost(const Path& roomFile) {
  const std::optional<RoomData> room = ReadRecord<RoomData>(roomFile);
  // A missing file costs 0, while one that exists but cannot be read gives -1, so callers must
  // test for that before using the sum.
  if (!room) return FileExists(roomFile) ? -1 : 0;
  int cost = 0;
  for (const ObjectType& weapon : room->m_objects) {
    if (weapon.IsSound()) cost += PlacementGrid::GetCost(weapon.type);
  }
  return cost;
}

std::array<bool, TOTAL_WEAPONS> GameSave::GetUsedWeapons(const Path& roomFile) {
  const RoomData room = ReadRecord<RoomData>(roomFile).value_or(RoomData{});
  std::array<bool, TOTAL_WEAPONS> used{};
  for (const ObjectType& weapon : room.m_objects) {
    // IsSound also checks the range of the type, which makes it a valid index here.
    if (weapon.IsSound()) used[weapon.type] = true;
  }
  return used;
}

std::vector<int> GameSave::GetUsedUpgrades(const Path& roomFile) {
  // The list is as long as the file made it, perhaps empty, so check its size before indexing by
  // weapon.
  return ReadRecord<RoomData>(roomFile).value_or(RoomData{}).m_weaponsLevels;
}

void GameSave::ShareRoom(std::string_view name, const Path& roomFile, std::string_view description) {
  if (const std::optional<RoomData> room = ReadRecord<RoomData>(roomFile)) {
    SteamWorkshop::SaveToWorkshop(name, room->ToJson(), name, description, {});
  }
}

bool GameSave::SaveSubscribedRoom(std::string_view roomJson) {
  // Far larger than any room that the game shares.
  if (roomJson.size() > MAX_SAVED_FILE_BYTES) {
    Log::Warning("Skipped a shared room of {} bytes, far more than a room holds", roomJson.size());
    return false;
  }
  RoomData room;
  try {
    room = RoomData::FromJson(roomJson);
  } catch (const std::exception& failure) {
    Log::Warning("Cannot read a shared room: {}", failure.what());
    return false;
  }
  // The name and the kind come from the room itself, not from the current mode, so a desert room
  // received in the lab is still stored as .dsubroom. A name that is not valid ends in false.
  return WriteRoom(FileNamed(room.m_roomName.empty() ? "no_name" : room.m_roomName, KindOf(room).shared), room);
}

}  // namespace zorvath
