/*
 * Passes the life of one peg on to SawTilesManager: it registers for a number when added, reports
 * each change of position so that the segment is redrawn, and has the segment bought when put
 * down. The peg also shows the tile grid while it is in hand, and keeps the set of ids on its
 * label.
 */
#include "game/weapons/environment/saw_tracks/saw_path_node_placer.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "game/core/game_save.h"
#include "game/grid/grid_ui.h"
#include "game/grid/placement_grid.h"
#include "game/weapons/environment/saw_tracks/saw_tiles_manager.h"

namespace zorvath {

REGISTER_COMPONENT(SawPathNodePlacer);

void SawPathNodePlacer::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_text, m_fakeImg);
}

void SawPathNodePlacer::AddedToGrid() {
  // The editor asks for its centre, and may do so before this frame is over.
  Start();
  m_myId = SawTilesManager::instance().AddPathNode(*this);
  AddId(m_myId);
  // A node that comes from a loaded game is not in the player's hand, so the overlay stays as it
  // is.
  if (!GameSave::IN_LOAD_GAME) PlacementGrid::instance().overlay().ShowTilesGrid();
}

void SawPathNodePlacer::RemovedFromGrid() {
  SetEnabled(false);
  SawTilesManager::instance().RemovePathNode(*this);
  PlacementGrid::instance().overlay().ShowGrid();
}

void SawPathNodePlacer::ReportMove() {
  // Each report rebuilds the segment, so a peg that rests sends none. The first one goes through,
  // as m_oldPos is still empty.
  if (m_oldPos && Coincide(*m_oldPos, Position())) return;
  m_oldPos = Position();
  SawTilesManager::instance().ContinuePath(Get<GridElement>().CanBePlaced());
}

void SawPathNodePlacer::Place() {
  // The peg may have moved since the last Update, and the segment must match its final position
  // before it is bought.
  ReportMove();
  SawTilesManager& editor = SawTilesManager::instance();
  if (editor.CheckNodeOnDuplicate()) {
    PlacementGrid::instance().DeleteObject(object());
    editor.RemoveIdFromAllNodes(m_myId);
  } else {
    editor.BuildSegment(*this);
    PlacementGrid::instance().overlay().ShowGrid();
  }
}

void SawPathNodePlacer::HideFakeImg() {
  m_fakeImg->SetActive(false);
  Child("quad").Get<Sprite>().SetEnabled(false);
}

// -- The label

void SawPathNodePlacer::AddId(int id) {
  m_ids.insert(id);
  UpdateLabel();
}

void SawPathNodePlacer::RemoveId(int id) {
  m_ids.erase(id);
  UpdateLabel();
}

void SawPathNodePlacer::ClearIds() {
  // A label that has lost all its ids stays empty.
  if (!m_ids.empty()) m_ids = {m_myId};
  UpdateLabel();
}

// The ids 2 and 5 read "2;5".
void SawPathNodePlacer::UpdateLabel() { m_text->SetText(fmt::to_string(fmt::join(m_ids, ";"))); }

}  // namespace zorvath
