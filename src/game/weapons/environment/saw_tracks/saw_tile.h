#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"
#include "game/weapons/environment/saw_tracks/saw_path.h"

namespace zorvath {

class Sprite;

// One square of saw track, which several tracks may share. It shows the piece that fits its connections: pale and green
// or red as a preview, and solid once it is bought. Its origin is its top left corner.
class SawTile : public Component {
 public:
  static constexpr float SIZE = 0.8f;
  static constexpr int PRICE = 10;
  static inline int NEXT_ID = 1;

  // Bits, counter-clockwise.
  enum Side : unsigned { RIGHT = 1, UP = 2, LEFT = 4, DOWN = 8 };

  // Takes a new id each time.
  void Init(bool canBePlaced);
  int id() const { return m_id; }
  void SetId(int id) { m_id = id; }
  Vec2 centerPos() const;
  SawTileSerializable ToSerializable() const;

  bool placed() const { return m_placed; }
  void Place();
  // Both make it unbought. Hiding also takes it off every track.
  void Show();
  void Hide();

  // -- Tracks

  const std::vector<std::shared_ptr<SawPath>>& paths() const { return m_paths; }
  void AddPath(const std::shared_ptr<SawPath>& path);
  void RemovePath(const std::shared_ptr<SawPath>& path) { std::erase(m_paths, path); }
  void RemovePathAndHideIfNoneLeft(const std::shared_ptr<SawPath>& path, bool returnMoney);
  // Whether it belongs to any of them.
  bool HavePath(const std::vector<std::shared_ptr<SawPath>>& paths) const;
  bool CanCreatePathNodeHere() const { return !m_placed || connectionsCount() > 2; }

  // -- Connections: reset them, connect each neighbour, and update the tile

  void ResetDirections() { m_sides = 0; }
  // Opens the side that faces the other tile, if they share a track.
  void ConnectTo(const SawTile& other);
  // Shows the piece for the connections. True when they differ from those that it showed.
  bool UpdateTile();
  unsigned sides() const { return m_sides; }
  int connectionsCount() const;

  // -- Looks

  void SetCanBePlaced(bool canBePlaced);
  // Fades to solid, or turns solid and untinted at once.
  void RestoreAlpha(bool instant);
  // Fades to pale.
  void ResetAlpha();

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  // A shape of track, as drawn. Turning it gives the others of its kind.
  struct Piece {
    std::vector<Side> open;
    // One is picked at random.
    std::vector<SpriteImage> sprites;
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, open, sprites); }
  };

  void ShowPiece(unsigned sides);

  std::vector<Piece> m_pieces;
  // At the tile's centre.
  Ref<Sprite> m_img;

  int m_id = 0;
  bool m_placed = false, m_canBePlaced = true;
  std::vector<std::shared_ptr<SawPath>> m_paths;
  unsigned m_sides = 0;
  std::optional<unsigned> m_shownSides;
  float m_targetAlpha = 1;
};

}  // namespace zorvath
