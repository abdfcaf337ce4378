#pragma once

#include "engine/scene/component.h"

namespace zorvath {

class GridElement;

// Choosing among the placed weapons without pointing: one is selected, and the stick offers a neighbour as the next.
// When the selected weapon has been sold, the oldest takes its place.
class GridSelection : public Component {
 public:
  GridElement* selected() const { return m_selected.get(); }
  GridElement* next() const { return m_next.get(); }

  // Offers the nearest weapon on a line from the selected one.
  void SelectNextWeaponInDirection(Vec2 direction);
  // Accepts the offer.
  void ChangeSelectedWeapon();
  // The selected weapon also becomes the hovered one, which turning and selling act on.
  void ShowSelectedWeapon();
  void HideSelectedWeapon();
  void ResetNextWeapon() { m_next = m_selected; }
  void ResetSelectedWeapon();

 private:
  // False when there is nothing to choose: the room is empty, or a weapon is in hand.
  bool Prepare();

  Ref<GridElement> m_selected, m_next;
  bool m_isWeaponSelected = false;
};

// Makes the grid ignore the pointer for as long as its object exists.
class WeaponSelection : public Component {
 public:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace zorvath
