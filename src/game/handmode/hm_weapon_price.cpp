#include "engine/text/world_text.h"
#include "game/core/game.h"
#include "game/core/player_money.h"
#include "game/handmode/hm_base_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/handmode/hm_weapon_formation.h"

namespace zorvath {

// Floats over the held weapon with the price of its next attack, or of the formation's next volley.
class HM_WeaponPrice : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_affordable, m_tooDear); }

  void AfterUpdate() override {
    auto& text = Get<WorldText>();
    const HM_BaseWeapon* weapon = PricedWeapon();
    text.SetEnabled(weapon != nullptr);
    if (!weapon) return;

    const HM_WeaponFormation& formation = HM_WeaponFormation::instance();
    const HM_BaseWeapon* top = formation.GetTopWeapon();
    const int price = top ? formation.GetPrice() : weapon->price();
    object().SetPosition((top ? top->Position() : weapon->PriceAnchor()) + Vec2{0, weapon->priceOffset()});
    text.SetText(Format("$ {}", price));
    text.SetColor(PlayerMoney::CanBuy(price) ? m_affordable : m_tooDear);
  }

 private:
  static const HM_BaseWeapon* PricedWeapon() {
    const Object* held = HM_WeaponCreater::instance().currentWeapon();
    if (!held || Game::state() != GameState::play) return nullptr;
    const auto& weapon = held->Get<HM_BaseWeapon>();
    // What costs nothing shows it, but for the bare hand.
    return weapon.type() != HM_WeaponType::FREE_HAND && weapon.isReady() ? &weapon : nullptr;
  }

  Color m_affordable, m_tooDear;
};

REGISTER_COMPONENT(HM_WeaponPrice);

}  // namespace zorvath
