/*
 * Switches the room's scenery mostly by showing and hiding objects it already refers to; the
 * desert's backdrop is instantiated on demand. The lab or dungeon look is chosen once, at
 * creation, so a change of mode needs a new instance. The black view and the desert swap work on
 * different objects, so either can change without undoing the other.
 */
#include "game/core/game_background.h"

#include "engine/render/sprite.h"
#include "game/core/background_door.h"
#include "game/core/game_mode.h"
#include "game/fatalities/fatality_counter.h"

namespace zorvath {
namespace {

constexpr Vec2 DESERT_BACKDROP_POSITION{0, -0.34f};

}  // namespace

REGISTER_COMPONENT(GameBackground);

void GameBackground::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_normal, m_black, m_spotlight, m_room, m_door, m_labDress, m_dungeonDress);
  DECLARE_FIELDS(fields, m_labCounter, m_dungeonCounter, m_masterCounter);
}

void GameBackground::OnCreate() {
  ShowNormal();
  for (const Ref<Object>& piece : m_labDress) piece->SetActive(!GameMode::IsDungeonMode());
  for (const Ref<Object>& piece : m_dungeonDress) piece->SetActive(GameMode::IsDungeonMode());
  m_labCounter->object().SetActive(!GameMode::IsDungeonMode());
  // The lab story shows the lab's board alone and the dungeon its own alone; the other modes, such
  // as the hand mode, show both.
  m_dungeonCounter->object().SetActive(GameMode::GetGameMode() != GameMode::M_LAB_STORY);
}

void GameBackground::UpdateFatalityCounters() {
  for (const Ref<FatalityCounter>& board : {m_labCounter, m_dungeonCounter, m_masterCounter}) board->UpdateStats();
}

void GameBackground::OpenDoors() { m_door->Open(); }

void GameBackground::CloseDoors() { m_door->Close(); }

void GameBackground::ShowBlack(bool black) {
  m_black->SetActive(black);
  m_normal->SetActive(!black);
}

void GameBackground::SetBlackTint(Color tint) {
  m_black->Get<Sprite>().SetColor(tint);
  // The spotlight fades as the tint's brightest channel rises: black gives alpha 1, and a tint of
  // (0.2, 0.5, 0.1) gives 0.5.
  m_spotlight->SetAlpha(1 - std::max({tint.r, tint.g, tint.b}));
}

Object& GameBackground::ShowDestroyerModeBack(const Template& backdrop) {
  // Removes an earlier backdrop, so that a second call replaces it. This also shows the room
  // again, so the room must be hidden after it.
  HideDestroyerModeBack();
  m_room->SetActive(false);
  m_destroyerBack = backdrop.Instantiate(m_normal.get());
  m_destroyerBack->SetName("destroyerBack");
  m_destroyerBack->SetLocalPosition(DESERT_BACKDROP_POSITION);
  return *m_destroyerBack;
}

void GameBackground::HideDestroyerModeBack() {
  m_room->SetActive(true);
  if (m_destroyerBack) std::exchange(m_destroyerBack, nullptr)->Destroy();
}

}  // namespace zorvath
