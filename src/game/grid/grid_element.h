#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

class BaseWeapon;
class Drawable;
class RadiusRenderer;
class Sprite;

// What the grid knows of one weapon: its id, its footprint, where it may stand and where it does. It also shows the
// verdict on a spot, as a green or red quad.
//
// A weapon's origin is the top left corner of its footprint, which reaches sizeX cells along +x and sizeY cells down.
// The weapon points along +x, and the grid turns or mirrors it to face into the room.
class GridElement : public Component {
 public:
  static constexpr float CELL_SIZE = 0.05f;

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

  BaseWeapon& weapon() const;
  int GetWeaponType() const { return m_weaponType; }
  void SetWeaponType(int type) { m_weaponType = type; }

  // The zone bits. An upgrade widens them here, and the grid shows the new zones by itself.
  int GetMyPlacementMode() const { return m_placementMode; }
  void SetMyPlacementMode(int zones) { m_placementMode = zones; }
  Placement GetMyPlacement() const { return m_placement; }
  void SetMyPlacement(Placement placement);
  Event<Placement> OnPlacementChanged;

  // -- Pairs. The grid joins the two before the second one's AddedToGrid, and sells them together.

  // Null while the first of a pair waits.
  GridElement* partner() const { return m_partner.get(); }
  bool IsSecondOfPair() const { return m_isSecondOfPair; }
  void PairWith(GridElement& first);

  // -- The footprint

  // In world units.
  Vec2 Size() const;
  // Also fits the quad, the selection frame and the collider.
  void SetSize(int cellsX, int cellsY);
  Vec2 Centre() const;
  // The footprint in the world, less a hair so that neighbours can stand side by side.
  Rect Bounds() const;
  // The square that the finger holds and that zones are tested with: a long weapon's base, or a tall one's middle.
  Rect LocalGrip() const;
  Rect GripBounds() const;

  // -- Moving

  // A moving weapon shows its quad and its range, and is drawn over everything else.
  void SetMoving(bool moving);
  bool IsMoving() const { return m_moving; }
  // Whether the player has put it down, as opposed to a room file.
  bool placed() const { return m_placed; }
  void SetPlaced(bool placed) { m_placed = placed; }

  // -- The quad

  void SetDrawQuad(bool shown);
  void SetDrawRadius(bool shown);
  void SetCanBePlaced(bool canBePlaced);
  bool CanBePlaced() const { return m_look == Look::free; }
  // Marks this weapon as the one that is in the way.
  void AlreadyPlacedBlink();
  void HighlightForRune();
  bool IsHighlightedForRune() const { return m_look == Look::rune; }

  // -- Hovering. The frame only shows under a gamepad.

  void ShowSelection();
  // The weapon hears Deselected four frames later, unless the hover comes back.
  void HideSelection();
  void SetNextWeaponColor();
  void ResetColor();

 private:
  enum class Look { free, refused, inTheWay, rune };

  // Where a picture is drawn while its weapon stands.
  struct Sorting {
    Ref<Drawable> drawable;
    SortingLayer layer;
    int order;
  };

  void LiftDrawables();
  void LowerDrawables();
  void SetLook(Look look);

  int sizeX = 40, sizeY = 20;
  // Off for a weapon whose BoxCollider has a shape of its own.
  bool m_fitsCollider = true;
  Color green, red, alreadyPlaced, runeHighlight, m_defColor, m_nextWeaponColor;
  Ref<Sprite> m_quad, m_selection;
  Ref<RadiusRenderer> m_radiusRenderer;

  int m_weaponType = UNKNOWN_WEAPON;
  int m_placementMode = zone::NONE;
  Placement m_placement = PLACEMENT_NONE;
  Ref<GridElement> m_partner;
  bool m_isSecondOfPair = false;
  bool m_moving = false;
  bool m_placed = false;
  Look m_look = Look::free;
  int m_framesUntilDeselected = 0;
  std::vector<Sorting> m_standingSorting;
};

}  // namespace zorvath
