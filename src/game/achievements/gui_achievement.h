#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/achievements/base_achievement.h"

namespace zorvath {

class Animator;
class Image;
class Text;

// A card of the top bar. It shows one achievement and polls it; when that is earned, it pays, records and celebrates
// it, and slides out to come back with the next.
class GUIAchievement : public Component {
 public:
  // Takes the card's first achievement, unless it has had one.
  void InitIfNot();
  void ShowMobileDescription();
  void HideMobileDescription();

  // These go to the card's achievement, if it has one.
  void Reset();
  void StartGame();
  void OnWeaponAttack(int type, Object* weapon);
  void ForceComplete();

  const std::optional<BaseAchievement>& achievement() const { return m_currAchievement; }

  void Declare(Fields& fields) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Update() override;

 private:
  // Events of the completion animation.
  void IsNextAchievementExist();
  void NextAchievement();

  void InitAchievement();
  void UpdateText();
  void ShowReward();
  void Complete();
  void Record();
  void SlowDownTime();
  void RestoreSpeed();

  Ref<Animator> m_animator;
  Ref<Text> m_idText;
  Ref<Text> m_name;
  Ref<Text> m_description;
  Ref<Text> m_reward;
  Ref<Object> m_coin;
  Ref<Object> m_crystal;
  Ref<Image> m_progress;
  Ref<Object> m_description2Bg;
  Color m_coinsColor;
  Color m_crystalsColor;
  float m_slowSpeed = 1;
  float m_slowSeconds = 0;

  std::optional<BaseAchievement> m_currAchievement;
  std::optional<float> m_speedToRestore;
  bool m_updateAchievement = true;
  bool m_inited = false;
};

}  // namespace zorvath
