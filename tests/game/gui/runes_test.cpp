/*
 * These tests cover the rune picker's slot and items, built from small scene descriptions, and the
 * effect of a rune on a weapon placed in a room. The picker tests call the components directly,
 * while the weapon test goes through play and stop, because the ammunition is read during play.
 */
#include "game/gui/runes/runes.h"

#include "engine/render/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "game/grid/base_weapon.h"
#include "support/engine_test.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

using RunePicker = EngineTest;
using RunedWeapon = WeaponTest;

TEST_F(RunePicker, ASlotShowsOnlyTheRunesThatExist) {
  Object& slot = Spawn(R"(
SelectedRune: {m_baseRune: rune, m_bgAnim: ., m_blueButton: blue, m_yelowButton: yellow}
Animator: {parameters: {selected: false}, states: {still: {}}}
children:
  rune: {BaseRune: {m_picture: .}, Image: {}}
  blue: {Control: {}}
  yellow: {Control: {}})");
  RunFrames(1);
  // The stored id is held to 0 to 15, so -3 becomes 0 and 20 becomes 15. The picture follows the
  // id asked for: 16 to 20 show none, although 15 has just left one there.
  for (int id = -3; id <= 20; ++id) {
    slot.Get<SelectedRune>().SelectRune(id);
    EXPECT_EQ(slot.Get<SelectedRune>().GetId(), std::clamp(id, 0, 15));
    EXPECT_EQ(static_cast<bool>(slot.Child("rune").Get<Image>().GetImage()), id >= 1 && id <= 15) << id;
    EXPECT_EQ(slot.Child("rune").Get<BaseRune>().ForFireGuns(), id == 2);
  }
}

TEST_F(RunePicker, ThePickedItemCannotBePickedAgain) {
  auto& item = Spawn(R"(
BaseRune: {m_picture: ., m_button: button, m_selection: selection}
Image: {}
children: {button: {Control: {}}, selection: {}})")
                   .Get<BaseRune>();
  const Control& button = item.Child("button").Get<Control>();
  item.Init();
  item.Select();
  // Switching the item on must not undo the selection; only after it is deselected does the same
  // call make the button live again.
  item.On();
  EXPECT_FALSE(button.IsLive() || button.IsInteractable());
  item.Deselect();
  item.On();
  EXPECT_TRUE(button.IsLive() && button.IsInteractable());
}

TEST_F(RunedWeapon, HasThriceTheAmmunitionUntilTheRuneIsReplaced) {
  BaseWeapon& gun = Place(GUN, "left", {-9.6f, 2});
  const int ammo = gun.maxAmmo();
  auto& icon =
      EngineTest::Spawn("{RuneIcon: {}, Sprite: {image: gui/runes/runes.svg#rune1}}", &gun.object()).Get<RuneIcon>();
  Run("frames 1");
  EXPECT_FALSE(icon.Get<Sprite>().IsEnabled());
  // The order matters: the rune that triples the ammunition comes first, so the next two steps
  // prove that its effect is taken back.
  for (auto [rune, expected] : {std::pair{MAX_AMMO_RUNE, 3 * ammo}, {FIRE_GUNS_RUNE, ammo}, {NO_RUNE, ammo}}) {
    icon.SelectRune(gun, rune);
    Run("play\nframes 2");
    EXPECT_EQ(gun.ammo(), expected);
    const auto pictures = icon.object().GetAllBelow<Sprite>();
    // The icon's own sprite is counted too. A picture left over from the previous rune would raise
    // the count above the expected one.
    ASSERT_EQ(pictures.size(), rune == NO_RUNE ? 1 : 2) << "the icon's own and at most one rune";
    if (rune != NO_RUNE) {
      EXPECT_EQ(pictures.back()->GetImage(), SpriteImage::Load(Format("gui/runes/runes.svg#rune{}", rune)));
    }
    Run("stop");
  }
}

}  // namespace
}  // namespace zorvath
