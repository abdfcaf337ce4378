/*
 * Lays out one cell for each listed weapon and keeps its icon, count text and first colour in
 * m_cells. Start fills that list and the other methods only read it, so before Start, or in desert
 * mode, updates do nothing and lookups give null.
 */
#include "game/fatalities/fatality_counter.h"

#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/grid/weapon_table.h"

namespace zorvath {

REGISTER_COMPONENT(FatalityCounter);

void FatalityCounter::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_weaponIds, m_notInSandbox, m_icons, m_cell, m_columns, m_firstCell, m_spacing, m_iconSize);
}

void FatalityCounter::Start() {
  if (GameMode::IsDesertMode()) {
    object().SetActive(false);
    return;
  }
  for (const WeaponType weapon : m_weaponIds) {
    if (!GameMode::GetInSandbox() || std::ranges::count(m_notInSandbox, weapon) == 0) AddCell(weapon);
  }
  UpdateStats();
}

SpriteImage FatalityCounter::IconOf(WeaponType weapon) const {
  const auto own = m_icons.find(std::string(EnumName(weapon)));
  return own == m_icons.end() ? WeaponTable::Row(weapon).icon : own->second;
}

void FatalityCounter::AddCell(WeaponType weapon) {
  // Cells fill row by row: with 4 columns the seventh, index 6, lands in row 1, column 2.
  // m_columns must not be zero.
  const auto [row, column] = std::div(static_cast<int>(m_cells.size()), m_columns);
  Object& cell = m_cell.Instantiate(&object());
  cell.SetLocalPosition(m_firstCell + m_spacing * Vec2(column, row));

  auto& icon = cell.Child("icon").Get<Sprite>();
  if (const SpriteImage image = IconOf(weapon)) {
    // The longer side is fitted to m_iconSize: a 4 by 2 image at size 1 is scaled by 0.25. The
    // shift below then centres pictures whose bounds are off their origin.
    const float scale = m_iconSize / std::max(image.Size().x, image.Size().y);
    icon.SetImage(image);
    icon.object().SetLocalScale(scale);
    icon.object().SetLocalPosition(icon.object().LocalPosition() - image.Bounds().Centre() * scale);
  }
  m_cells.push_back({weapon, icon, cell.Child("count").Get<WorldText>(), icon.GetColor()});
}

void FatalityCounter::UpdateStats() {
  for (const Cell& cell : m_cells) cell.count->SetText(std::to_string(GameSave::GetFatalityCounter(cell.weaponId)));
}

Sprite* FatalityCounter::GetIconByWeapID(int weapId) const {
  const auto cell = std::ranges::find(m_cells, weapId, &Cell::weaponId);
  return cell == m_cells.end() ? nullptr : cell->icon.get();
}

void FatalityCounter::SelectIcon(int weapId) {
  Sprite* icon = GetIconByWeapID(weapId);
  // The icon keeps its own alpha, and ResetIconsColor brings back the colour that AddCell stored.
  if (icon && Game::state() == GameState::play) icon->SetColor(Color{}.WithAlpha(icon->Alpha()));
}

void FatalityCounter::ResetIconsColor() {
  for (const Cell& cell : m_cells) cell.icon->SetColor(cell.defColor);
}

}  // namespace zorvath
