#pragma once

#include <functional>
#include <map>

#include "engine/scene/component.h"

namespace zorvath {

// The icons of the lab's or the dungeon's weapons, which mark what a saved room needs and what of that is lacking.
class WeaponsChecker : public Component {
 public:
  enum class Need { none, met, lacking };

  void Declare(Fields& fields) override;
  void Init(bool labWeapons);

  // Asks about each weapon that has an icon. True when nothing is lacking.
  bool UpdateIcons(const std::function<Need(int weaponId)>& needOf);

 private:
  Template m_icon;
  Color m_baseColor, m_disableColor;
  std::map<int, Ref<Object>> m_icons;
};

}  // namespace zorvath
