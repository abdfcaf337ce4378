/*
 * Keeps a group of weapon copies in a wedge or a ring and aims the ranged ones together. Choosing
 * a formation has the creator make the last weapon again, and the creator's event then rebuilds
 * the group from the taken weapon and silent copies. Each frame lays the group out, and after it
 * the price of a whole volley is checked, which decides whether the copies are held back.
 */
#include "game/handmode/hm_weapon_formation.h"

#include <numbers>

#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/core/player_money.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

using enum WeaponFormationType;

constexpr float AHEAD_OF_FINGER = 2, RING_RADIUS = 2, TURN_RATE = 10;
// The wedge's rows are arcs of very wide circles.
constexpr float FIRST_RADIUS = 40, ROW_SPACING = 0.55f;
constexpr float GAP = 0.4f, GAP_PER_DISTANCE = 0.01f, SPREAD_PER_DISTANCE = 0.1f;
constexpr float DEGREES_PER_RADIAN = 180 / std::numbers::pi_v<float>;

int CopiesIn(Formation formation) {
  // Each row of a wedge has one copy fewer than the row before: a count of 3 gives rows of 3, 2
  // and 1, so 3 * 4 / 2 = 6 copies. A ring of 5 is just 5.
  return formation.type == CIRCLE ? formation.count : formation.count * (formation.count + 1) / 2;
}

}  // namespace

REGISTER_COMPONENT(HM_WeaponFormation);

bool HM_WeaponFormation::Allows(HM_WeaponType type) {
  using Held = HM_WeaponType;
  // A finished rope would stay among the copies, and its wall end would go on following the finger.
  constexpr Held ALONE[] = {Held::AXE, Held::MACE, Held::BLACKHOLE, Held::BALLOON, Held::ROPE, Held::NONE};
  return std::ranges::count(ALONE, type) == 0;
}

void HM_WeaponFormation::Start() {
  HM_WeaponCreater::instance().weaponTaken.Subscribe(*this, [this](HM_WeaponType type) { OnWeaponTaken(type); });
}

void HM_WeaponFormation::Choose(Formation formation) {
  // Set before the weapon is made again, because the handler of that event sizes the group by it.
  m_chosen = formation;
  if (formation == Formation{TARGET, 2}) Achievement323::Complete();
  HM_WeaponCreater::instance().TryCreateLastUsedWeapon();
}

void HM_WeaponFormation::Reset() {
  m_chosen = {};
  DestroyCopies();
}

void HM_WeaponFormation::DestroyCopies() {
  for (const Ref<HM_BaseWeapon>& copy : std::exchange(m_objs, {})) {
    // The copy that was in the hand may be gone already: the creator destroys the held weapon
    // before it announces the new one.
    if (copy) HM_WeaponCreater::instance().DestoryWeapon(copy->object());
  }
}

// The weapon that was taken becomes the first of the copies.
void HM_WeaponFormation::OnWeaponTaken(HM_WeaponType type) {
  DestroyCopies();
  if (m_chosen.type == NONE || !Allows(type)) return;
  HM_WeaponCreater& creator = HM_WeaponCreater::instance();
  Object* taken = creator.currentWeapon();
  if (!taken) return;
  m_finger = taken->Position();
  for (int i = 0; i < CopiesIn(m_chosen); ++i) {
    Object& copy = i == 0 ? *taken : creator.CreateWeapon(type, true);
    if (auto* ranged = copy.TryGet<HM_BaseRangedWeapon>()) ranged->m_needUpdatePosAndAim = false;
    m_objs.emplace_back(copy.Get<HM_BaseWeapon>());
  }
}

void HM_WeaponFormation::Update() {
  // Swept first, since the layout and the aiming below use the entries without a null check.
  std::erase(m_objs, nullptr);
  const Ragdoll* ragdoll = Game::instance().GetRagdoll();
  if (!ragdoll || Game::state() != GameState::play || Time::Scale() == 0) return;
  if (HM_BaseWeapon::TouchCount() > 0) m_finger = HM_BaseWeapon::PointerInWorld();

  const bool ring = m_chosen.type == CIRCLE;
  RagdollPart& target = m_chosen.type == TARGET ? ragdoll->GetClosestPart(m_finger) : *ragdoll->GetPartByType(T_BODY_1);
  // The layout goes by the distance measured in the frame before.
  if (!m_objs.empty()) ring ? LayOutRing(target) : LayOutWedge(target);
  m_dstToTarget = ring ? RING_RADIUS : Distance(target.GetPosition(), m_finger);
  for (const Ref<HM_BaseWeapon>& copy : m_objs) {
    if (auto* ranged = copy->TryGet<HM_BaseRangedWeapon>()) ranged->UpdateAim(target, false, ring);
  }
}

// Settled between frames, so that what the first copy pays does not hold back the last.
void HM_WeaponFormation::AfterUpdate() { m_volleyAffordable = PlayerMoney::CanBuy(GetPrice()); }

void HM_WeaponFormation::LayOutWedge(const RagdollPart& target) {
  const Vec2 way = target.GetPosition() - m_finger;
  const float distance = m_dstToTarget;
  // The formation itself is moved and turned first, as the copies are placed through its ToWorld
  // below.
  object().SetPosition(m_finger + Normalized(way) * AHEAD_OF_FINGER);
  // Covers a share of the remaining angle: a fifth in a frame of 0.02 s, and all of it from 0.1 s
  // up.
  object().Rotate(DeltaAngle(object().Angle(), AngleOf(way)) * Clamp01(Time::Delta() * TURN_RATE));

  const float spacing = m_objs.front()->weaponSizeY() + GAP + distance * GAP_PER_DISTANCE;
  // The spacing is an arc length on the first row's circle, where 1 unit is 1 / 40 radian, about
  // 1.43 degrees.
  const float step = spacing / FIRST_RADIUS * DEGREES_PER_RADIAN;
  const int middleRow = m_chosen.count / 2;
  // Puts the middle row at a local x of about 0. With a count of 3 the radii are 40, 40.55 and
  // 41.1 and the centre is 40.55, so the rows stand near 0.55, 0 and -0.55.
  const float centre = FIRST_RADIUS + ROW_SPACING * static_cast<float>(middleRow);
  int row = 0, place = 0;
  for (const Ref<HM_BaseWeapon>& copy : m_objs) {
    const int inRow = m_chosen.count - row;
    const float radius = FIRST_RADIUS + ROW_SPACING * static_cast<float>(row);
    // Spreads a row evenly about the axis: three places get step, 0 and -step, and two get half a
    // step either way.
    const Vec2 out = Direction(step * static_cast<float>(inRow - 1 - 2 * place) / 2);
    const Vec2 local{centre - radius * out.x, out.y * (radius + distance * SPREAD_PER_DISTANCE)};
    copy->object().SetPosition(object().ToWorld(local));
    if (++place == inRow) {
      ++row;
      place = 0;
    }
  }
}

// Laid out in the formation's own frame, which a ring leaves unturned, from the pointer's side of the middle part.
void HM_WeaponFormation::LayOutRing(const RagdollPart& middle) {
  const float radius = std::abs(m_dstToTarget);
  object().SetPosition(middle.GetPosition());
  const float baseAngle = -AngleOf(HM_BaseWeapon::PointerInWorld() - middle.GetPosition());
  // In whole degrees, so that seven copies leave a gap of 3.
  const auto step = static_cast<float>(m_chosen.count > 0 ? 360 / m_chosen.count : 0);
  // Centres the copies on the base angle. Five are 72 degrees apart, so they start at 180 - 36 =
  // 144 from it and go through 72, 0 and -72 to -144.
  float angle = baseAngle + step * static_cast<float>(m_chosen.count) / 2 - step / 2;
  for (const Ref<HM_BaseWeapon>& copy : m_objs) {
    const Vec2 out = Direction(angle);
    copy->object().SetPosition(object().ToWorld({-radius * out.x, radius * out.y}));
    angle -= step;
  }
}

int HM_WeaponFormation::GetPrice() const {
  int price = 0;
  for (const Ref<HM_BaseWeapon>& copy : m_objs) price += copy ? copy->price() : 0;
  return price;
}

bool HM_WeaponFormation::HoldsBack(const HM_BaseWeapon& weapon) const {
  const auto isIt = [&weapon](const Ref<HM_BaseWeapon>& copy) { return copy.get() == &weapon; };
  // Copies are matched by identity, so a weapon outside the group is never held back.
  return !m_volleyAffordable && std::ranges::any_of(m_objs, isIt);
}

HM_BaseWeapon* HM_WeaponFormation::GetTopWeapon() const {
  HM_BaseWeapon* top = nullptr;
  for (const Ref<HM_BaseWeapon>& copy : m_objs) {
    if (!copy) continue;
    const bool fits = Game::IsInGameArea(copy->Position() + Vec2{0, copy->priceOffset()});
    if (!top || (fits && copy->Position().y > top->Position().y)) top = copy.get();
  }
  return top;
}

}  // namespace zorvath
