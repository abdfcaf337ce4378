/*
 * Keeps one weapon's footprint, placement and partner, and shows its state through a coloured
 * quad, a selection frame and a range. Size follows from the cell counts, and the collider, bounds
 * and grip are derived from it. SetMoving switches the quad and range and lifts the weapon's
 * pictures to a common layer, remembering their old sorting until they are lowered. Hiding the
 * selection starts a countdown that Update finishes.
 */
#include "game/grid/grid_element.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/gamepad/my_input_manager.h"
#include "game/grid/base_weapon.h"
#include "game/grid/circle_progressor.h"
#include "game/grid/radius_renderer.h"

namespace zorvath {
namespace {

constexpr float FOOTPRINT_INSET = 0.015f;
constexpr int FRAMES_UNTIL_DESELECTED = 4;
// Keeps a lifted weapon's front pictures in front once they all share a layer.
constexpr int FRONT_LAYER_SORTING_OFFSET = 300;

}  // namespace

REGISTER_COMPONENT(GridElement);

void GridElement::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, sizeX, sizeY, m_fitsCollider, green, red, alreadyPlaced, runeHighlight, m_defColor,
                 m_nextWeaponColor, m_quad, m_selection, m_radiusRenderer);
}

void GridElement::OnCreate() { SetSize(sizeX, sizeY); }

void GridElement::Update() {
  // Zero means that no countdown runs, so Deselected is called once, on the step from 1 to 0.
  if (m_framesUntilDeselected > 0 && --m_framesUntilDeselected == 0) weapon().Deselected();
}

BaseWeapon& GridElement::weapon() const { return Get<BaseWeapon>(); }

void GridElement::SetMyPlacement(Placement placement) {
  // Listeners hear only real changes, and by then GetMyPlacement already returns the new value.
  if (std::exchange(m_placement, placement) != placement) OnPlacementChanged.Fire(placement);
}

// Called on the second of the pair. Both get the link, but only this one is marked as second.
void GridElement::PairWith(GridElement& first) {
  m_partner = first;
  m_isSecondOfPair = true;
  first.m_partner = this;
}

Vec2 GridElement::Size() const { return Vec2(sizeX, sizeY) * CELL_SIZE; }

void GridElement::SetSize(int cellsX, int cellsY) {
  sizeX = cellsX;
  sizeY = cellsY;
  m_quad->SetSize(Size());
  m_selection->SetSize(Size());
  if (!m_fitsCollider) return;
  auto& box = Get<BoxCollider>();
  box.SetSize(Size() - 2 * FOOTPRINT_INSET);
  // The origin is the top left corner and y points up, so the centre lies at half the width and
  // minus half the height: 40 by 20 cells are 2 by 1 units, centred on (1, -0.5).
  box.SetOffset(Size() * Vec2(0.5f, -0.5f));
}

Vec2 GridElement::Centre() const { return object().ToWorld(Size() * Vec2(0.5f, -0.5f)); }

Rect GridElement::Bounds() const {
  return object().Matrix().Bounds(Rect::Around(Size() * Vec2(0.5f, -0.5f), Size() - 2 * FOOTPRINT_INSET));
}

Rect GridElement::LocalGrip() const {
  // The shorter side sets the square. A 2 by 1 footprint is gripped around (0.5, -0.5), near its
  // origin; a 1 by 2 one around (0.5, -1), its middle.
  const float side = std::min(Size().x, Size().y);
  return Rect::Around({side / 2, -Size().y / 2}, Vec2(side - 2 * FOOTPRINT_INSET));
}

Rect GridElement::GripBounds() const { return object().Matrix().Bounds(LocalGrip()); }

void GridElement::SetMoving(bool moving) {
  m_moving = moving;
  SetDrawQuad(moving);
  SetDrawRadius(moving);
  // Lowering comes first even when lifting: a second SetMoving(true) would otherwise record the
  // lifted sorting as the standing one.
  LowerDrawables();
  if (moving) LiftDrawables();
}

void GridElement::LiftDrawables() {
  const auto lift = [this](Drawable& drawable, int order) {
    m_standingSorting.push_back({&drawable, drawable.GetSortingLayer(), drawable.Order()});
    drawable.SetSorting("SelectedWeapon", order);
  };
  const WeaponPictures pictures = PicturesOf(object());
  const auto isFront = [](SortingLayer layer) { return layer == "Weapons1Front" || layer == "WeaponsDungeonFront"; };
  for (Sprite* sprite : pictures.sprites) {
    // The layer is read before lift replaces it. A front sprite of order 5 becomes 305, and a
    // sprite from another layer keeps its 5.
    lift(*sprite, sprite->Order() + (isFront(sprite->GetSortingLayer()) ? FRONT_LAYER_SORTING_OFFSET : 0));
  }
  if (!weapon().LiftsRings()) return;
  for (Drawable* drawable : pictures.rings) lift(*drawable, drawable->Order() + weapon().liftedRingOrder());
}

void GridElement::LowerDrawables() {
  // The exchange empties the list, so lowering twice does nothing the second time. Pictures whose
  // reference is now null are skipped.
  for (const auto& [drawable, layer, order] : std::exchange(m_standingSorting, {})) {
    if (drawable) drawable->SetSorting(layer, order);
  }
}

void GridElement::SetDrawQuad(bool shown) { m_quad->object().SetActive(shown); }

void GridElement::SetDrawRadius(bool shown) { m_radiusRenderer->SetEnabled(shown); }

// The verdict is stored only as the look, so AlreadyPlacedBlink and HighlightForRune also turn
// CanBePlaced false until this is called again with true.
void GridElement::SetCanBePlaced(bool canBePlaced) { SetLook(canBePlaced ? Look::free : Look::refused); }

void GridElement::AlreadyPlacedBlink() {
  SetLook(Look::inTheWay);
  SetDrawQuad(true);
}

void GridElement::HighlightForRune() {
  SetLook(Look::rune);
  SetDrawQuad(true);
}

void GridElement::SetLook(Look look) {
  m_look = look;
  // The colours must stand in the order of the Look enumerators, which index them.
  const std::array colors{green, red, alreadyPlaced, runeHighlight};
  m_quad->SetColor(colors[static_cast<std::size_t>(look)]);
}

void GridElement::ShowSelection() {
  // Cancels a countdown that HideSelection began, so a hover that returns in time never reaches
  // Deselected.
  m_framesUntilDeselected = 0;
  m_selection->object().SetActive(MyInputManager::instance().currentInput() == InputType::GAMEPAD);
}

void GridElement::HideSelection() {
  m_framesUntilDeselected = FRAMES_UNTIL_DESELECTED;
  m_selection->object().SetActive(false);
}

void GridElement::SetNextWeaponColor() { m_selection->SetColor(m_nextWeaponColor); }

void GridElement::ResetColor() { m_selection->SetColor(m_defColor); }

}  // namespace zorvath
