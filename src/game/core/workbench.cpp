/*
 * Holds small independent components: a disc built of circles, a repeating effect, a frame time
 * display, a sorting override and a body that is turned or teleported. They share no state.
 */
#include "game/core/workbench.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/ui/text.h"

namespace zorvath {
namespace {

constexpr float EXPLOSION_INTERVAL = 1.5f;
constexpr float FRAME_TIME_SMOOTHING = 0.1f;
constexpr int OVER_THE_EFFECTS = 500;
constexpr float QUARTER_TURN = 90;
constexpr float TURN_GROWTH = 0.1f;

}  // namespace

REGISTER_COMPONENT(Planet);
REGISTER_COMPONENT(EexplosionGenerator);
REGISTER_COMPONENT(FPSDisplay);
REGISTER_COMPONENT(TestCylinder);
REGISTER_COMPONENT(rotation);

void Planet::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_circle, m_radius); }

void Planet::Update() {
  if (m_radius != m_oldRaduis) Create();
}

void Planet::Create() {
  // A radius of zero or less leaves the old disc standing. As m_oldRaduis isn't updated either,
  // Update keeps calling until the radius is positive.
  if (m_radius <= 0) return;
  DeleteAllChildren();
  m_oldRaduis = m_radius;
  const int across = static_cast<int>(std::ceil(2 * m_radius));
  for (int column = 0; column < across; ++column) {
    for (int row = 0; row < across; ++row) {
      // The centre of a grid cell, measured from the middle of the disc. Radius 5 gives 10
      // columns, from -4.5 to 4.5, and the corner cell at a distance of about 6.4 is left out.
      const Vec2 cell = Vec2(column, row) + (0.5f - m_radius);
      if (Length(cell) >= m_radius) continue;
      Object& circle = m_circle.Instantiate(&object());
      circle.SetLocalScale(1);
      // Cells are one circle's diameter apart, so neighbours touch.
      circle.SetLocalPosition(cell * (2 * circle.Get<CircleCollider>().Radius()));
    }
  }
}

void Planet::DeleteAllChildren() {
  // Loops over a copy, because detaching a child changes the list of children.
  for (Object* child : std::vector(object().Children())) {
    child->SetParent(nullptr);
    child->Destroy();
  }
}

void EexplosionGenerator::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_exp); }

void EexplosionGenerator::Update() {
  m_time += Time::Delta();
  if (m_time <= EXPLOSION_INTERVAL) return;
  m_time = 0;
  if (m_f) m_f->Destroy();
  m_f = m_exp.Instantiate(Position(), object().Angle(), &object());
}

void FPSDisplay::Update() {
  // Moves a tenth of the way to the newest frame time. It starts at 0, so with steady 20 ms frames
  // it reads 2 ms, then 3.8 ms, and nears 20.
  deltaTime = Lerp(deltaTime, Time::Delta(), FRAME_TIME_SMOOTHING);
  // The check avoids dividing by zero while no time has passed.
  if (deltaTime > 0) Get<Text>().SetText(Format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void TestCylinder::Start() { Get<Drawable>().SetSorting("FX", OVER_THE_EFFECTS); }

void rotation::Start() { object().SetAngle(QUARTER_TURN); }

void rotation::F() {
  object().SetPosition(Rotated(Position(), angle));
  angle += TURN_GROWTH;
  if (angle > 360) angle -= 360;
}

void rotation::Teleport(Vec2 position, Vec2 anchor) {
  Body& body = Get<Body>();
  body.SetVelocity({-body.Velocity().y, -body.Velocity().x});
  object().SetPose(position + Perpendicular(Position() - anchor), object().Angle() + QUARTER_TURN);
}

}  // namespace zorvath
