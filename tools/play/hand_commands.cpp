// What the hand mode's player can take in hand, and the shortcut past the picker.

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/player_money.h"
#include "game/handmode/hm_base_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/handmode/picker/hand_mode_weapons_gui.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

void Hold(Play&, Arguments& arguments) {
  HM_WeaponCreater::instance().CreateWeapon(arguments.Named<HM_WeaponType>(), false);
}

// Presses a control as `click` does.
void Press(Play& play, const std::string& path) {
  Arguments control(path);
  Commands::Find("click")(play, control);
}

const Button& PickerButton(HM_WeaponType type) {
  const std::string ending = Format("/weapons/{}", EnumName(type));
  for (const auto& object : World::instance().Objects()) {
    if (('/' + object->Path()).ends_with(ending)) return object->Get<Button>();
  }
  Fail("the picker has no {}", EnumName(type));
}

// The picker's own buttons: it opens, the weapon is pressed, and it closes as the hand takes it.
void Pick(Play& play, Arguments& arguments) {
  const auto type = arguments.Named<HM_WeaponType>();
  if (!GameMode::IsHandMode() || Game::state() != GameState::play) Fail("the picker opens only in the armory's play");
  if (!HandModeWeaponsGUI::instance().isShowing()) Press(play, "open_picker");
  if (!PickerButton(type).IsInteractable()) {
    Press(play, "screen/panel/close");
    Fail("{} is locked", EnumName(type));
  }
  Press(play, Format("weapons/{}", EnumName(type)));
  // A barrel in the hand stays, and the picker with it.
  if (HandModeWeaponsGUI::instance().isShowing()) Press(play, "screen/panel/close");

  const HM_WeaponCreater& creator = HM_WeaponCreater::instance();
  if (creator.currentWeaponType() != type) Fail("the hand holds {}", EnumName(creator.currentWeaponType()));
  if (const int price = creator.currentWeapon()->Get<HM_BaseWeapon>().price(); !PlayerMoney::CanBuy(price)) {
    Fail("{} costs $ {} an attack, and the wallet holds $ {}", EnumName(type), price, PlayerMoney::GetDollars());
  }
}

Json Held() {
  const HM_WeaponCreater* creator = HM_WeaponCreater::TryInstance();
  return creator && creator->currentWeapon() ? Json(EnumName(creator->currentWeaponType())) : Json();
}

const Commands HAND_COMMANDS{{"hold", Hold}, {"pick", Pick}};
const Report HAND_KEYS{{"held", Held}};

}  // namespace
}  // namespace zorvath
