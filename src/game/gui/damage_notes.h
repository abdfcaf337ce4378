#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"

namespace zorvath {

class Text;

// The notes that hang from the damage bar as weapons unlock. They stack downwards, and move up as the oldest leaves.
// When a burst of damage unlocks more than a few, the rest wait their turn, and the notes on screen go faster.
class NewWeapons : public Component {
 public:
  void Declare(Fields& fields) override;
  void Update() override;

  // `posX` is in pixels along the bar.
  void AddWeapon(std::string name, SpriteImage icon, float posX);
  // Takes the oldest note away.
  void HideLastWeapon();

 private:
  struct Waiting {
    std::string name;
    SpriteImage icon;
    float posX;
  };

  bool HasRoom() const;
  void ShowWaiting();
  void Show(Waiting note);

  Template m_note;
  std::vector<Ref<Object>> m_newWeapons;  // oldest first
  std::deque<Waiting> m_waiting;
};

// The flag that marks a new record on the damage bar, with what it has paid.
class DamageRecord : public Component {
 public:
  void Declare(Fields& fields) override;

  // `x` is in pixels along the bar. Near the end the flag hangs to the left.
  void SetXPos(float x, int newMoney);

 private:
  Ref<Object> m_plate;
  Ref<Text> m_bonus;
};

}  // namespace zorvath
