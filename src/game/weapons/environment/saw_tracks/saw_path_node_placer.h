#pragma once

#include <optional>
#include <set>

#include "game/grid/base_weapon.h"

namespace zorvath {

class WorldText;

// A numbered peg with which a saw track is laid: it tells SawTilesManager where it is dragged and put down.
class SawPathNodePlacer : public BaseWeapon {
 public:
  // The label lists the ids in ascending order.
  int id() const { return m_myId; }
  void AddId(int id);
  void RemoveId(int id);
  // Leaves only its own.
  void ClearIds();
  // Real tiles have come to stand in for the one that it shows.
  void HideFakeImg();

  void AddedToGrid() override;
  void RemovedFromGrid() override;
  void Place() override;

  void Declare(Fields& fields) override;
  void Update() override { ReportMove(); }

 private:
  void ReportMove();
  void UpdateLabel();

  Ref<WorldText> m_text;
  Ref<Object> m_fakeImg;

  std::set<int> m_ids;
  int m_myId = -1;
  std::optional<Vec2> m_oldPos;
};

}  // namespace zorvath
