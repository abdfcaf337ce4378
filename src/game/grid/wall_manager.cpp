/*
 * Keeps the boundary as a set of colliders that static calls cut, switch, shift or lengthen
 * through the single instance. Start records each collider's offset and enabled state, and Reset
 * writes these back after dropping the pieces added since. Floor and ceiling are told apart from
 * the side walls only by their vertical offset, so added pieces are recognised in the same way. In
 * the desert, the floor, its trigger and the recorded reach are changed together.
 */
#include "game/grid/wall_manager.h"

#include "engine/physics/collider.h"
#include "game/core/game_mode.h"

namespace zorvath {
namespace {

// The floor's centre lies further below the room's than this, and the ceiling's further above.
constexpr float BEYOND_ROOM = 5;
constexpr float DESERT_FLOOR_WIDTH = 1000, FLOOR_AHEAD = 200, FLOOR_TRIGGER_MARGIN = 0.2f;
// How much of a mouth's width is its rim, which the dummy cannot fall through.
constexpr float RIM = 0.15f, FLOOR_NEAR_RIM = 0.37f;

bool IsFloor(const BoxCollider& wall) { return wall.Offset().y < -BEYOND_ROOM; }
bool IsCeiling(const BoxCollider& wall) { return wall.Offset().y > BEYOND_ROOM; }

}  // namespace

REGISTER_COMPONENT(WallManager);

void WallManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_fakeWall, m_floorTrigger); }

void WallManager::Start() {
  object().SurviveSceneLoads();
  if (GameMode::IsDesertMode()) MakeEndlessFloor();
  // Recorded after the desert has switched off its other walls, so a Reset there does not bring
  // them back. Sizes are not recorded, because nothing resizes these colliders later.
  for (BoxCollider* wall : object().GetAll<BoxCollider>()) m_walls.push_back({wall, wall->Offset(), wall->IsEnabled()});
}

void WallManager::MakeEndlessFloor() {
  for (BoxCollider* wall : object().GetAll<BoxCollider>()) {
    wall->SetEnabled(IsFloor(*wall));
    if (!IsFloor(*wall)) continue;
    wall->SetSize({DESERT_FLOOR_WIDTH, wall->Size().y});
    m_floorTrigger->SetSize(wall->Size() + Vec2(0, FLOOR_TRIGGER_MARGIN));
    m_floorTrigger->SetOffset(wall->Offset());
  }
  SetFloorReach(DESERT_FLOOR_WIDTH / 2);
  m_floorTrigger->object().SetActive(true);
}

void WallManager::Reset() {
  // Switched off before removal, since a removed collider can still be listed as doomed for a
  // while, which Colliders also filters out.
  for (const Ref<BoxCollider>& piece : std::exchange(instance().m_addWalls, {})) {
    piece->SetEnabled(false);
    piece->Remove();
  }
  for (const Wall& wall : instance().m_walls) {
    wall.collider->SetOffset(wall.offset);
    wall.collider->SetEnabled(wall.enabled);
  }
  // The extra floor is gone by now, so the reach must shrink too, or ExtendFloorPast would take
  // the missing stretches as laid.
  if (GameMode::IsDesertMode()) instance().SetFloorReach(DESERT_FLOOR_WIDTH / 2);
}

void WallManager::Divide(Placement placement, Vec2 position, float width, BoxCollider& wall) {
  Rect before = Rect::Around(wall.Offset(), wall.Size()), after = before;
  // Collider offsets are relative to this object, while the mouth's position is in the world. On
  // the floor the opening lies to the right of the mouth's position, on the ceiling to the left.
  // For a mouth at x 2 and a width of 1, the floor is open from 2.37 to 2.85 and the ceiling from
  // 1.15 to 1.85.
  const Vec2 mouth = position - instance().Position();
  switch (placement) {
    case PLACEMENT_FLOOR:
      before.max.x = mouth.x + FLOOR_NEAR_RIM;
      after.min.x = mouth.x + width - RIM;
      break;
    case PLACEMENT_CEILING:
      before.max.x = mouth.x - width + RIM;
      after.min.x = mouth.x - RIM;
      break;
    case PLACEMENT_L_WALL:
    case PLACEMENT_R_WALL:
      before.max.y = mouth.y - width;
      after.min.y = mouth.y;
      break;
    // A mouth that stands nowhere opens nothing.
    default: return;
  }
  wall.SetEnabled(false);
  instance().AddPiece(before);
  instance().AddPiece(after);
}

void WallManager::AddPiece(const Rect& box) {
  // A mouth at the very end of a wall leaves nothing on one side, and such an empty or inverted
  // box gets no collider.
  if (box.Size().x <= 0 || box.Size().y <= 0) return;
  BoxCollider& piece = object().Add<BoxCollider>();
  piece.SetOffset(box.Centre());
  piece.SetSize(box.Size());
  m_addWalls.emplace_back(piece);
}

std::vector<BoxCollider*> WallManager::Colliders() const {
  std::vector<BoxCollider*> colliders = object().GetAll<BoxCollider>();
  std::erase_if(colliders, [](BoxCollider* collider) { return collider->IsDoomed(); });
  return colliders;
}

void WallManager::DestroyFloor() {
  for (BoxCollider* wall : instance().Colliders()) {
    if (IsFloor(*wall)) wall->SetEnabled(false);
  }
}

void WallManager::ShowFloor() {
  for (BoxCollider* wall : instance().Colliders()) {
    if (IsFloor(*wall)) wall->SetEnabled(true);
  }
}

void WallManager::HideCeiling() {
  for (BoxCollider* wall : instance().Colliders()) {
    if (IsCeiling(*wall)) wall->SetEnabled(false);
  }
}

void WallManager::MoveWalls(Vec2 offset) {
  for (BoxCollider* wall : instance().Colliders()) wall->SetOffset(wall->Offset() + offset);
}

void WallManager::ExtendFloorPast(float x) {
  WallManager& walls = instance();
  // The trigger is deeper than the floor by the margin, so taking that off gives back the floor's
  // own depth.
  const float halfDepth = (walls.m_floorTrigger->Size().y - FLOOR_TRIGGER_MARGIN) / 2;
  const float y = walls.m_floorTrigger->Offset().y;
  // From a reach of 500, an x of 350 needs 550, so one pass lays 500 to 1500 and its mirror image,
  // and the reach becomes 1500.
  while (walls.m_floorReach < std::abs(x) + FLOOR_AHEAD) {
    const float from = walls.m_floorReach, to = from + DESERT_FLOOR_WIDTH;
    walls.AddPiece({{from, y - halfDepth}, {to, y + halfDepth}});
    walls.AddPiece({{-to, y - halfDepth}, {-from, y + halfDepth}});
    walls.SetFloorReach(to);
  }
}

void WallManager::SetFloorReach(float reach) {
  m_floorReach = reach;
  m_floorTrigger->SetSize({2 * reach, m_floorTrigger->Size().y});
}

Object& WallManager::fakeWall() { return *instance().m_fakeWall; }

}  // namespace zorvath
