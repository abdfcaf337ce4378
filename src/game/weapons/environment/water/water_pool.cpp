/*
 * Keeps a school of fish in step with the pool's level and mode, and turns their bites into
 * damage, blood, sound and achievement progress. OnCreate and InitLevel stock the school, and
 * PlayMode and ResetForBuildingMode first replace fish that have vanished. The pool's ammunition
 * is not its own: it is summed from the fish when play begins.
 */
#include "game/weapons/environment/water/water_pool.h"

#include "game/achievements/lab_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/environment/water/fish.h"
#include "game/weapons/environment/water/water.h"

namespace zorvath {

REGISTER_COMPONENT(WaterPool);

WaterPool& WaterPool::CreateForHandMode() {
  Object& pool = Template("weapons/environment/water/hand_pool").Instantiate();
  pool.SurviveSceneLoads();
  return pool.Get<WaterPool>();
}

void WaterPool::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_fish, m_fishCount, m_startArea, m_swimArea, m_water);
}

void WaterPool::OnCreate() { StockFish(m_fishCount.front()); }

void WaterPool::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  if (level > 1) StockFish(m_fishCount.back());
}

// Only ever adds fish. With the default counts a pool is created with 5, and a level above 1 adds
// 5 more to make 10.
void WaterPool::StockFish(int count) {
  while (std::ssize(m_arrFish) < count) {
    Fish& fish = m_fish.Instantiate(&object()).Get<Fish>();
    fish.Join(*this, static_cast<int>(m_arrFish.size()));
    fish.BuildingMode(m_startArea);
    m_arrFish.emplace_back(fish);
  }
}

// In the hand mode the pool is deeper than the room.
Rect WaterPool::SwimArea() const {
  constexpr float LOWEST = -4;
  Rect area = object().Matrix().Bounds(m_swimArea);
  // Only the bottom is raised: bounds from -9 to 2 become -4 to 2.
  area.min.y = std::max(area.min.y, LOWEST);
  return area;
}

int WaterPool::FishAmmo(int (Fish::*count)() const) const {
  int total = 0;
  for (const Ref<Fish>& fish : m_arrFish) total += fish ? (*fish.*count)() : 0;
  return total;
}

// A fish goes with the limb that it hangs on if something destroys that, and may go while the room is built too.
void WaterPool::Restock() {
  // The count is taken before the empty references go, so a school of 10 that lost 2 is filled up
  // to 10 again. The loops that follow a Restock rely on this, as they don't check for null.
  const auto count = std::ssize(m_arrFish);
  std::erase(m_arrFish, nullptr);
  StockFish(static_cast<int>(count));
}

void WaterPool::PlayMode() {
  BaseWeapon::PlayMode();
  Restock();
  for (const Ref<Fish>& fish : m_arrFish) fish->PlayMode();
  m_ammo = m_maxAmmo = FishAmmo(&Fish::GetMaxAmmo);
}

void WaterPool::ResetForBuildingMode() {
  m_water->ReleaseAll();
  Restock();
  for (const Ref<Fish>& fish : m_arrFish) fish->BuildingMode(m_startArea);
}

void WaterPool::Update() {
  // Vanished fish count in neither sum. With 20 bites in all and 5 left, the progress is 0.75.
  const auto bites = static_cast<float>(FishAmmo(&Fish::GetMaxAmmo));
  if (bites > 0) Achievement69::Progress(1 - static_cast<float>(FishAmmo(&Fish::ammo)) / bites);
}

void WaterPool::AttackRagdoll(RagdollPart& part) {
  if (part.isDead()) return;
  Attack(part, 0);
  // A dummy that is both frozen and burning counts for neither achievement.
  const bool frozen = part.GetRagdoll().IsFrozen(), burning = part.GetRagdoll().IsOnFire();
  if (frozen && !burning) Achievement70::TrigerCold(object());
  if (burning && !frozen) Achievement70::TrigerFire(object());
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(),
                                         Direction(static_cast<float>(Random::Effects().Int(0, 359))));
  SoundManager::PlayPiranhas(1);
}

}  // namespace zorvath
