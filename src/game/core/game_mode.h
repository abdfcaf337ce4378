#pragma once

namespace zorvath {

// Which mode is played. It outlives the scenes, so that the main menu can choose what the room will be.
class GameMode {
 public:
  static constexpr int M_NONE = 0;  // before the first choice
  static constexpr int M_LAB_STORY = 1;
  static constexpr int M_SANDBOX = 2;
  static constexpr int M_DESERT = 3;
  static constexpr int M_DUNGEON = 4;
  static constexpr int M_HAND = 5;
  static constexpr int M_MASTER = 6;
  static constexpr int M_MAIN_MENU = 100;

  // Also loads the mode's scene: the room, or the main menu.
  static void SetGameMode(int mode);
  static int GetGameMode() { return m_mode; }
  static bool IsDungeonMode() { return m_mode == M_DUNGEON; }
  static bool IsHandMode() { return m_mode == M_HAND; }
  static bool IsDesertMode() { return m_mode == M_DESERT; }
  // The two modes without money and progress.
  static bool GetInSandbox() { return m_mode == M_SANDBOX || m_mode == M_DESERT; }

  // Reads the progress file again, and sets up the mode's wallet, room and panels from it.
  static void LoadGame();

  // The mode's record in the progress, which is neither compared nor saved here. The desert keeps none.
  static void UpdateDamageRecord(int damage);
  static int GetDamageRecord();

  // For the start of the program.
  static void Reset() { m_mode = M_NONE; }

 private:
  static inline int m_mode = M_NONE;
};

}  // namespace zorvath
