/*
 * Keeps the state of one track square: which tracks use it, whether it is bought, and which sides
 * are open. The sides are gathered in m_sides by ResetDirections and ConnectTo, and take effect in
 * UpdateTile, which picks and turns a matching piece and sets the tint. Update then moves the
 * alpha towards its target frame by frame.
 */
#include "game/weapons/environment/saw_tracks/saw_tile.h"

#include <bit>

#include "engine/render/sprite.h"
#include "game/core/player_money.h"

namespace zorvath {
namespace {

constexpr int SIDE_COUNT = 4;
constexpr unsigned ALL_SIDES = 0b1111;
constexpr float PALE = 0.5f, FADE_RATE = 10, FADE_SNAP = 0.01f;
constexpr Color FREE_TINT{0, 1, 0}, REFUSED_TINT{1, 0, 0};

// Rotates the four side bits, and those pushed out at the top come back at the bottom: DOWN (8)
// turned by one quarter becomes 16 | 1, which the mask cuts to RIGHT (1).
constexpr unsigned Turned(unsigned sides, int quarters) {
  return (sides << quarters | sides >> (SIDE_COUNT - quarters)) & ALL_SIDES;
}

constexpr float AngleOfQuarters(int quarters) { return 90.f * static_cast<float>(quarters); }

}  // namespace

REGISTER_COMPONENT(SawTile);

void SawTile::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_pieces, m_img); }

void SawTile::Init(bool canBePlaced) {
  m_id = NEXT_ID++;
  m_canBePlaced = canBePlaced;
}

Vec2 SawTile::centerPos() const { return m_img->Position(); }

SawTileSerializable SawTile::ToSerializable() const {
  SawTileSerializable record{m_id, m_placed, {}, Position().x, Position().y};
  for (const auto& path : m_paths) record.pathsIds.push_back(path->m_id);
  return record;
}

void SawTile::Place() {
  m_placed = true;
  RestoreAlpha(true);
}

void SawTile::Show() {
  object().SetActive(true);
  m_placed = false;
}

void SawTile::Hide() {
  object().SetActive(false);
  m_placed = false;
  m_paths.clear();
}

// -- Tracks

void SawTile::AddPath(const std::shared_ptr<SawPath>& path) {
  // A closed track lays its first tile twice, and RemovePath must leave no trace of the track.
  if (!HavePath({path})) m_paths.push_back(path);
}

void SawTile::RemovePathAndHideIfNoneLeft(const std::shared_ptr<SawPath>& path, bool returnMoney) {
  RemovePath(path);
  if (!m_paths.empty()) return;
  // The money comes back when the last track lets go of the tile, and this must precede Hide,
  // which clears m_placed.
  if (m_placed && returnMoney) PlayerMoney::IncDollars(PRICE);
  Hide();
}

bool SawTile::HavePath(const std::vector<std::shared_ptr<SawPath>>& paths) const {
  return std::ranges::find_first_of(m_paths, paths) != m_paths.end();
}

// -- Connections

void SawTile::ConnectTo(const SawTile& other) {
  // Tracks that merely run side by side stay unconnected.
  if (!HavePath(other.m_paths)) return;
  const Vec2 towards = Normalized(other.Position() - Position());
  // A neighbour above opens UP, at one quarter. A diagonal one matches no direction and opens
  // nothing.
  for (int quarters = 0; quarters < SIDE_COUNT; ++quarters) {
    if (Coincide(towards, Direction(AngleOfQuarters(quarters)))) m_sides |= Turned(RIGHT, quarters);
  }
}

bool SawTile::UpdateTile() {
  // A new tile without connections does not count as changed, but the next line still draws it,
  // because an empty m_shownSides differs from 0. A tile with no open side shows the piece that is
  // open on all four.
  const bool changed = m_sides != m_shownSides.value_or(0);
  if (m_sides != m_shownSides) ShowPiece(m_sides != 0 ? m_sides : ALL_SIDES);
  m_shownSides = m_sides;

  if (m_placed) {
    RestoreAlpha(true);
  } else {
    ResetAlpha();
    // This comes before the tint, which keeps whatever alpha the image has.
    m_img->SetAlpha(PALE);
    SetCanBePlaced(m_canBePlaced);
  }
  return changed;
}

// The first match wins: a piece open to RIGHT and UP (3) serves UP and LEFT (6) after one quarter,
// so it is set at 90 degrees. If nothing matches, the old image stays.
void SawTile::ShowPiece(unsigned sides) {
  for (const Piece& piece : m_pieces) {
    unsigned open = 0;
    for (const Side side : piece.open) open |= side;
    for (int quarters = 0; quarters < SIDE_COUNT; ++quarters) {
      if (Turned(open, quarters) != sides) continue;
      m_img->SetImage(Random::Effects().Pick(piece.sprites));
      m_img->object().SetLocalAngle(AngleOfQuarters(quarters));
      return;
    }
  }
}

// Counts the sides as last shown, so changes by ConnectTo are seen here after UpdateTile.
int SawTile::connectionsCount() const { return std::popcount(m_shownSides.value_or(0)); }

// -- Looks

void SawTile::SetCanBePlaced(bool canBePlaced) {
  m_canBePlaced = canBePlaced;
  m_img->SetColor((canBePlaced ? FREE_TINT : REFUSED_TINT).WithAlpha(m_img->Alpha()));
}

void SawTile::RestoreAlpha(bool instant) {
  m_targetAlpha = 1;
  if (instant) m_img->SetColor({});
}

void SawTile::ResetAlpha() { m_targetAlpha = PALE; }

void SawTile::Update() {
  const float alpha = m_img->Alpha();
  // The fade covers a share of the remaining gap each frame, so it needs the snap to end exactly
  // on its target.
  const bool arrived = std::abs(m_targetAlpha - alpha) < FADE_SNAP;
  m_img->SetAlpha(arrived ? m_targetAlpha : Lerp(alpha, m_targetAlpha, Time::Delta() * FADE_RATE));
}

}  // namespace zorvath
