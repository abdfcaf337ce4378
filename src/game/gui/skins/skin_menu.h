#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ragdoll/part_type.h"

namespace zorvath {

class Text;

// Marks a helmet item of the skin menu, with the text that it hints at.
class SkinHelmButton : public Component {
 public:
  const std::string& tipTextId() const { return m_tipTextId; }
  void SetTipTextId(std::string key) { m_tipTextId = std::move(key); }

  void Declare(Fields& fields) override;

 private:
  std::string m_tipTextId;
};

// The picker over the room in which the player chooses the dummy's helmet and skin: a tab of each, whose items are
// named by their ids. Locked items are black. It lies dormant, as the skins do: without them it removes itself.
//
// A click on the dummy while building opens it, and the pointer resting there outlines the dummy.
class SkinMenu : public Component, public Single<SkinMenu> {
 public:
  // Where the helmet tab's pad focus goes from item `focused` for a push in `direction` (y up), with the helmets laid
  // out in four rows, the last one an item short. It steps over the chosen helmet.
  static int NextItemInGrid(int count, int focused, int chosen, Vec2 direction);

  bool IsShown() const { return m_menu->IsActive(); }
  bool HelmetsShown() const { return m_helmets->IsActive(); }
  Object* selectedItem() const { return m_selectedItem.get(); }
  Object* chosenHelmet() const { return m_selectedHelmet.get(); }
  Object* chosenSkin() const { return m_selectedSkin.get(); }
  std::string hint() const;

  void Show();
  void Hide();
  void ShowHelmets();
  void ShowSkins();
  void PointerEnterCategories(std::string_view name);
  void PointerExitCategories();
  // For the pad: a click on the item in focus, the chosen item of the open tab selected, and the focus moved within
  // the helmets.
  void ClickItem();
  void ShowSelectedItem();
  void SelectNextItem(Vec2 direction);
  // The item that the pad has moved to is the one in focus.
  void PointAt(Object& item) { SelectItem(item); }
  // Applies the chosen helmet and skin, and closes.
  void SelectHelmet();

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  // Only the pointer's own hover: while a pad drives the menu, its selection stays where the pad put it.
  void EnterHelmet(int id) { HoverOver(Item(*m_helmets, id)); }
  void EnterSkin(int id) { HoverOver(Item(*m_skins, id)); }
  void HoverOver(Object& item);
  void PointerExit() { DeselectItem(); }
  void ClickHelmet(int id);
  void ClickSkin(int id);
  void EnterCategory(std::string name) { PointerEnterCategories(name); }

  void FillHelmets();
  void FillSkins();
  void ClosingSkins();
  void SelectItem(Object& item);
  void DeselectItem();
  void SetSelectedHelmet(Object& item);
  void SetSelectedSkin(Object* item);
  void PlaceMarker(Object& marker, Object& item) const;
  void SetHint(const std::string& key);
  bool IsOpen(const Object& item) const;
  void PaintTab(bool helmets, bool lit);
  // Only a pad moves the selection.
  static void FocusForPad(Object* item);

  static Object& Item(const Object& tab, int id);

  // The dummy's area.
  void WatchDummy();
  void MouseEnterArea();
  void MouseExitArea();
  void Click();

  Ref<Object> m_menu, m_helmets, m_skins, m_helmetSelectedSprite, m_skinsSelectedSprite;
  Ref<Text> m_helmetText, m_skinText, m_hintText;
  Color m_selectedColor{0, 1, 0.78431374f, 1}, m_deselectedColor{0.105882354f, 0.40784314f, 0.36862746f, 1};
  Ref<Object> m_skinSelectedObjectSprite, m_skinPointerObjectSprite;
  Vec2 m_markerPlacement{0, 0}, m_markerMargin{0, 0};
  float m_helmetScale = 1;
  // Where each part of a skin's figure lies on its item, in pixels.
  struct FigurePart {
    PartType type = T_HEAD;
    Vec2 position{0, 0};
    bool flip = false;
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, type, position, flip); }
  };
  std::vector<FigurePart> m_figure;
  float m_figureScale = 1;

  Ref<Object> m_selectedHelmet, m_selectedSkin, m_selectedItem;
  std::vector<Ref<Object>> m_helmetsArray;
  bool m_needUpdateOutline = false;
  bool m_pointerOnDummy = false, m_pressedOnDummy = false;
};

}  // namespace zorvath
