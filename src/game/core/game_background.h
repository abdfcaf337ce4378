#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class BackgroundDoor;
class FatalityCounter;
class Sprite;

// Dresses the room for the mode, as the lab or the dungeon, and swaps it for black during a finishing scene.
class GameBackground : public Component, public Single<GameBackground> {
 public:
  BackgroundDoor& door() const { return *m_door; }
  void OpenDoors();
  void CloseDoors();

  void ShowNormal() { ShowBlack(false); }
  void ShowBlack() { ShowBlack(true); }
  // The finishing scenes' backdrop has a picture of its own, which only a tint other than black lets show.
  void SetBlackTint(Color tint);

  // Puts the desert's own backdrop in place of the room's, and takes it away.
  Object& ShowDestroyerModeBack(const Template& backdrop);
  void HideDestroyerModeBack();

  void UpdateFatalityCounters();

  void Declare(Fields& fields) override;
  void OnCreate() override;

 private:
  void ShowBlack(bool black);

  Ref<Object> m_normal, m_black, m_room;
  Ref<Sprite> m_spotlight;
  Ref<BackgroundDoor> m_door;
  // What is shown only in that setting.
  std::vector<Ref<Object>> m_labDress, m_dungeonDress;
  Ref<FatalityCounter> m_labCounter, m_dungeonCounter, m_masterCounter;
  Ref<Object> m_destroyerBack;
};

}  // namespace zorvath
