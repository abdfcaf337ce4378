#pragma once

#include "engine/audio/sound_source.h"

namespace zorvath {

// An id is served by the recipe of its name, in any *.sounds.yaml.
enum class UISoundType {
  UI_BUTTON,
  UI_CATEGORY,
  UI_PICK_WEAPON,
  UI_PLACE_WEAPON,
  UI_NO_PLACE,
  UI_TURN_WEAPON,
  UI_SELL_WEAPON,
  UI_NO_MONEY,
  UI_ACHIEVEMENT,
  UI_NEW_RECORD,
  UI_NEW_WEAPON,
  UI_NEW_HAT,
  UI_NEW_SKIN,
  UI_SHOW_MENU,
  UI_HIDE_MENU,
  UI_DOOR_OPEN,
  UI_DOOR_CLOSE,
  UI_WIPE,
  UI_UPGRADE,
  UI_UPGRADE_PAGE,
  UI_FLIGHT_RECORD,
  UI_FLIGHT_NO_RECORD,
  CARTOON_BUBBLE,
  CARTOON_COMPUTER,
  CARTOON_CONVEYOR,
  CARTOON_WHOOP,
  CARTOON_RED_BUTTON,
  CARTOON_MOVE_RAGDOLL,
  CARTOON_MYSTERY,
};

// Plays the sounds of the interface, of building, and of the intro cartoon. Without an instance, a call does nothing.
class UISounds : public Component, public Single<UISounds> {
  using enum UISoundType;

 public:
  static void PlayGuiButton() { Play(UI_BUTTON); }
  static void PlayGuiCategory() { Play(UI_CATEGORY); }
  static void PlayPickWeapon() { Play(UI_PICK_WEAPON); }
  static void PlayPlaceWeapon() { Play(UI_PLACE_WEAPON); }
  static void NoPlaceWeapon() { Play(UI_NO_PLACE); }
  static void SwapRotationWeapon() { Play(UI_TURN_WEAPON); }
  static void NoMoney() { Play(UI_NO_MONEY); }
  static void AchiveComplete() { Play(UI_ACHIEVEMENT); }
  static void NewRecord() { Play(UI_NEW_RECORD); }
  static void OpenNewHat() { Play(UI_NEW_HAT); }
  static void OpenNewSkin() { Play(UI_NEW_SKIN); }
  static void ShowMenu() { Play(UI_SHOW_MENU); }
  static void HideMenu() { Play(UI_HIDE_MENU); }
  static void OpenRagdollDoor() { Play(UI_DOOR_OPEN); }
  static void CloseRagdollDoor() { Play(UI_DOOR_CLOSE); }
  static void CleanScreen() { Play(UI_WIPE); }
  static void UpgradeWeapon() { Play(UI_UPGRADE); }
  static void UpgradeMenuSwitch() { Play(UI_UPGRADE_PAGE); }
  static void OpenDestroyRecords() { Play(UI_FLIGHT_RECORD); }
  static void OpenDestroyRecordsNoRecord() { Play(UI_FLIGHT_NO_RECORD); }
  // These two come in bursts, of which only the first is heard.
  static void PlaySellWeapon();
  static void NewWeaponOpen();

  static void Cartoon_1() { PlayCartoon(CARTOON_BUBBLE); }
  static void Cartoon_2() { PlayCartoon(CARTOON_COMPUTER); }
  static void Cartoon_3() { PlayCartoon(CARTOON_CONVEYOR); }
  static void Cartoon_4() { PlayCartoon(CARTOON_WHOOP); }
  static void Cartoon_5() { PlayCartoon(CARTOON_RED_BUTTON); }
  static void Cartoon_6() { PlayCartoon(CARTOON_MOVE_RAGDOLL); }
  static void Cartoon_7() { PlayCartoon(CARTOON_MYSTERY); }
  // Cuts the cartoon's sounds short.
  static void RemoveCartoonAudioSource();

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  static void Play(UISoundType type, float volume = 1);
  static void PlayCartoon(UISoundType type);
  static void PlayFirstOfBurst(float UISounds::*timer, UISoundType type, float volume);

  Ref<SoundSource> m_audioSourceCartoon;
  // Scaled seconds since each last played.
  float m_lastSell = 0, m_lastWeaponOpen = 0;
};

}  // namespace zorvath
