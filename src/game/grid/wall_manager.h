#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

class BoxCollider;

// The room's solid boundary: four box colliders on the object "walls". Teleports cut openings into it, finishing
// scenes take the floor away, and the desert has only an endless floor. Reset undoes it all after every wipe.
class WallManager : public Component, public Single<WallManager> {
 public:
  // Back to how the mode started.
  static void Reset();
  // Replaces one collider by two, with an opening for the teleport mouth that stands at `position`.
  static void Divide(Placement placement, Vec2 position, float width, BoxCollider& wall);
  static void DestroyFloor();
  static void ShowFloor();
  static void HideCeiling();
  static void MoveWalls(Vec2 offset);
  // Lays more of the desert's floor, both ways, until it reaches well past `x`. What lies there stays as it is.
  static void ExtendFloorPast(float x);
  // Stands in for the weapon when the dummy is hurt by a wall.
  static Object& fakeWall();

  void Declare(Fields& fields) override;
  void Start() override;

 private:
  struct Wall {
    Ref<BoxCollider> collider;
    Vec2 offset;
    bool enabled;
  };

  void MakeEndlessFloor();
  void SetFloorReach(float reach);
  void AddPiece(const Rect& box);
  std::vector<BoxCollider*> Colliders() const;

  Ref<Object> m_fakeWall;
  // Off but in the desert, where it notices the dummy's landings.
  Ref<BoxCollider> m_floorTrigger;
  float m_floorReach = 0;
  std::vector<Wall> m_walls;
  std::vector<Ref<BoxCollider>> m_addWalls;
};

}  // namespace zorvath
