#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// Invites the player to rate the game, once after each of three milestones, until they do.
class AndroidRateUs : public Component {
 public:
  // Opens the prompt over the room if a milestone has armed it and the store has a page for the game.
  static void ShowIfDue();

  void Declare(Fields& fields) override;

 private:
  void RateZorvath();
  void Hide();
  void HideNow() { object().Destroy(); }
};

}  // namespace zorvath
