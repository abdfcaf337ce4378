#include "game/weapons/lab/death_ray/death_ray_laser.h"

#include "engine/render/sprite.h"
#include "game/weapons/common/beams.h"

namespace zorvath {
namespace {

// In each frame: units, and a share of the full width.
constexpr float GROWTH = 0.8f, THINNING = 0.2f;
// Once it has fired it is warm, and starts again from here.
constexpr float WARM_LENGTH = 8;
// The wall starts to burn at this share of the way.
constexpr float BURN_SHARE = 0.8f;

}  // namespace

REGISTER_COMPONENT(DeathRayLaser);

void DeathRayLaser::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_layers, m_body, m_tip, m_rayEnd); }

void DeathRayLaser::StartRay(bool burnsWall) {
  m_burnsWall = burnsWall;
  m_stopping = false;
  m_width = 1;
  m_fullLength = Distance(Position(), Target());
  m_length = std::min(m_length, m_fullLength);
  object().SetActive(true);
  Show();
}

Vec2 DeathRayLaser::Target() const {
  const auto wall = CastToWall(object());
  return wall ? wall->point : Position() + HeadingOf(object()) * BEAM_RANGE;
}

void DeathRayLaser::Complete() { m_length = m_fullLength; }

void DeathRayLaser::Reset() {
  m_length = 0;
  object().SetActive(false);
}

void DeathRayLaser::Update() {
  if (Time::Delta() == 0) return;
  if (m_stopping) {
    m_width -= THINNING;
  } else {
    m_length = MoveTowards(m_length, m_fullLength, GROWTH);
  }
  Show();
  if (m_width > THINNING / 2) return;
  m_length = WARM_LENGTH;
  object().SetActive(false);
}

void DeathRayLaser::Show() {
  for (const Ref<Sprite>& layer : m_layers) layer->SetSize({m_length, layer->Size().y});
  m_body->SetLocalScale({1, m_width});
  m_tip->SetLocalPosition({m_length, 0});

  const bool burns = m_burnsWall && !m_stopping && m_length >= BURN_SHARE * m_fullLength;
  m_rayEnd->ShowAt(burns ? CastToWall(object()) : std::nullopt);
}

}  // namespace zorvath
