/*
 * Fills a list with one button for each saved room and drives the details panel beside it.
 * Activation rebuilds the list and drops the choice; a click leads to SelectRoom, which stores the
 * path, reads the room's cost and enables the load button only when the weapon and money checks
 * both pass. Loading and deleting act on the stored path, so an empty m_selectedRoomPath means
 * that nothing is chosen. In modes that lock weapons, OnCreate has to give the checkers their
 * icons before a room is chosen.
 */
#include "game/gui/rooms/load_room_gui.h"

#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/user_interface.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/player_money.h"
#include "game/core/sound/ui_sounds.h"
#include "game/core/weapon_levels.h"
#include "game/grid/building_gui.h"
#include "game/grid/placement_grid.h"
#include "game/gui/localized_text.h"
#include "game/gui/rooms/weapons_checker.h"

namespace zorvath {
namespace {

// In the other modes every weapon is open and fully upgraded.
bool ModeLocksWeapons() { return GameMode::GetGameMode() == GameMode::M_LAB_STORY || GameMode::IsDungeonMode(); }

// The file's name without folder or extension. It is both the name shown and the key by which the
// room's picture is found.
std::string NameOf(const std::filesystem::path& room) { return room.stem().string(); }

}  // namespace

REGISTER_COMPONENT(LoadRoomGUI);

void LoadRoomGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_entry, m_list, m_roomInfo, m_picture, m_needs, m_selectedRoomName, m_selectedRoomCostDollars,
                 m_loadRoomCost);
  DECLARE_FIELDS(fields, m_roomPreview, m_loadRoom, m_weaponsCheck, m_upgradesCheck, m_hint, m_note);
  DECLARE_ACTIONS(fields, &LoadRoomGUI::LoadSelectedRoom, &LoadRoomGUI::DeleteSelectedRoom);
}

void LoadRoomGUI::OnCreate() {
  // SelectRoom keeps the needs hidden in these modes, so the picture moves to its local origin and
  // the checkers get no icons.
  if (!ModeLocksWeapons()) return m_picture->SetLocalPosition({0, 0});
  for (const auto& checker : {m_weaponsCheck, m_upgradesCheck}) checker->Init(!GameMode::IsDungeonMode());
}

void LoadRoomGUI::ShowLocalRooms() {
  // The exchange leaves m_elements empty from the start, so the new buttons are numbered from
  // room0 again.
  for (const Entry& entry : std::exchange(m_elements, {})) {
    entry.button->object().SetActive(false);
    entry.button->object().Destroy();
  }
  Control* above = nullptr;
  for (const std::filesystem::path& file : GameSave::GetRoomsList()) {
    Control& button = m_entry.Instantiate(&m_list->Contents()).Get<Control>();
    button.object().SetName(Format("room{}", m_elements.size()));
    button.Child("text").Get<Text>().SetText(NameOf(file));
    // The path is captured by copy, because the click comes long after the loop's reference has
    // ended.
    button.clicked.Subscribe(*this, [this, file] { SelectRoom(file); });
    button.SetNeighbour(Side::right, m_loadRoom.get());
    // Rows are linked both ways for moving without a pointer: the second's up is the first, and
    // the first's down is the second. The first row gets null above it.
    button.SetNeighbour(Side::up, above);
    if (above) above->SetNeighbour(Side::down, &button);
    above = &button;
    m_elements.push_back({file, button});
  }
  // Comes after the loop, since the hint it picks depends on whether m_elements is empty.
  HideRoomInfo();
}

Control* LoadRoomGUI::GetFirstRoomInList() const {
  return m_elements.empty() ? nullptr : m_elements.front().button.get();
}

Control* LoadRoomGUI::GetSelectedRoomInList() const {
  const auto chosen = std::ranges::find(m_elements, m_selectedRoomPath, &Entry::file);
  return chosen == m_elements.end() ? nullptr : chosen->button.get();
}

void LoadRoomGUI::HideRoomInfo() {
  // Cleared before the marking, so that no row matches and every mark goes off.
  m_selectedRoomPath.clear();
  MarkSelectedEntry();
  m_roomInfo->SetActive(false);
  m_hint->object().SetActive(true);
  m_hint->SetKey(m_elements.empty() ? "rooms_none" : "rooms_choose");
}

void LoadRoomGUI::SelectRoom(const std::filesystem::path& file) {
  // Stored first: the marking, the preview and CheckWeapons all read the member instead of taking
  // the path.
  m_selectedRoomPath = file;
  MarkSelectedEntry();
  m_hint->object().SetActive(false);
  m_roomInfo->SetActive(true);
  m_selectedRoomName->SetText(NameOf(file));
  ShowPreview();
  UISounds::PlayGuiButton();

  const int cost = GameSave::GetRoomCost(file);
  // A negative cost stands for a room that could not be read. It shows as "?" with the damage
  // note, and can't be loaded.
  const bool readable = cost >= 0;
  m_selectedRoomCostDollars->SetText(readable ? Format("${}", cost) : "?");
  // The sandbox and the desert take nothing for a room.
  m_selectedRoomCostDollars->object().SetActive(!GameMode::GetInSandbox());
  m_needs->SetActive(readable && ModeLocksWeapons());
  // Hides the note of the room chosen before; the checks below may raise a new one.
  m_note->object().SetActive(false);
  if (!readable) ShowNote("room_damaged");

  // An unreadable room skips the weapon check, which keeps the damage note in place. CheckMoney
  // has its own line so that the missing sum is updated even when weapons are lacking.
  const bool hasWeapons = readable && CheckWeapons();
  const bool hasMoney = CheckMoney(cost);
  m_loadRoom->SetInteractable(hasWeapons && hasMoney);
}

void LoadRoomGUI::MarkSelectedEntry() {
  for (const auto& [file, button] : m_elements) {
    button->Child("selected").SetActive(file == m_selectedRoomPath);
    // Moving left from the load button returns to the chosen row, the counterpart of the right
    // neighbour set in ShowLocalRooms.
    if (file == m_selectedRoomPath) m_loadRoom->SetNeighbour(Side::left, button.get());
  }
}

void LoadRoomGUI::ShowPreview() {
  std::optional<Picture> picture = ReadPng(GameSave::GetRoomPictureFileName(NameOf(m_selectedRoomPath)));
  // Switched off when there is no picture, or the preview of the room chosen before would stay on
  // view.
  m_roomPreview->SetEnabled(picture.has_value());
  if (picture) m_roomPreview->SetImage({Texture::FromPicture(*std::move(picture)), SpriteImage::WHOLE});
}

void LoadRoomGUI::ShowNote(const char* key) {
  m_note->object().SetActive(true);
  m_note->SetKey(key);
}

bool LoadRoomGUI::CheckWeapons() {
  if (!ModeLocksWeapons()) return true;
  using enum WeaponsChecker::Need;
  const std::array used = GameSave::GetUsedWeapons(m_selectedRoomPath);
  std::vector<int> upgrades = GameSave::GetUsedUpgrades(m_selectedRoomPath);
  // Pads a shorter list with zeros, so that every weapon id can index it; 0 means that no upgrade
  // is needed.
  upgrades.resize(TOTAL_WEAPONS);

  // Both checkers are updated before any return below, so their icons are right even for a room
  // that is refused.
  const bool hasWeapons = m_weaponsCheck->UpdateIcons([&](int id) {
    if (!used[id]) return none;
    return BuildingGUI::instance().IsWeaponOpened(id) ? met : lacking;
  });
  const bool hasUpgrades = m_upgradesCheck->UpdateIcons([&](int id) {
    if (!used[id] || upgrades[id] <= 0) return none;
    // A weapon saved at level 2 is lacking while the player's is at 1, and met at 2 or 3.
    return WeaponLevels::GetWeaponLevels()[id] >= upgrades[id] ? met : lacking;
  });

  const bool inDungeon = GameMode::IsDungeonMode();
  // The checkers hold icons only for the mode's own kind of weapon, so their results miss the
  // other kind. This loop finds those and refuses the room, even if all else is met.
  for (int id = 0; id < TOTAL_WEAPONS; ++id) {
    if (!used[id] || IsWeapoinIdLab(id) != inDungeon) continue;
    ShowNote(inDungeon ? "room_has_lab_weapons" : "room_has_dungeon_weapons");
    return false;
  }
  return hasWeapons && hasUpgrades;
}

// Loading sells what stands in the room first, so that counts as money.
bool LoadRoomGUI::CheckMoney(int cost) {
  // With a cost of 500, 300 dollars in hand and 150 standing in the room, 50 is missing: the text
  // reads "- $50" and the room is refused.
  const int missing = cost - PlayerMoney::GetDollars() - PlacementGrid::instance().GetCurrentRoomSetupCost();
  const bool enough = GameMode::GetInSandbox() || missing <= 0;
  m_loadRoomCost->object().SetActive(!enough);
  m_loadRoomCost->SetText(Format("- ${}", missing));
  return enough;
}

void LoadRoomGUI::LoadSelectedRoom() {
  if (m_selectedRoomPath.empty()) return;
  // A failed load keeps the choice and the panel, with the note on it.
  if (!GameSave::LoadRoom(m_selectedRoomPath)) return ShowNote("room_damaged");
  UISounds::PlayGuiButton();
  HideRoomInfo();
  // Set after HideRoomInfo, which puts its own text in the hint.
  m_hint->SetKey("room_loaded");
  UserInterface::instance().Select(GetFirstRoomInList());
}

void LoadRoomGUI::DeleteSelectedRoom() {
  if (m_selectedRoomPath.empty()) return;
  GameSave::DeleteRoom(m_selectedRoomPath, GameSave::GetRoomPictureFileName(NameOf(m_selectedRoomPath)));
  UISounds::PlayGuiButton();
  // Rebuilds the list and clears the choice, so the selection below goes to a row that still has a
  // file.
  ShowLocalRooms();
  UserInterface::instance().Select(GetFirstRoomInList());
}

}  // namespace zorvath
