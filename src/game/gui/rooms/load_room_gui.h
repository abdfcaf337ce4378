#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Control;
class Image;
class LocalizedText;
class ScrollView;
class Text;
class WeaponsChecker;

// Lists the saved rooms that the mode can load, and shows what the chosen one looks like, costs and needs.
// A room's file is only read when it is chosen, so a long list opens at once.
class LoadRoomGUI : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void OnActivate() override { ShowLocalRooms(); }

  void ShowLocalRooms();
  void SelectRoom(const std::filesystem::path& file);
  void HideRoomInfo();
  bool isInfoShowing() const { return m_roomInfo->IsSwitchedOn(); }
  // Null when the list is empty.
  Control* GetFirstRoomInList() const;
  // The entry of the room whose details are shown, if any.
  Control* GetSelectedRoomInList() const;

  void LoadSelectedRoom();
  void DeleteSelectedRoom();

 private:
  struct Entry {
    std::filesystem::path file;
    Ref<Control> button;
  };

  void MarkSelectedEntry();
  void ShowPreview();
  void ShowNote(const char* key);
  // Each shows its findings, and is true when they let the room be loaded.
  bool CheckWeapons();
  bool CheckMoney(int cost);

  Template m_entry;
  Ref<ScrollView> m_list;
  Ref<Object> m_roomInfo, m_picture, m_needs;
  Ref<Text> m_selectedRoomName, m_selectedRoomCostDollars, m_loadRoomCost;
  Ref<Image> m_roomPreview;
  Ref<Control> m_loadRoom;
  Ref<WeaponsChecker> m_weaponsCheck, m_upgradesCheck;
  Ref<LocalizedText> m_hint, m_note;

  std::vector<Entry> m_elements;
  std::filesystem::path m_selectedRoomPath;
};

}  // namespace zorvath
