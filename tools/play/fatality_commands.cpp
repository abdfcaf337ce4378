// Shortcuts to the finishing scenes.

#include "engine/physics/collider.h"
#include "game/core/game.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/grid_element.h"
#include "game/grid/placement_grid.h"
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

Object* NearestTagged(std::string_view tag) {
  const std::vector<Object*> tagged = Object::WithTag(tag);
  const auto nearest = std::ranges::min_element(tagged, {}, [](const Object* object) {
    const auto* collider = object->TryGet<Collider>();
    return Distance(collider ? collider->Bounds().Clamp(Dummy().GetPos()) : object->Position(), Dummy().GetPos());
  });
  return nearest == tagged.end() ? nullptr : *nearest;
}

// What a real hit with this id would pass.
Object* SourceOf(int id) {
  if (id == WALLS_WEAPONS) return NearestTagged("walls");
  if (id == GOBLIN_CANNON) return NearestTagged("goblin");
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
};

}  // namespace
}  // namespace zorvath
