/*
 * Drives the cursor that the pad's stick moves, the button prompts pinned to weapons, and the
 * d-pad display. The cursor, the prompt holder and the d-pad each subscribe to the input manager's
 * change event and adapt when the current device changes. The cursor's position is kept in canvas
 * pixels and converted to world space for the grid. A prompt follows its anchor by itself and goes
 * away with it, while the d-pad fades out in its own Update.
 */
#include "game/gamepad/cursor.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/game_save.h"
#include "game/gamepad/controller.h"
#include "game/gamepad/navigation.h"
#include "game/grid/building_gui.h"
#include "game/grid/grid_pointer.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_info.h"
#include "game/gui/skins/skin_menu.h"

namespace zorvath {
namespace {

// Canvas pixels round the middle of the screen; the room's bars lie beyond.
constexpr Rect CURSOR_BOUNDS{{-952, -445}, {955, 395}};
constexpr float FADE_END = 0.05f;
constexpr Color LABEL_AT_REST{0.4f, 0.4f, 0.4f, 1};

bool IsPicking() {
  const MenuType screen = navigation::Current();
  return screen == MenuType::SELECTING_WEAPONS || screen == MenuType::TUTORIAL;
}

bool IsBuilding() { return IsPicking() || navigation::Current() == MenuType::INGAME; }

}  // namespace

REGISTER_COMPONENT(ControllerMouse);
REGISTER_COMPONENT(ControllerIcons);
REGISTER_COMPONENT(ControllerIcon);
REGISTER_COMPONENT(DPadIcon);

// -- The cursor

void ControllerMouse::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_mouseSpeed); }

void ControllerMouse::OnCreate() {
  MyInputManager::instance().OnChangeInput.Subscribe(*this, [this](InputType type) { UpdateInput(type); });
  // Set before the first UpdateInput, so that creation does not count as a switch from the
  // keyboard and the mouse pointer's position is not taken over.
  m_prevType = InputType::GAMEPAD;
  UpdateInput(MyInputManager::instance().currentInput());
  IconShow(false);
}

Vec2 ControllerMouse::WorldPosition() const { return Camera::Main().ScreenToWorld(Canvas::ToScreen(m_mousePos)); }

// With the keyboard current and the stick at rest, CursorUpdate returns early: the position is
// stored, but neither clamped nor drawn.
void ControllerMouse::SetPosition(Vec2 world) {
  m_mousePos = Canvas::FromWorld(world);
  CursorUpdate();
}

void ControllerMouse::IconShow(bool show) { Get<Image>().SetEnabled(show && navigation::UsesGamepad()); }

void ControllerMouse::UpdateInput(InputType type) {
  if (type == InputType::GAMEPAD) {
    m_needUpdate = true;
    const PlacementGrid* grid = PlacementGrid::TryInstance();
    // Coming from the keyboard, the cursor starts where the mouse pointer was; otherwise it starts
    // at the weapon in hand, which this condition guarantees to exist in that case.
    if (IsBuilding() && grid && (m_prevType == InputType::KEYBOARD || grid->IsCurrObjectExist())) {
      const Vec2 held = grid->IsCurrObjectExist() ? grid->currElement()->Position() : Vec2{};
      m_mousePos =
          m_prevType == InputType::KEYBOARD ? Canvas::FromScreen(Input::instance().Pointer()) : Canvas::FromWorld(held);
      CursorUpdate();
    }
  } else {
    m_needUpdate = false;
    IconShow(false);
    // Weapon selection is left together with the pad; the tutorial screen stays.
    if (navigation::Current() == MenuType::SELECTING_WEAPONS) navigation::Show(MenuType::INGAME);
  }
  m_prevType = type;
}

void ControllerMouse::Update() {
  if (IsPicking() && m_needUpdate) CursorUpdate();
}

void ControllerMouse::CursorUpdate() {
  const Vec2 stick{Controller::GetAxis(PadAxis::leftX), Controller::GetAxis(PadAxis::leftY)};
  // Any stick movement hides the weapon info, even when the pad is not the current device, because
  // this comes before the early return.
  if (auto* panel = BuildingGUI::TryInstance(); panel && stick != Vec2(0) && !panel->weaponInfo().isHide())
    panel->weaponInfo().Hide();
  if (stick == Vec2(0) && !m_needUpdate) return;
  // Each call adds one step, including calls from SetPosition and UpdateInput: half a push at a
  // speed of 10 moves the cursor 5 pixels.
  m_mousePos = CURSOR_BOUNDS.Clamp(m_mousePos + stick * m_mouseSpeed);
  Place();
}

void ControllerMouse::Place() {
  object().SetLocalPosition(m_mousePos);
  // While picking, the grid points where the cursor is; otherwise the weapon in hand leads.
  const PlacementGrid* grid = PlacementGrid::TryInstance();
  if (GridPointer* pointer = GridPointer::TryInstance();
      pointer && grid && m_needUpdate && IsPicking() && !grid->IsCurrObjectExist())
    pointer->SetPadCursor(WorldPosition());
}

// -- The prompts

void ControllerIcons::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_buttonA, m_buttonB, m_buttonX, m_buttonY, m_top, m_bottom);
}

void ControllerIcons::OnCreate() {
  MyInputManager::instance().OnChangeInput.Subscribe(*this, [this](InputType type) { UpdateButton(type); });
  UpdateButton(MyInputManager::instance().currentInput());
}

void ControllerIcons::ShowIcon(PadButton button, Place place, Object& anchor, Vec2 offset) {
  // The order has to match the values of PadButton, which index this array. Any other button
  // returns before HideIcon, so the prompt already in that place stays.
  const Template* prompts[] = {&m_buttonA, &m_buttonB, &m_buttonX, &m_buttonY};
  const auto index = static_cast<std::size_t>(button);
  if (index >= std::size(prompts)) return;
  HideIcon(place);
  auto& icon = prompts[index]->Instantiate(&Holder(place)).Get<ControllerIcon>();
  icon.SetAnchorObject(anchor);
  icon.SetOffset(offset);
  // Positions the prompt at once instead of leaving it at the template's place until its next
  // update.
  icon.AfterUpdate();
}

void ControllerIcons::HideIcon(Place place) {
  for (Object* prompt : Holder(place).Children()) prompt->Destroy();
}

void ControllerIcons::HideAllIcons() {
  HideIcon(Place::top);
  HideIcon(Place::bottom);
}

void ControllerIcons::TryShow(PadButton button, Place place, Object& anchor, Vec2 offset) {
  if (ControllerIcons* icons = TryInstance()) icons->ShowIcon(button, place, anchor, offset);
}

void ControllerIcons::TryHide(Place place) {
  if (ControllerIcons* icons = TryInstance()) icons->HideIcon(place);
}

void ControllerIcons::ShowHandPrompt(Object& weapon, Vec2 size) {
  // Near the end of the weapon's width: a size of 2 by 1 gives an offset of (1.8, -0.2).
  TryShow(PadButton::A, Place::top, weapon, {size.x - 0.2f, -0.2f});
}

void ControllerIcons::UpdateButton(InputType type) {
  // Switches the holders and not the prompts, so prompts that still exist come back with the pad.
  for (const Ref<Object>& holder : {m_top, m_bottom}) holder->SetActive(type == InputType::GAMEPAD);
}

void ControllerIcon::SetAnchorObject(Object& anchor) {
  m_anchorObject = &anchor;
  // The anchor must have a GridElement. Its size is read once, here.
  m_anchorSize = anchor.Get<GridElement>().Size();
}

Vec2 ControllerIcon::AngleDependOffset(Vec2 size, float degrees, bool mirrored) {
  // Brings any angle into 0 to 360, with 360 itself becoming 0: -90 stays -90 in the inner step,
  // and adding 360 makes it 270.
  degrees = std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f);
  Vec2 offset{0, 0};
  // Makes up for the anchor's turn. A size of 2 by 1 gives (0, 0) at 0 degrees, (-1, 2) at 90 and
  // (-2, 0) at 270; mirroring then replaces only x, with -2.
  if (degrees > 0 && degrees <= 180) offset = {size.y - size.x, size.x};
  if (degrees > 180) offset = {-size.x, 0};
  if (mirrored) offset.x = -size.x;
  return offset;
}

void ControllerIcon::AfterUpdate() {
  // A prompt does not outlive its weapon: it destroys itself once the anchor is gone or about to
  // go.
  if (!m_anchorObject || m_anchorObject->IsDoomed()) return object().Destroy();
  const Object& anchor = *m_anchorObject;
  const Vec2 world =
      anchor.Position() + m_offset + AngleDependOffset(m_anchorSize, anchor.Angle(), anchor.Scale().x == -1);
  object().SetLocalPosition(Canvas::FromWorld(world));
}

// -- The d-pad

void DPadIcon::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_highlights, m_speed, m_menus, m_fadeSpeed); }

void DPadIcon::OnCreate() {
  MyInputManager::instance().OnChangeInput.Subscribe(*this, [this](InputType type) { UpdateInput(type); });
  SetDPadType(DpadType::MENUS);
  object().SetActive(false);
}

void DPadIcon::UpdateInput(InputType type) {
  const int stage = GameSave::GetTutorialProgress();
  // Only these tutorial stages bring the d-pad up on a change of device. Elsewhere a switch to the
  // pad shows nothing until Show is called, while the keyboard hides it on every screen.
  if (navigation::Current() == MenuType::TUTORIAL && (stage == 5 || stage == 9)) ShowDpad(type == InputType::GAMEPAD);
  if (type == InputType::KEYBOARD) object().SetActive(false);
}

void DPadIcon::ShowDpad(bool show) {
  object().SetActive(show);
  // The right-hand item is shown only while a skin menu exists.
  if (Object* skins = m_menus->FindChild("itemRight")) skins->SetActive(SkinMenu::TryInstance() != nullptr);
  for (const Ref<Object>& highlight : m_highlights) highlight->SetActive(false);
  SetAlpha(1);
}

void DPadIcon::SetDPadType(DpadType type) {
  m_speed->SetActive(type == DpadType::SPEED);
  m_menus->SetActive(type == DpadType::MENUS);
  m_currentSet = type;
}

// Brings a running fade back to full opacity. It does not start one, since m_needUpdateFade is
// left alone.
void DPadIcon::ResetFade() {
  m_fadeAlpha = 1;
  SetAlpha(1);
}

// The labels of the current set stay visible in their resting colour; only the highlights are
// switched off. A label missing from the set is skipped.
void DPadIcon::HideAllIcons() {
  const Object& set = m_currentSet == DpadType::SPEED ? *m_speed : *m_menus;
  for (const char* name : {"itemLeft", "itemRight", "itemTop", "itemBottom"}) {
    if (Object* label = set.FindChild(name)) {
      label->Get<Image>().SetColor(LABEL_AT_REST);
      label->SetActive(true);
    }
  }
  for (const Ref<Object>& highlight : m_highlights) highlight->SetActive(false);
}

void DPadIcon::Show(DpadType type, DpadButton button, bool withoutFade) {
  if (!navigation::UsesGamepad()) return;
  // Switches all highlights off, so the one for this button has to be lit afterwards.
  ShowDpad(true);
  SetDPadType(type);
  m_current = m_highlights[static_cast<std::size_t>(button)];
  m_current->SetActive(true);
  m_fadeAlpha = 1;
  // Without a fade the d-pad stays until something else hides it, and a fade still running from an
  // earlier call ends here.
  m_needUpdateFade = !withoutFade;
}

void DPadIcon::Update() {
  if (!m_needUpdateFade) return;
  // One step a frame: at a fade speed of 0.25 the opacity goes 0.75, 0.5, 0.25, 0, and the fourth
  // update hides the object.
  m_fadeAlpha -= m_fadeSpeed;
  SetAlpha(m_fadeAlpha);
  if (m_fadeAlpha > FADE_END) return;
  m_needUpdateFade = false;
  object().SetActive(false);
}

void DPadIcon::SetAlpha(float alpha) { Get<Group>().SetOpacity(alpha); }

}  // namespace zorvath
