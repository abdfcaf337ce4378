#include "game/handmode/hm_room.h"

#include "engine/scene/world.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/handmode/bomb/hm_bomb.h"
#include "game/handmode/box/hm_box.h"
#include "game/weapons/dungeon/goblin/goblin.h"
#include "game/weapons/environment/water/fish.h"
#include "game/weapons/environment/water/swimmer.h"
#include "game/weapons/environment/water/water.h"
#include "game/weapons/environment/water/water_pool.h"

namespace zorvath {
namespace {

constexpr int FRAMES_BEFORE_BOXES = 120;
const Vec2 BOX_PLACES[] = {{-5.963f, -0.224f}, {-3.08f, -0.224f}, {3.08f, -0.224f}, {5.963f, -0.224f}};

constexpr float POOL_X = -10, DRY_Y = -4.6f, DEPTH = 8.9f;
// Nearly full counts as full, with the surface out of sight.
constexpr float FULL_LEVEL = 0.97f, FULL_Y = 7.8f;

}  // namespace

REGISTER_COMPONENT(HM_Room);

void HM_Room::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_boxPrefs, m_boxAppearFX); }

void HM_Room::RequestBox(HM_WeaponType box) {
  const auto index = static_cast<std::size_t>(box) - static_cast<std::size_t>(HM_WeaponType::BOX_1);
  m_requested.at(index) = !HM_Box::WasDestroyed(index);
}

// Counts the frames since the stop, this one only after the boxes have had their chance.
void HM_Room::Update() {
  const bool building = Game::state() == GameState::build;
  if (building && Game::instance().GetRagdoll()) TryCreateBoxes();
  m_boxCounter = building ? m_boxCounter + 1 : 0;
}

void HM_Room::TryCreateBoxes() {
  if (m_boxCounter <= FRAMES_BEFORE_BOXES) return;
  for (std::size_t i = 0; i < BOXES; ++i) {
    if (!std::exchange(m_requested[i], false)) continue;
    m_boxAppearFX.Instantiate(BOX_PLACES[i]).Get<BoxAppearFX>().Init(m_boxPrefs[i].Instantiate(BOX_PLACES[i]));
  }
}

WaterPool& HM_Room::pool() {
  if (!m_water) {
    m_water = WaterPool::CreateForHandMode();
    m_water->object().SetActive(false);
  }
  return *m_water;
}

// Fish, goblins and bombs leave the water, and those still in it come back in at the next physics step, counted
// afresh by what counts them.
namespace {
void TakeSwimmersOutOfWater() {
  for (const std::unique_ptr<Object>& thing : World::instance().Objects()) {
    auto* swimmer = thing->TryGet<Swimmer>();
    if (swimmer && (thing->TryGet<Fish>() || thing->TryGet<Goblin>() || thing->TryGet<HM_Bomb>()))
      swimmer->SetInWater(false);
  }
}
}  // namespace

void HM_Room::SetWaterLevel(float level) {
  m_waterLevel = level;
  pool().object().SetPosition({POOL_X, level > FULL_LEVEL ? FULL_Y : DRY_Y + Clamp01(level) * DEPTH});
  m_water->object().SetActive(level > 0);
  TakeSwimmersOutOfWater();
  Achievement257::Reset();
  // Leaving the water, the dummy's parts are let go by the pool itself.
  if (level <= 0) Achievement258::Reset();
}

bool HM_Room::IsObjInHMWater(const Object& thing) const {
  return m_waterLevel > 0 && m_water->water().Contains(thing.Position());
}

}  // namespace zorvath
