#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class Animator;
class GUIAchievement;
class Text;

// The top bar: the wallet, the upgrades button and the achievement cards, or the name of a mode that has none.
class BaseGUI : public Component {
 public:
  void Declare(Fields& fields) override;
  void Update() override;

  // Cards that are hidden again keep their achievements.
  void SetVisibleAchievements(int num);
  void ResetAchievements();
  void StartGame();
  void OnWeaponAttack(int type, Object* weapon);
  void CompleteCurrentAchievements();
  // The cards stand in the order of their achievements in the mode's list, from the left.
  void KeepCardsInOrder();

  // The button stays away in the modes without upgrades. It blinks while there is a crystal to spend.
  void ShowUpgradesButton(bool shown);

  void ShowSendboxLabel();
  void ShowDesertLabel();
  void ShowMasterLabel();

  // Dims the room, so that what the cards ask for can be read.
  void ShowMobileDescriptions();
  void HideMobileDescriptions();

 private:
  // One currency of the wallet.
  struct Readout {
    void Declare(Fields& fields);
    void Show(const char* sign, int amount);

    Ref<Text> text;
    Ref<Animator> animator;
    std::optional<int> shown;
  };

  // Over the middle of the bar, or over `over`.
  void ShowLabel(const char* key, const Object* over);
  void SetDescriptionsShown(bool shown);

  std::vector<Ref<GUIAchievement>> m_cards;
  // Where the cards were laid out, from the left.
  std::vector<Vec2> m_cardPlaces;
  Readout m_dollars, m_crystals;
  Ref<Animator> m_upgradesBAnim;
  Ref<Object> m_modeLabel, m_allScreenBlack;
  std::optional<float> m_labelCentre;
};

}  // namespace zorvath
