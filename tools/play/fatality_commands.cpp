// Shortcuts to the finishing scenes.

#include "engine/core/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/core/game.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/grid_element.h"
#include "game/grid/placement_grid.h"
#include "game/grid/wall_manager.h"
#include "game/weapons/dungeon/goblin/goblin.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

constexpr float KILLING_DAMAGE = 1000;

Ragdoll& Dummy() {
  Ragdoll* dummy = Game::instance().GetRagdoll();
  if (!dummy) Fail("there is no dummy");
  return *dummy;
}

float DistanceToDummy(const Collider& collider) {
  return Distance(collider.Bounds().Clamp(Dummy().GetPos()), Dummy().GetPos());
}

Object* Nearest(const std::vector<Object*>& objects) {
  const auto nearest = std::ranges::min_element(objects, {}, [](const Object* object) {
    const auto* collider = object->TryGet<Collider>();
    return collider ? DistanceToDummy(*collider) : Distance(object->Position(), Dummy().GetPos());
  });
  return nearest == objects.end() ? nullptr : *nearest;
}

// One that has gone in its puff leaves an empty body behind for a while.
bool IsSeen(const Object& goblin) {
  const Object* art = goblin.FindChild("goblin_animation");
  return art && art->IsActive();
}

// The nearest goblin that is still to be seen.
Object* NearestGoblin() {
  std::vector<Object*> goblins = Object::WithTag("goblin");
  std::vector<Object*> seen;
  std::ranges::copy_if(goblins, std::back_inserter(seen), [](const Object* goblin) { return IsSeen(*goblin); });
  return Nearest(seen.empty() ? goblins : seen);
}

// What each goblin still to be seen is doing, in the order they were made.
Json Goblins() {
  Json states = Json::array();
  for (const auto& object : World::instance().Objects()) {
    const auto* goblin = object->IsActive() && !object->IsDoomed() ? object->TryGet<Goblin>() : nullptr;
    if (goblin && IsSeen(*object)) states.push_back(EnumName(goblin->state()));
  }
  return states;
}

// As a hit on the room's boundary: the walls' stand-in moves to the middle of the solid wall nearest the dummy.
Object* NearestWall() {
  std::vector<Collider*> walls;
  for (const Object* object : Object::WithTag("walls")) {
    for (Collider* wall : object->GetAll<Collider>()) {
      if (wall->IsLive() && !wall->IsTrigger()) walls.push_back(wall);
    }
  }
  const auto nearest = std::ranges::min_element(walls, {}, [](const Collider* wall) { return DistanceToDummy(*wall); });
  if (nearest == walls.end()) return nullptr;
  Object& standIn = WallManager::fakeWall();
  standIn.SetPosition((*nearest)->Bounds().Centre());
  return &standIn;
}

// What a real hit with this id would pass.
Object* SourceOf(int id) {
  if (id == WALLS_WEAPONS) return NearestWall();
  if (id == GOBLIN_CANNON) return NearestGoblin();
  const GridElement* placed = PlacementGrid::instance().FindWeapon(id);
  return placed ? &placed->object() : nullptr;
}

void Kill(Play& play, Arguments& arguments) {
  const int id = arguments.Int();
  FatalityManager::AttackRagdoll();
  const auto hitUntilOver = [id] {
    if (Game::state() == GameState::play) Dummy().DealDamage(T_BODY_0, KILLING_DAMAGE, id, SourceOf(id));
    return Game::IsFatalityNow();
  };
  play.RunUntil(hitUntilOver, "the finishing scene", 5);
}

Json Announced() {
  const FatalityManager* manager = FatalityManager::TryInstance();
  return manager && manager->currentFatality() && manager->currentFatality()->Get<FatalityScene>().HasAnnounced();
}

const Commands FATALITY_COMMANDS{
    {"weaken", [](Play&, Arguments&) { FatalityManager::AttackRagdoll(); }},
    {"kill", Kill},
};

const Report FATALITY_KEYS{
    {"fatality", []() -> Json { return FatalityManager::TryInstance() ? FatalityManager::instance().SceneId() : -1; }},
    {"announced", Announced},
    {"goblins", Goblins},
};

}  // namespace
}  // namespace zorvath
