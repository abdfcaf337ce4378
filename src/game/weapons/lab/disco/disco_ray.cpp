/*
 * Measures the distance to the wall in every frame and rebuilds each ray's mesh to that length,
 * after turning it. Where the cast finds no wall the length is 0 and the ray collapses. Light rays
 * add a flicker, a fade-out and a spot on the wall. Cutting rays turn trigger contacts into
 * attacks by the ball above them, and each can own one continuation, which it slides along the
 * exit of a teleport as it sweeps.
 */
#include "game/weapons/lab/disco/disco_ray.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/beams.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/lab/disco/disco.h"

namespace zorvath {
namespace {

constexpr float SLOWEST = 0.1f, FASTEST = 0.4f;
constexpr float DIMMEST = 0.2f, BRIGHTEST = 0.3f;
// The share of its brightness that a ray flickers down to, and that it may start short of.
constexpr float FADE_SHARE = 0.3f;
// The spot on the wall, across the wall and along it, for each unit of the ray's length.
constexpr Vec2 DOT_SCALE{0.091f, 1.3f};
constexpr float DOT_ALPHA = 0.1f;
constexpr Vec2 TELEPORT_OFFSET{0, 0.05f};

}  // namespace

void DiscoFan::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_mesh, m_speed, m_width1, m_width2, m_edge); }

void DiscoFan::OnCreate() { m_baseRotation = object().LocalAngle(); }

void DiscoFan::SetupVertices(float length, Color atBall, Color atWall) {
  std::vector<Vertex> vertices;
  // Three pairs of vertices, ball end first: 0 and 1 on one edge, 2 and 3 along the middle, 4 and
  // 5 on the other edge. The index list below relies on this order to make two triangles for each
  // half. With m_edge at 0.2, an alpha of 0.5 in the middle becomes 0.1 at the edges.
  for (const float side : {-0.5f, 0.f, 0.5f}) {
    const Color dimming{.a = side == 0 ? 1 : m_edge};
    vertices.push_back({.position = {0, side * m_width1}, .color = atBall * dimming});
    vertices.push_back({.position = {length, side * m_width2}, .color = atWall * dimming});
  }
  m_mesh->Set(std::move(vertices), {0, 1, 2, 2, 1, 3, 4, 5, 2, 2, 5, 3});
}

void DiscoFan::Turn() { object().Rotate(m_speed * Game::instance().GetSpeed()); }

REGISTER_COMPONENT(DiscoRay);

void DiscoRay::Declare(Fields& fields) {
  DiscoFan::Declare(fields);
  DECLARE_FIELDS(fields, m_palette, m_lightDot, m_gain);
}

void DiscoRay::OnCreate() {
  DiscoFan::OnCreate();
  m_speed = Random::Effects().Range(SLOWEST, FASTEST);
  m_color = Random::Effects().Pick(m_palette);
  m_baseMul = Random::Effects().Range(DIMMEST, BRIGHTEST);
  // For a base of 0.2 the start lies between 0.14 and 0.2, so the rays do not all flicker in step.
  m_mul = m_baseMul * (1 - Random::Effects().Range(0, FADE_SHARE));
  m_lightDot->Get<Sprite>().SetColor(m_color.WithAlpha(DOT_ALPHA * m_gain));
}

void DiscoRay::TurnOn() {
  m_inTurnOff = false;
  m_lightDot->SetActive(true);
  // Needed after a finished fade, because Update disables the component then.
  SetEnabled(true);
}

void DiscoRay::TurnOff() {
  m_inTurnOff = true;
  m_lightDot->SetActive(false);
}

void DiscoRay::Update() {
  if (m_inTurnOff) {
    // Brightness drops by one unit a second, so a ray at 0.2 is gone after about 0.2 seconds. The
    // spot has already vanished in TurnOff.
    m_mul -= Time::Delta();
    if (m_mul < 0) {
      m_mesh->Clear();
      SetEnabled(false);
      return;
    }
  } else {
    Flicker();
  }

  Turn();
  const auto wall = CastToWall(object());
  const float length = wall ? wall->distance : 0;
  SetupVertices(length, m_color.WithAlpha(m_mul * m_gain), m_color.WithAlpha(0));
  m_lightDot->SetLocalPosition({length, 0});
  // The spot grows with distance: at 2 units it is scaled to 0.182 by 2.6, and with no wall to
  // nothing.
  m_lightDot->SetLocalScale(DOT_SCALE * length);
  if (wall) SetHeading(*m_lightDot, wall->normal);
}

void DiscoRay::Flicker() {
  m_mul -= m_mulStep * Game::instance().GetSpeed();
  // A finished fade leaves m_mul below zero; if this step has not lifted it back, the ray restarts
  // at full brightness.
  if (m_mul < 0) m_mul = m_baseMul;
  // A positive step dims and a negative one brightens. The sign is forced, not flipped, because a
  // flip would reverse again in the next frame if the value were still out of range. With a base
  // of 0.2 it turns at 0.06 and 0.2.
  if (m_mul < m_baseMul * FADE_SHARE) m_mulStep = -std::abs(m_mulStep);
  if (m_mul > m_baseMul) m_mulStep = std::abs(m_mulStep);
}

REGISTER_COMPONENT(DiscoDamageRay);

void DiscoDamageRay::Declare(Fields& fields) {
  DiscoFan::Declare(fields);
  DECLARE_FIELDS(fields, m_core, m_wallSparks, m_color);
}

void DiscoDamageRay::OnCreate() {
  DiscoFan::OnCreate();
  m_color.a *= 1 - Random::Effects().Range(0, FADE_SHARE);
}

void DiscoDamageRay::Update() {
  Turn();
  const auto wall = CastToWall(object());
  const float length = wall ? wall->distance : 0;
  SetupVertices(length, m_color, m_color);
  m_core->SetLocalScale({length, 1});
  m_wallSparks->ShowAt(wall);
  if (wall && m_childRay && m_teleportIn && m_teleportOut) {
    // A ray that starts inside the wall would end there, so it keeps its own depth in the mouth.
    const float across = m_teleportIn->ToLocal(wall->point + TELEPORT_OFFSET).y;
    // Only the position across the mouth follows the parent: a beam that enters at a local y of
    // 0.15 leaves at 0.15, while the child's own x stays.
    m_childRay->SetPosition(m_teleportOut->ToWorld({m_teleportOut->ToLocal(m_childRay->Position()).x, across}));
  }
}

void DiscoDamageRay::OnTriggerEnter(Collider& other) {
  // A continuation finds the same ball, since it is created under the same holder as its parent.
  auto& ball = object().GetAbove<Disco>();
  if (RagdollPart* part = LivePartOf(other); part && IsAtWork(ball)) ball.ForceAttack(*part, 0);
}

void DiscoDamageRay::OnTriggerExit(Collider& other) {
  if (other.object().HasTag("wallsForDiscoRay")) DestroyChildRay();
}

void DiscoDamageRay::SetChildRay(DiscoDamageRay& child, Object& entry, Object& exit) {
  // The old continuation must go first, as its reference is overwritten below.
  DestroyChildRay();
  // The child does not turn by itself; it keeps its angle, and its parent's Update moves it.
  child.m_speed = 0;
  m_childRay = child.object();
  m_teleportIn = entry;
  m_teleportOut = exit;
}

void DiscoDamageRay::DestroyChildRay() {
  if (m_childRay) m_childRay->Destroy();
  m_childRay = nullptr;
}

}  // namespace zorvath
