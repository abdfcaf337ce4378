#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Ragdoll;

enum class GameState {
  build,         // weapons are placed; the dummy waits in the door
  play,          // weapons attack
  pre_fatality,  // the killing blow has landed
  fatality,      // a finishing scene runs
};

// Runs the room: starts a mode, and drives the cycle of building, play, the wipe and the next dummy.
// There is one from the start of a mode until the player leaves it.
class Game : public Component, public Single<Game> {
 public:
  // Inside the walls' faces, and out to the lines that weapons mount on.
  static inline const Rect CENTER_AREA{{-9.35f, -4.3f}, {9.35f, 3.8f}};
  static inline const Rect GAME_AREA{{-9.6f, -4.55f}, {9.6f, 4.05f}};

  static bool IsInCenterArea(Vec2 point) { return CENTER_AREA.Contains(point); }
  static bool IsInGameArea(Vec2 point) { return GAME_AREA.Contains(point); }
  static bool IsInGameArea(const Rect& box) { return IsInGameArea(box.min) && IsInGameArea(box.max); }

  static GameState state() { return m_state; }
  static void SetState(GameState state) { m_state = state; }
  static bool IsFatalityNow() { return m_state == GameState::fatality; }

  // Seconds since a mine last went off. The mines share it as a rate limit, and reset it.
  static inline float m_timeoutLastMineExplosion = 1;

  // The time scale from the next frame on, and the pitch of sounds.
  void SetSpeed(float speed);
  float GetSpeed() const { return m_timeSpeed; }

  // -- The dummy

  // Null from the wipe until the door has opened again.
  Ragdoll* GetRagdoll() const { return m_ragdollScript.get(); }
  // Where the dummy appears, while there is none.
  Vec2 GetRagdollPos() const;
  // The number that the next dummy will wear.
  int GetRagdollNumber() const { return m_ragdollId; }
  void ZeroG();
  void ReduceZeroG();

  // -- The play cycle, in its order

  // Opens the door, whose animation calls CreateRagdoll.
  void NewRagdoll();
  void CreateRagdoll();
  // The start button. Play begins a frame later, when the scene that it loads calls StartGame.
  void LoadGameScene();
  void StartGame();
  // The dummy has come to rest with nothing left to happen.
  void RoundEnd();
  // The stop button.
  void StopPlay();
  // Starts the wipe, with one of ClearScreen's actions.
  void StopPlayWithMode(int mode);
  // Puts the room back to building while the wipe covers it. The end of the wipe calls NewRagdoll.
  void AfterClearScreen();
  // True from a stop until the wipe has ended.
  bool IsInStop() const { return m_inStop; }

  void DestroyRagdoll();
  void RecreateRagdoll();

  // Celebrates the last achievement of a mode.
  void GameComplete();
  // Asks for the hand mode's lesson on adding weapons, after the next stop.
  void ShowArmoryAddWeaponsTutorial() { m_needShowArmoryAddWeaponsTutorial = true; }
  // Buys a small set of weapons, for trying things out.
  void CreateSomeWeapons();
  // Saves, takes the room down and returns to the main menu.
  void LeaveRoom();

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void PhysicsStep() override;

 private:
  bool CanStartPlay() const;
  // What leaving the room keeps: the room as it was built, the record and the progress.
  void SaveRoomAndProgress();
  void StartAllWeapons();

  static inline GameState m_state = GameState::build;

  Template m_ragdollPref, m_dungeonComplete;
  Ref<Ragdoll> m_ragdollScript;
  float m_timeSpeed = 1;
  int m_ragdollId = 1;
  bool m_inStop = false;
  // Set once the room is left: the main menu's scene is then the last to load.
  bool m_leaving = false;
  bool m_needShowArmoryAddWeaponsTutorial = false;
  bool m_savedForQuit = false;
};

}  // namespace zorvath
