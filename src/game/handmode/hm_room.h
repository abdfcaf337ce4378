#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/handmode/hm_weapon_type.h"

namespace zorvath {

class WaterPool;

// What the hand mode adds to the room: the target boxes, and water as deep as the player likes.
class HM_Room : public Component, public Single<HM_Room> {
 public:
  // The box comes while the player builds, unless it has ever been broken.
  void RequestBox(HM_WeaponType box);
  // From 0, dry, to 1, full.
  void SetWaterLevel(float level);
  float waterLevel() const { return m_waterLevel; }
  // Switched off while the room is dry.
  WaterPool& pool();
  bool IsObjInHMWater(const Object& thing) const;

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  static constexpr std::size_t BOXES = 4;

  void TryCreateBoxes();

  std::array<Template, BOXES> m_boxPrefs;
  Template m_boxAppearFX;
  std::array<bool, BOXES> m_requested{};
  // Since the last stop.
  int m_boxCounter = 0;
  Ref<WaterPool> m_water;
  float m_waterLevel = 0;
};

}  // namespace zorvath
