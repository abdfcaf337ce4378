#include "engine/engine.h"
#include "engine/ui/control.h"
#include "game/grid/placement_grid.h"
#include "game/gui/skins/skin_menu.h"

namespace zorvath {
namespace {

// The room's way into the skin menu. It lies dormant with the skins, and takes no clicks while anything covers the
// room.
class SkinMenuButton : public Control {
 public:
  void Declare(Fields& fields) override {
    Control::Declare(fields);
    DECLARE_FIELDS(fields, m_normalSprite, m_pressedSprite);
  }

  void Start() override { object().SetActive(Engine::instance().IsEnabled("skins")); }

  void Update() override {
    SetInteractable(!PlacementGrid::instance().ignoreSelection());
    m_normalSprite->SetActive(!IsPressed());
    m_pressedSprite->SetActive(IsPressed());
  }

 protected:
  void OnClick() override {
    if (SkinMenu* menu = SkinMenu::TryInstance()) menu->Show();
  }

 private:
  Ref<Object> m_normalSprite, m_pressedSprite;
};

}  // namespace

REGISTER_COMPONENT(SkinMenuButton);

}  // namespace zorvath
