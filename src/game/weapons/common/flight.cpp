/*
 * Tells walls by their tag, and shuts down whatever makes a projectile move, collide or travel.
 */
#include "game/weapons/common/flight.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/trail.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {

bool IsWall(const Collider& collider) { return collider.object().HasTag("walls"); }

void EndFlight(Object& projectile) {
  for (Trail* trail : projectile.GetAllBelow<Trail>()) trail->SetEmitting(false);
  for (Collider* collider : projectile.GetAll<Collider>()) collider->SetEnabled(false);
  if (auto* traveller = projectile.TryGet<Teleportable>()) traveller->SetEnabled(false);
  if (auto* body = projectile.TryGet<Body>()) {
    // Removal waits for the end of the frame; disabling takes the body out of the simulation until
    // then. Trails are sought on children too, colliders on the projectile alone.
    body->SetEnabled(false);
    body->Remove();
  }
}

}  // namespace zorvath
