/*
 * Runs the picker of helmets and skins, and the clicks on the dummy that open it. Start fills both
 * tabs with pictures, or destroys the object when the skins are disabled. Each frame WatchDummy
 * turns the pointer's position into enter, exit and click, and a click leads to Show, which makes
 * the grid ignore selection until Hide. Clicks on items only move m_selectedHelmet and
 * m_selectedSkin with their shared marker; SelectHelmet hands them to HelmetManager and
 * SkinManager and closes. m_selectedItem is apart from both: it is the item in focus, on which the
 * pad's moves and clicks work.
 */
#include "game/gui/skins/skin_menu.h"

#include <algorithm>
#include <charconv>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/user_interface.h"
#include "game/core/game.h"
#include "game/core/localization.h"
#include "game/core/sound/ui_sounds.h"
#include "game/gamepad/my_input_manager.h"
#include "game/gamepad/navigation/skin_input.h"
#include "game/grid/grid_pointer.h"
#include "game/grid/placement_grid.h"
#include "game/gui/gui_manager.h"
#include "game/gui/skins/helmet_manager.h"
#include "game/gui/skins/skin_manager.h"
#include "game/ragdoll/camera/outline.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

constexpr Color OPEN_TINT{1, 1, 1, 1};
constexpr Color LOCKED_TINT{0, 0, 0, 1};
constexpr int HELMET_ROWS = 4;
// The skin that needs no opening, whose item never hints at how to open it.
constexpr std::string_view ALWAYS_OPEN_ITEM = "0";

int IdOf(const Object& item) {
  // from_chars leaves this alone when the name has no leading number, so "image" gives -1, which
  // is no skin's number, and "12" gives 12.
  int id = -1;
  const std::string& name = item.Name();
  std::from_chars(name.data(), name.data() + name.size(), id);
  return id;
}

bool InTab(const Object& item, const Object* tab) { return item.Parent() == tab; }

// Weapons in the room come first: the pointer is on them, or carries one.
bool RoomIsFree() {
  const PlacementGrid& grid = PlacementGrid::instance();
  return !grid.IsObjectUnderMouseExist() && !grid.IsCurrObjectExist();
}

bool MayTouchDummy() {
  return Game::state() == GameState::build && !PlacementGrid::instance().ignoreSelection() &&
         !PlacementGrid::instance().IsCurrObjectExist();
}

void TintImagesBelow(Object& holder, Color tint) {
  for (Image* image : holder.GetAllBelow<Image>()) image->SetColor(tint);
}

}  // namespace

REGISTER_COMPONENT(SkinHelmButton);
REGISTER_COMPONENT(SkinMenu);

void SkinHelmButton::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_tipTextId); }

void SkinMenu::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_menu, m_helmets, m_skins, m_helmetSelectedSprite, m_skinsSelectedSprite, m_helmetText,
                 m_skinText, m_hintText, m_selectedColor, m_deselectedColor, m_skinSelectedObjectSprite,
                 m_skinPointerObjectSprite, m_markerPlacement, m_markerMargin, m_helmetScale, m_figure, m_figureScale);
  DECLARE_ACTIONS(fields, &SkinMenu::EnterHelmet, &SkinMenu::EnterSkin, &SkinMenu::PointerExit, &SkinMenu::ClickHelmet,
                  &SkinMenu::ClickSkin, &SkinMenu::EnterCategory, &SkinMenu::PointerExitCategories,
                  &SkinMenu::ShowHelmets, &SkinMenu::ShowSkins, &SkinMenu::SelectHelmet, &SkinMenu::Hide);
}

void SkinMenu::Start() {
  if (!Engine::instance().IsEnabled("skins")) {
    object().Destroy();
    return;
  }
  FillHelmets();
  FillSkins();
  // Comes after FillSkins, since the tint reaches only images that already exist.
  ClosingSkins();
  m_menu->SetActive(false);
}

Object& SkinMenu::Item(const Object& tab, int id) { return tab.Child(std::to_string(id)); }

std::string SkinMenu::hint() const { return m_hintText->GetText(); }

// -- Filling

void SkinMenu::FillHelmets() {
  const HelmetManager& helmets = HelmetManager::instance();
  m_helmetsArray.clear();
  const auto& items = m_helmets->Children();
  // Stops at the shorter of the two, so spare items get no picture and stay out of m_helmetsArray.
  // The index serves as the helmet's id here, while other methods read the id from the item's
  // name, so the children must be named 0, 1, 2 and so on in order.
  for (int i = 0; i < std::ssize(items) && i < helmets.HelmetsCount(); ++i) {
    Object& item = *items[i];
    // Show looks this child up by the name "image" to recolour it.
    Object& picture = Object::Create("image", &item);
    Image& image = picture.Add<Image>();
    image.SetImage(helmets.GetHelmetImg(i));
    picture.SetLocalScale(m_helmetScale);
    picture.SetLocalPosition({0, 0});
    item.Get<SkinHelmButton>().SetTipTextId("");
    image.SetColor(helmets.IsHelmetOpen(i) ? OPEN_TINT : LOCKED_TINT);
    if (i == helmets.currentHelmet()) SetSelectedHelmet(item);
    m_helmetsArray.emplace_back(&item);
  }
}

// Each skin's item shows the whole figure in it, standing as it waits in the door.
void SkinMenu::FillSkins() {
  const SkinManager& skins = SkinManager::instance();
  for (Object* item : m_skins->Children()) {
    const Skin* skin = skins.Find(static_cast<SkinEnum>(IdOf(*item)));
    // An item whose name is no number, or stands for a skin that the content lacks, is left as it
    // is.
    if (!skin) continue;
    Object& figure = item->Child("skin");
    for (const FigurePart& part : m_figure) {
      Object& picture = Object::Create(Format("part{}", static_cast<int>(part.type)), &figure);
      picture.Add<Image>().SetImage(skin->GetSprite(part.type, 0));
      picture.SetLocalPosition(part.position * m_figureScale);
      // A negative x scale mirrors the part: at a figure scale of 0.5 a flipped part gets (-0.5,
      // 0.5).
      picture.SetLocalScale({part.flip ? -m_figureScale : m_figureScale, m_figureScale});
    }
  }
}

void SkinMenu::ClosingSkins() {
  for (Object* item : m_skins->Children()) {
    if (!SkinManager::instance().IsSkinOpen(static_cast<SkinEnum>(IdOf(*item)))) {
      TintImagesBelow(item->Child("skin"), LOCKED_TINT);
    }
  }
}

// -- Opening and closing

void SkinMenu::Show() {
  PlacementGrid& grid = PlacementGrid::instance();
  if (grid.IsCurrObjectExist()) return;

  if (GUIManager* gui = GUIManager::TryInstance()) gui->SetButtonEffects(false);
  MyInputManager::instance().ChangeMenu(MenuType::SKIN);
  if (auto* pad = TryGet<SkinMenuControllerInput>()) pad->Show();
  SetHint("");
  m_menu->SetActive(true);
  UISounds::PlayGuiButton();

  // Start tinted the items once; those opened since are lightened here. This pass never blackens
  // an item.
  const HelmetManager& helmets = HelmetManager::instance();
  for (const auto& item : m_helmetsArray) {
    if (Object* image = item->FindChild("image"); image && helmets.IsHelmetOpen(IdOf(*item))) {
      image->Get<Image>().SetColor(OPEN_TINT);
    }
  }
  for (Object* item : m_skins->Children()) {
    if (SkinManager::instance().IsSkinOpen(static_cast<SkinEnum>(IdOf(*item)))) {
      TintImagesBelow(item->Child("skin"), OPEN_TINT);
    }
  }

  grid.IgnoreSelection();
  ShowHelmets();
  // Comes after ShowHelmets, because it reads which tab is active.
  PointerExitCategories();
  PointerEnterCategories("helmets");
}

void SkinMenu::Hide() {
  m_menu->SetActive(false);
  if (auto* pad = TryGet<SkinMenuControllerInput>()) pad->Hide();
  PlacementGrid* grid = PlacementGrid::TryInstance();
  // Without a grid the menu and the pad's input are closed, but the sound, the menu type and the
  // button effects are left alone.
  if (!grid) return;
  grid->StopIgnoreSelection();
  UISounds::PlayGuiButton();
  MyInputManager::instance().ChangeMenu(MenuType::INGAME);
  if (GUIManager* gui = GUIManager::TryInstance()) gui->SetButtonEffects(true);
}

void SkinMenu::SelectHelmet() {
  if (m_selectedHelmet) HelmetManager::instance().SetHelmet(IdOf(*m_selectedHelmet));
  // m_selectedSkin is null until the skins tab is first shown, and until then the worn skin is not
  // set again. Hide alone applies nothing, yet the picks remain and are marked again when the menu
  // next shows their tab.
  if (m_selectedSkin) SkinManager::instance().SetSkin(static_cast<SkinEnum>(IdOf(*m_selectedSkin)));
  Hide();
}

// -- Tabs

void SkinMenu::PaintTab(bool helmets, bool lit) {
  (helmets ? m_helmetSelectedSprite : m_skinsSelectedSprite)->SetActive(lit);
  (helmets ? m_helmetText : m_skinText)->SetColor(lit ? m_selectedColor : m_deselectedColor);
}

void SkinMenu::ShowHelmets() {
  SetHint("");
  m_helmets->SetActive(true);
  m_skins->SetActive(false);
  if (m_selectedHelmet) {
    // The skins tab may have taken the one selection marker, so it is brought back even though the
    // choice is the same.
    SetSelectedHelmet(*m_selectedHelmet);
    m_selectedItem = m_selectedHelmet;
  }
  PaintTab(/*helmets=*/true, true);
  PaintTab(/*helmets=*/false, false);
  FocusForPad(m_selectedItem.get());
  UISounds::PlayGuiButton();
}

void SkinMenu::ShowSkins() {
  m_helmets->SetActive(false);
  m_skins->SetActive(true);
  // The first time, the item comes from the current skin: LogSkin looks for child "3". If there is
  // none, SetSelectedSkin falls back to item "0".
  SetSelectedSkin(m_selectedSkin
                      ? m_selectedSkin.get()
                      : m_skins->FindChild(std::to_string(static_cast<int>(SkinManager::instance().skinType()))));
  m_selectedItem = m_selectedSkin;
  PaintTab(/*helmets=*/false, true);
  PaintTab(/*helmets=*/true, false);
  FocusForPad(m_selectedItem.get());
  UISounds::PlayGuiButton();
}

void SkinMenu::PointerEnterCategories(std::string_view name) {
  if (name == "helmets") PaintTab(/*helmets=*/true, true);
  if (name == "skins") PaintTab(/*helmets=*/false, true);
}

void SkinMenu::PointerExitCategories() {
  if (!m_helmets->IsActive()) PaintTab(/*helmets=*/true, false);
  if (!m_skins->IsActive()) PaintTab(/*helmets=*/false, false);
}

// -- Items

bool SkinMenu::IsOpen(const Object& item) const {
  if (InTab(item, m_helmets.get())) return HelmetManager::instance().IsHelmetOpen(IdOf(item));
  return SkinManager::instance().IsSkinOpen(static_cast<SkinEnum>(IdOf(item)));
}

void SkinMenu::SelectItem(Object& item) {
  m_selectedItem = item;
  if (InTab(item, m_helmets.get())) SetHint(item.Get<SkinHelmButton>().tipTextId());
  const bool chosen = &item == m_selectedSkin.get() || &item == m_selectedHelmet.get();
  const bool pad = MyInputManager::instance().currentInput() == InputType::GAMEPAD;
  // A pad can rest on a locked item, so the pointer marker goes there too, while the mouse gets
  // none on it. An open item that is already chosen meets neither branch, and the marker stays as
  // it was.
  if ((IsOpen(item) || pad) && !chosen) {
    PlaceMarker(*m_skinPointerObjectSprite, item);
  } else if (!IsOpen(item)) {
    m_skinPointerObjectSprite->SetActive(false);
  }
}

void SkinMenu::HoverOver(Object& item) {
  if (MyInputManager::instance().currentInput() == InputType::KEYBOARD) SelectItem(item);
}

void SkinMenu::DeselectItem() {
  m_skinPointerObjectSprite->SetActive(false);
  SetHint("");
}

void SkinMenu::ClickHelmet(int id) {
  Object& item = Item(*m_helmets, id);
  if (!IsOpen(item) || &item == m_selectedSkin.get() || &item == m_selectedHelmet.get()) return;
  UISounds::PlayGuiButton();
  SetSelectedHelmet(item);
}

void SkinMenu::ClickSkin(int id) {
  Object& item = Item(*m_skins, id);
  if (IsOpen(item)) {
    SetHint("");
    if (&item == m_selectedHelmet.get()) return;
    UISounds::PlayGuiButton();
    SetSelectedSkin(&item);
  } else if (item.Name() != ALWAYS_OPEN_ITEM) {
    // A locked item "2" asks for the text with the key "skin2".
    SetHint("skin" + item.Name());
  }
}

void SkinMenu::ClickItem() {
  if (!m_selectedItem) return;
  const int id = IdOf(*m_selectedItem);
  HelmetsShown() ? ClickHelmet(id) : ClickSkin(id);
}

void SkinMenu::ShowSelectedItem() { FocusForPad(HelmetsShown() ? m_selectedHelmet.get() : m_selectedSkin.get()); }

void SkinMenu::FocusForPad(Object* item) {
  if (item && MyInputManager::instance().currentInput() == InputType::GAMEPAD) item->Get<Control>().Select();
}

void SkinMenu::SetSelectedHelmet(Object& item) {
  PlaceMarker(*m_skinSelectedObjectSprite, item);
  m_selectedHelmet = item;
  // A new choice hides the pointer marker, which may lie on this same item.
  DeselectItem();
}

void SkinMenu::SetSelectedSkin(Object* item) {
  if (!item) item = &m_skins->Child(std::string(ALWAYS_OPEN_ITEM));
  PlaceMarker(*m_skinSelectedObjectSprite, *item);
  m_selectedSkin = *item;
  DeselectItem();
}

void SkinMenu::PlaceMarker(Object& marker, Object& item) const {
  marker.SetActive(true);
  // The marker becomes the item's child, so the local position set next is relative to that item.
  marker.SetParent(&item, Object::Keep::localPose);
  marker.SetLocalPosition(m_markerPlacement);
  marker.Get<Image>().SetSize(Widget::BoxOf(item).Size() + m_markerMargin);
}

void SkinMenu::SetHint(const std::string& key) { m_hintText->SetText(key.empty() ? "" : Localization::GetText(key)); }

// -- The pad's moves among the helmets

int SkinMenu::NextItemInGrid(int count, int focused, int chosen, Vec2 direction) {
  // Adding one makes up for the missing last item: 15 helmets give 16 / 4 = 4 columns, with rows
  // 0-3, 4-7, 8-11 and 12-14.
  const int columns = std::max(1, (count + 1) / HELMET_ROWS);
  const int lastRow = HELMET_ROWS - 1;
  const auto cell = [&](int column, int row) {
    // The missing corner of a short last row gives way to its left neighbour: with 15 helmets, a
    // push down from 11 reaches row 3, column 3, which becomes column 2, item 14. With a single
    // column this makes -1, which the max below raises to 0.
    if (row == lastRow && column == columns - 1 && count < columns * HELMET_ROWS) --column;
    return row * columns + std::max(column, 0);
  };
  // The cast drops fractions, so a push of 0.7 counts as none; the direction must come in whole
  // steps.
  const int stepY = static_cast<int>(direction.y);
  const int stepX = static_cast<int>(direction.x);
  int column = std::clamp(focused % columns, 0, columns - 1);
  int row = std::clamp(focused / columns - stepY, 0, lastRow);
  int next = cell(column, row);
  if (next == chosen) {
    if (stepX != 0) {
      column = std::clamp(column + stepX, 0, columns - 1);
    } else {
      // With 15 helmets and 6 chosen, a push up from 10 first gives 6, so one more step leads to
      // row 0, item 2. At the edge the clamp holds the row, and the chosen item itself can be
      // returned.
      row = std::clamp(row - stepY, 0, lastRow);
    }
    next = cell(column, row);
  }
  // Fewer than four helmets leave rows without items: with 3, the last row gives 3, cut here to 2.
  return std::min(next, count - 1);
}

void SkinMenu::SelectNextItem(Vec2 direction) {
  if (!m_selectedItem || !HelmetsShown()) return;
  const int chosen = m_selectedHelmet ? IdOf(*m_selectedHelmet) : -1;
  // Ids go in and the result is used as an index, which works only while ids match positions in
  // m_helmetsArray. With no chosen helmet, -1 matches no cell.
  const int next = NextItemInGrid(std::ssize(m_helmetsArray), IdOf(*m_selectedItem), chosen, direction);
  SelectItem(*m_helmetsArray.at(next));
}

// -- The dummy

void SkinMenu::Update() {
  WatchDummy();
  // The flag stays set while the pointer rests on the dummy, so the outline can appear once a
  // weapon is out of the way, without a new entry.
  if (!RoomIsFree() || !m_needUpdateOutline) return;
  // The dummy hangs still while building, so one picture of its outline lasts.
  if (Outline* outline = Outline::TryInstance(); outline && !outline->isShowing()) outline->ShowRagdollOutline();
}

void SkinMenu::WatchDummy() {
  const Ragdoll* dummy = Game::instance().GetRagdoll();
  bool onDummy = false;
  // A control covers what lies under it, so sliding from the dummy onto one counts as leaving.
  if (dummy && !UserInterface::instance().IsPointerOverControl()) {
    const Vec2 pointer = GridPointer::instance().WorldPointer();
    onDummy = std::ranges::any_of(dummy->aliveParts(), [pointer](const auto& part) {
      const auto* collider = part->object().template TryGet<Collider>();
      return collider && collider->Contains(pointer);
    });
  }
  if (onDummy != m_pointerOnDummy) {
    m_pointerOnDummy = onDummy;
    onDummy ? MouseEnterArea() : MouseExitArea();
  }
  // A press that began elsewhere, such as a weapon dragged from the bar, is no click on the dummy.
  const Input& input = Input::instance();
  if (input.MousePressed()) m_pressedOnDummy = onDummy;
  // The exchange stands before the onDummy test so that a release clears the mark wherever it
  // happens. A click needs both press and release on the dummy.
  if (input.MouseReleased() && std::exchange(m_pressedOnDummy, false) && onDummy) Click();
}

void SkinMenu::MouseEnterArea() {
  if (MayTouchDummy()) m_needUpdateOutline = true;
}

void SkinMenu::MouseExitArea() {
  Outline* outline = Outline::TryInstance();
  if (!PlacementGrid::instance().IsObjectUnderMouseExist() && MayTouchDummy() && outline) outline->HideRagdollOutline();
  m_needUpdateOutline = false;
}

void SkinMenu::Click() {
  if (PlacementGrid::instance().IsObjectUnderMouseExist() || !MayTouchDummy()) return;
  // Comes before Show, which makes the grid ignore selection: MayTouchDummy would then refuse, and
  // the outline would not be hidden.
  MouseExitArea();
  Show();
}

}  // namespace zorvath
