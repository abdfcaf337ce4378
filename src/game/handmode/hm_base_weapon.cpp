/*
 * Gives held weapons their shared clock, finger tracking and payment. Update only adds to the time
 * since the last attack, and derived classes reset it when they strike. Buy makes no test of its
 * own here, so callers ask IsCanBeBought first.
 */
#include "game/handmode/hm_base_weapon.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/game.h"
#include "game/core/player_money.h"
#include "game/grid/base_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/handmode/hm_weapon_formation.h"
#include "game/handmode/picker/hand_mode_weapons_gui.h"

namespace zorvath {

// Stands for a held weapon among the dummy's holding weapons, which are placed ones.
class HM_EmptyBaseWeapon : public BaseWeapon {
 public:
  void Start() override {}
  void PhysicsStep() override {}
  void AfterUpdate() override {}
};

REGISTER_COMPONENT(HM_BaseWeapon);
REGISTER_COMPONENT(HM_EmptyBaseWeapon);
REGISTER_COMPONENT(HM_IsCanBeHold);

void HM_BaseWeapon::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_type, m_price, m_damage, m_attackDelay, m_objForOutline, m_weaponSizeY, m_priceOffset);
}

void HM_BaseWeapon::Update() { m_currAttackDelay += Time::Delta(); }

Vec2 HM_BaseWeapon::PointerInWorld() { return Camera::Main().ScreenToWorld(Input::instance().Pointer()); }

int HM_BaseWeapon::TouchCount() {
  // A finger just lifted can still be listed, and must no longer count as held.
  const auto isDown = [](const Touch& touch) { return touch.phase != Touch::Phase::ended; };
  return static_cast<int>(std::ranges::count_if(Input::instance().Touches(), isDown));
}

bool HM_BaseWeapon::isCanAttack() {
  const HandModeWeaponsGUI* picker = HandModeWeaponsGUI::TryInstance();
  // Without a picker, only the pointer's place decides.
  return !(picker && picker->isShowing()) && Game::IsInGameArea(PointerInWorld());
}

Vec2 HM_BaseWeapon::FingerPoint() {
  // The first call fills the point even with no finger down, so the dereference below always has a
  // value.
  if (TouchCount() > 0 || !m_prevTouchPos) m_prevTouchPos = PointerInWorld();
  return *m_prevTouchPos;
}

Vec2 HM_BaseWeapon::BesideFinger() {
  const Vec2 finger = FingerPoint();
  // A finger at x 3 gives 1, and one at -3 gives -1; exactly 0 goes to the right, to 2.
  return {finger.x + (finger.x > 0 ? -MOBILE_OFFSET : MOBILE_OFFSET), finger.y};
}

SoundSource* HM_BaseWeapon::audioSource() const {
  const std::vector<SoundSource*> sources = object().GetAllBelow<SoundSource>();
  return sources.empty() ? nullptr : sources.front();
}

bool HM_BaseWeapon::IsCanBeBought() const {
  // False with enough money too, while the formation holds this weapon back.
  return PlayerMoney::CanBuy(m_price) && !HM_WeaponFormation::instance().HoldsBack(*this);
}

void HM_BaseWeapon::Buy() const { PlayerMoney::Buy(m_price); }

Object& HM_BaseWeapon::HandOverToFreshOne() {
  HM_WeaponCreater& creator = HM_WeaponCreater::instance();
  Object& fresh = creator.CreateWeapon(m_type, true);
  // The fresh weapon becomes the current one before the caller gets it to set up further.
  creator.SetCurrentWeapon(fresh);
  return fresh;
}

}  // namespace zorvath
