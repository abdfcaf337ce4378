#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class BaseGUI;
class BuildingGUI;
class Combo;
class DamageGUI;
class Group;
class HealthGUI;
class IngameGUI;
class SpeedGameGUI;
class TotalAchievementsProgress;
enum class MenuType;

// The hub on a mode's canvas. It switches between the building panels and the play panels, opens and closes the screens
// that cover the room, and leads the rest of the game to each panel.
class GUIManager : public Component, public Single<GUIManager> {
 public:
  enum Panels : int { BUILDING_GUI = 1, INGAME_GUI = 2 };

  // Whether the tablet layouts are in use. They put the room that a squarer screen has above the bars to work.
  static bool IsTablet();

  void Declare(Fields& fields) override;
  // Once, when the game starts and the mode is known.
  void Init();

  BaseGUI& GetBaseGUI() const { return *m_baseGUI; }
  BuildingGUI& GetBuildingGUI() const { return *m_buildingGUI; }
  HealthGUI& GetHealthGUI() const { return *m_healthGUI; }
  IngameGUI& GetIngameGUI() const { return *m_ingameGUI; }
  SpeedGameGUI& speedGameGUI() const { return *m_speedGameGUI; }
  TotalAchievementsProgress& GetAchievementProgress() const { return *m_achievementsProgress; }

  // -- The play cycle

  void ShowGUI(Panels panels);
  void StartGame();
  void ResetAchievements();
  void InitDamageStats();
  void UpdateDamageStats();
  void AddDamageStreak(float damage);

  void ShowSpeedGameGUI();
  void HideSpeedGameGUI(bool allMenu);
  void DisableGIFButtonGUI();
  void EnableGIFButtonGUI();

  // -- Screens over the room. The grid ignores taps while one is open.

  void ShowDamageGUI();
  void HideDamageGUI(bool playSound);
  bool DamagesGUIShown() const;
  void ShowUpgradesGUI();
  void HideUpgradesGUI();
  bool UpgradesGUIShown() const { return m_upgradesGUI->IsSwitchedOn(); }
  void CreateAndroidRateAppMenu() { m_androidRate.Instantiate(&object()); }
  // The bars and panels fade out while the pause menu's doors stand over the room, which shrinks between them.
  void FadeHud(bool shown) { m_hudShown = shown; }
  void Update() override;
  // The decorations of the start and stop buttons, which would show through a screen.
  void SetButtonEffects(bool visible);

  // -- Announcements

  void ShowSandboxOpen();
  void ShowDesertOpen();

 private:
  void CloseDamageGUI() { HideDamageGUI(/*playSound=*/true); }
  void Escape();
  void CoverRoom(MenuType screen);

  Ref<BaseGUI> m_phoneBar, m_tabletBar, m_baseGUI;
  Ref<BuildingGUI> m_buildingGUI;
  Ref<HealthGUI> m_healthGUI;
  Ref<IngameGUI> m_ingameGUI;
  Ref<SpeedGameGUI> m_speedGameGUI;
  Ref<DamageGUI> m_damageGUI;
  Ref<TotalAchievementsProgress> m_achievementsProgress;
  Ref<Combo> m_combo;
  Ref<Object> m_upgradesGUI;
  Template m_androidRate;
  Ref<Animator> m_sandboxOpen, m_desertOpen;
  std::vector<Ref<Group>> m_hud;
  bool m_hudShown = true;
};

}  // namespace zorvath
