#include "game/weapons/environment/saw_tracks/movable_by_path.h"

#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/grid/circle_progressor.h"
#include "game/weapons/common/at_work.h"

namespace zorvath {
namespace {

constexpr int START_SAW_ORDER = 200, ORDERS_IN_A_BAND = 45;
// What is left of the speed after each step.
constexpr float COASTING = 0.92f;

}  // namespace

void MovableByPath::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_rigidbody, m_graphSpeed);
}

void MovableByPath::OnCreate() { m_sawId = NEXT_SAW_ID++; }

void MovableByPath::SetPath(std::shared_ptr<SawPath> path, std::size_t startPos) {
  m_sawPath = std::move(path);
  m_startPathPos = startPos;
}

// -- Travelling

void MovableByPath::ResetForPlayMode() {
  m_initPos = m_rigidbody->object().LocalPosition();
  m_oldPos = m_rigidbody->Position();
  m_movingByGraph = RunsOnPath();
  m_walker.StartAt(m_startPathPos);
  if (m_movingByGraph) m_walker.Aim(m_sawPath->tiles, *m_rigidbody, m_graphSpeed);
}

void MovableByPath::ResetForBuildingMode() {
  m_movingByGraph = false;
  m_rigidbody->Stop();
  m_rigidbody->SetKinematic(true);
  m_rigidbody->object().SetLocalAngle(0);
  if (m_initPos) m_rigidbody->object().SetLocalPosition(*m_initPos);
  m_initPos.reset();
}

void MovableByPath::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  if (RunsOnPath() && IsAtWork(*this)) UpdateGraphSpeed();
  if (m_changeLayersDelay > 0 && --m_changeLayersDelay == 0) RaiseToOnPathOrder();
}

void MovableByPath::UpdateGraphSpeed() {
  Body& body = *m_rigidbody;
  if (!m_movingByGraph) body.SetVelocity(body.Velocity() * COASTING);
  if (m_walker.Arrive(m_sawPath->tiles, body) && m_movingByGraph) m_walker.Aim(m_sawPath->tiles, body, m_graphSpeed);
  OnTravelled(Distance(m_oldPos, body.Position()));
  m_oldPos = body.Position();
}

// -- The sorting band

// A weapon put on a track rises into its band at the next physics step.
void MovableByPath::Place() {
  RestoreFromOnPathOrder();
  if (!RunsOnPath()) return;
  Achievement148::Complete();
  m_changeLayersDelay = 1;
}

// Its sprites rise by its band; its other pictures, such as sparks and the reach, keep their places.
void MovableByPath::RaiseToOnPathOrder() {
  const auto raise = [this](Drawable& drawable, int order) {
    m_ordersOffPath.emplace_back(&drawable, drawable.Order());
    drawable.SetOrder(order);
  };
  const WeaponPictures pictures = PicturesOf(object());
  const int band = START_SAW_ORDER + m_sawId * ORDERS_IN_A_BAND;
  for (Sprite* sprite : pictures.sprites) raise(*sprite, sprite->Order() + band);
  // The ammunition rings, over every sprite of the band.
  for (Drawable* drawable : pictures.rings) raise(*drawable, band + ORDERS_IN_A_BAND);
}

void MovableByPath::RestoreFromOnPathOrder() {
  m_changeLayersDelay = -1;
  for (const auto& [drawable, order] : std::exchange(m_ordersOffPath, {})) drawable->SetOrder(order);
}

}  // namespace zorvath
