/*
 * Fills in the price label over a weapon and keeps it within the room's sides, moving it
 * underneath where there is no height left above.
 */
#include "game/grid/price_tag.h"

#include "engine/text/world_text.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"

namespace zorvath {

REGISTER_COMPONENT(PriceTag);

void PriceTag::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_text, m_plate, m_size); }

// A sandbox spends no money, so a price there would only mislead.
void PriceTag::Show(int dollars) {
  if (GameMode::GetInSandbox()) return Hide();
  m_text->SetText(Format("${}", dollars));
  object().SetActive(true);
}

void PriceTag::Hide() { object().SetActive(false); }

void PriceTag::PlaceBy(const Rect& weapon) {
  const Rect& room = Game::GAME_AREA;
  // With the weapon's top at 4, a label 1 high and the room's top at 4.5, 5 exceeds 4.5, so it
  // goes below.
  const bool below = weapon.max.y + m_size.y > room.max.y;
  const float x = std::clamp(weapon.Centre().x, room.min.x + m_size.x / 2, room.max.x - m_size.x / 2);
  const float y = below ? weapon.min.y - m_size.y / 2 : std::max(weapon.max.y, room.min.y) + m_size.y / 2;
  object().SetPosition({x, y});
  m_plate->SetLocalScale({1, below ? -1 : 1});
}

}  // namespace zorvath
