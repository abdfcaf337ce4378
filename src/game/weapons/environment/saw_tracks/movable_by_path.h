#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/grid/base_weapon.h"
#include "game/weapons/environment/saw_tracks/path_walker.h"

namespace zorvath {

class Body;
class Drawable;

// The base of the weapons that can run along a saw track. Without a track, such a weapon stays where it is put.
class MovableByPath : public BaseWeapon {
 public:
  // Play starts between the tile at `startPos` and the next. Null takes the weapon off its track.
  void SetPath(std::shared_ptr<SawPath> path, std::size_t startPos);
  const std::shared_ptr<SawPath>& path() const { return m_sawPath; }
  // What travels.
  Body& rigidbody() const { return *m_rigidbody; }

  bool RunsOnPath() const override { return m_sawPath && m_sawPath->tiles.size() > 1; }
  void Place() override;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void PhysicsStep() override;

 protected:
  void ResetForPlayMode() override;
  // Stops the body, and puts it back where it was when play started.
  void ResetForBuildingMode() override;
  // It has gone this far along its track since the last step.
  virtual void OnTravelled(float /*distance*/) {}

  // Back to the orders it had off its track, with nothing pending.
  void RestoreFromOnPathOrder();

  // Once it is cleared, the body coasts to rest.
  bool m_movingByGraph = false;

 private:
  void UpdateGraphSpeed();
  void RaiseToOnPathOrder();

  static inline int NEXT_SAW_ID = 0;

  Ref<Body> m_rigidbody;
  // Units a second.
  float m_graphSpeed = 1;

  std::shared_ptr<SawPath> m_sawPath;
  std::size_t m_startPathPos = 0;
  PathWalker m_walker;
  // The body's local position when play started, while it lasts.
  std::optional<Vec2> m_initPos;
  Vec2 m_oldPos{};

  // Weapons on tracks cross each other, so each is drawn in a band of sorting orders that its id picks.
  int m_sawId = 0;
  std::vector<std::pair<Ref<Drawable>, int>> m_ordersOffPath;
  // Physics steps until the sprites rise into the band; -1 when none is pending.
  int m_changeLayersDelay = -1;
};

}  // namespace zorvath
