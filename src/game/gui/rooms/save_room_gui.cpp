/*
 * Takes a typed name through three steps: check it, save the room, then save its picture. A
 * failure in the first two ends the attempt with a complaint and leaves the name in the field to
 * be corrected, while a missing picture only raises a notice. Success empties the field and closes
 * the pause menu.
 */
#include "game/gui/rooms/save_room_gui.h"

#include "engine/ui/text_field.h"
#include "game/core/game_save.h"
#include "game/gui/localized_text.h"
#include "game/gui/pause/pause_menu.h"
#include "game/gui/save_notice.h"
#include "game/ragdoll/camera/screenshot_camera.h"

namespace zorvath {

REGISTER_COMPONENT(SaveRoomGUI);

void SaveRoomGUI::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_input, m_complaint);
  DECLARE_ACTIONS(fields, &SaveRoomGUI::SaveRoom, &SaveRoomGUI::HideComplaint);
}

void SaveRoomGUI::OnActivate() {
  // A complaint from the last visit would otherwise still be showing.
  HideComplaint();
  m_input->Select();
}

void SaveRoomGUI::SaveRoom() {
  const std::string name = m_input->GetText();
  if (!GameSave::IsValidRoomName(name)) return Complain(name.empty() ? "room_name_missing" : "room_name_refused");
  if (!GameSave::SaveRoom(name)) return Complain("room_not_saved");
  // The room is there; without its picture the load screen shows it plain.
  if (!ScreenshotCamera::instance().SaveScreenshot(name)) SaveNotice::Tell("room_picture_not_saved");

  m_input->SetText("");
  PauseMenu::instance().Hide();
}

void SaveRoomGUI::Complain(const char* key) {
  m_complaint->object().SetActive(true);
  m_complaint->SetKey(key);
  m_input->Select();
}

void SaveRoomGUI::HideComplaint() { m_complaint->object().SetActive(false); }

}  // namespace zorvath
