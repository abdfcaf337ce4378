/*
 * Runs a balloon through two states that Update tells apart by m_isHooked. Before the tie it
 * follows the finger and looks for a load; Tie switches it over for good, joins the string to the
 * load and hands the player a fresh balloon. From then on the physics step watches the string, and
 * the load's teleports carry the balloon along. Snapping, overstretching and destruction all end
 * in Release, which undoes what TellLoad did at the tie. A released balloon stays hooked and stays
 * in g_tied, so it can still be popped.
 */
#include "game/handmode/balloon/hm_balloon.h"

#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/ui_sounds.h"
#include "game/grid/placement_grid.h"
#include "game/handmode/bomb/hm_bomb.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/camera/outline.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/ragdoll/ragdoll_part_position_helper.h"
#include "game/weapons/dungeon/goblin/goblin.h"
#include "game/weapons/dungeon/spider/spider.h"
#include "game/weapons/environment/teleport/teleport.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "game/weapons/environment/water/fish.h"
#include "game/weapons/lab/monstro/monstro.h"

namespace zorvath {
namespace {

// A fresh balloon cannot be tied for this long, so that one tap ties one.
constexpr float MAX_DELAY = 0.3f;
constexpr float MAX_STRETCH = 0.95f;
constexpr int FIRST_ORDER = 20;
// Seconds after a teleport for which the string cannot snap, and for which no mouth draws the balloon.
constexpr float UNBREAKABLE_TIME = 0.2f, NO_SUCTION_TIME = 0.5f;
constexpr float UNBREAKABLE = 999999;
constexpr float SUCTION = 10;
// Deep in a mouth's shaft, in its own frame.
constexpr Vec2 SUCTION_POINT{-5, -1.5f};

// Counts ties, not living balloons: a pop does not lower it. It picks the colour and the drawing
// order of the next balloon.
int g_tiedSoFar = 0;
// Tie adds to this list and OnDestroy removes from it, so it also holds balloons that have lost
// their load.
std::vector<Ref<HM_Balloon>> g_tied;
// The one under the free hand.
Ref<HM_Balloon> g_selected;

// Null for no load, for a load that is no ragdoll part, and for box parts.
RagdollPart* PartOfDummy(const Body* load) {
  RagdollPart* part = load ? load->TryGet<RagdollPart>() : nullptr;
  return part && !part->IsBoxPartType() ? part : nullptr;
}

}  // namespace

// A link of the string. One that has snapped fades away.
class HM_BalloonRopeJoint : public Component {
 public:
  void OnJointBreak(Joint&) override {
    // The load is let go first; the fade of this link is only for show.
    object().GetAbove<HM_Balloon>().RopeBreak();
    Launch(Fade());
  }

 private:
  // Alpha falls by the elapsed time, so the fade takes about one second of game time at any frame
  // rate.
  Sequence Fade() {
    for (float alpha = 1; alpha > 0; alpha -= Time::Delta()) {
      Get<Sprite>().SetAlpha(alpha);
      co_await NextFrame();
    }
    object().Destroy();
  }
};

REGISTER_COMPONENT(HM_BalloonRopeJoint);
REGISTER_COMPONENT(HM_Balloon);

void HM_Balloon::PopIfBalloon(const Collider& collider) {
  if (collider.object().HasTag("baloon")) collider.object().GetAbove<HM_Balloon>().Pop();
}

void HM_Balloon::PopBaloons(Vec2 centre, float radius) {
  for (const Ref<HM_Balloon>& balloon : g_tied) {
    if (Distance(balloon->GetPhysPos(), centre) < radius) balloon->Pop();
  }
}

// Balloons without a part of the dummy keep their layer. The layer is set before the pop because
// the burst copies it.
void HM_Balloon::EnterFatality() {
  for (const Ref<HM_Balloon>& balloon : g_tied) {
    const RagdollPart* part = PartOfDummy(balloon->load());
    if (!part) continue;
    balloon->object().SetLayerOfSubtree("fatality");
    if (part->GetPartType() >= T_BODY_0 && part->GetPartType() <= T_BODY_2) balloon->Pop();
  }
}

void HM_Balloon::Declare(Fields& fields) {
  HM_BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_startGO, m_ballonGO, m_balloon, m_ropePos, m_ropeJoints, m_pos1, m_pos2);
  DECLARE_FIELDS(fields, m_skin, m_face, m_limpSkin, m_colors, m_popFX, m_ropeBreakForce);
}

void HM_Balloon::Start() {
  HM_BaseWeapon::Start();
  // The colours repeat once the list is used up, and the list must not be empty, as its size is
  // the divisor.
  const Color color = m_colors[static_cast<std::size_t>(g_tiedSoFar) % m_colors.size()];
  m_skin->SetColor(color);
  m_limpSkin->SetColor(color);
  // Each balloon takes two orders, skin below face: the first has 20 and 21, the second 22 and 23,
  // so a later balloon is drawn wholly over an earlier one.
  m_skin->SetOrder(FIRST_ORDER + 2 * g_tiedSoFar);
  m_face->SetOrder(FIRST_ORDER + 2 * g_tiedSoFar + 1);

  auto& traveller = m_balloon->Get<Teleportable>();
  // With a load, the balloon does not pass through a teleport on its own; TeleportWithLoad moves
  // it together with the load.
  traveller.accepts = [this](const Passage&) { return !m_hookedBody; };
  traveller.leaving.Subscribe(*this, [this](const Passage& passage) {
    // Moves the whole object by the offset that brings the balloon body to the exit, so the string
    // comes along.
    object().Move(passage.point - GetPhysPos());
    CountTeleportation();
  });
}

Vec2 HM_Balloon::GetPhysPos() const { return m_balloon->Position(); }

void HM_Balloon::Update() {
  HM_BaseWeapon::Update();
  m_age += Time::Delta();
  m_mousePos = BesideFinger();
  // A tied balloon no longer follows the finger; it only answers the free hand.
  if (m_isHooked) return AnswerFreeHand();

  // While the game is paused the limp balloon stays where it is.
  if (Time::Scale() > 0) object().SetPosition(m_mousePos);
  if (!isCanAttack()) return Outline::instance().Hide();
  Body* load = OutlineLoad();
  if (load && m_age > MAX_DELAY && TouchCount() >= 2 && IsCanBeBought()) Tie(*load);
}

// Returns what a tap would tie the string to.
Body* HM_Balloon::OutlineLoad() {
  Body* load = nullptr;
  // A collider on the body itself comes first; one on a child, such as a piranha's hull, stands for its body.
  Body* beneath = nullptr;
  // A doomed object is refused, so the string is not tied to something about to vanish.
  const auto holdable = [](const Object& thing) {
    return (thing.TryGet<RagdollPart>() || thing.TryGetAbove<HM_IsCanBeHold>()) && !thing.IsDoomed();
  };
  for (const Collider* collider : Physics::OverlapPoint(Position())) {
    const Object& thing = collider->object();
    if (Body* body = thing.TryGet<Body>(); body && holdable(thing)) {
      load = body;
    } else if (Body* owner = collider->GetBody(); owner && holdable(owner->object())) {
      beneath = owner;
    }
  }
  if (!load) load = beneath;

  Outline& outline = Outline::instance();
  // Last frame's outline goes first, so nothing stays lit when the finger has moved off the load.
  outline.Hide();
  m_outlining = load != nullptr;
  if (!load) return nullptr;
  if (const auto* part = load->TryGet<RagdollPart>()) {
    // A part that its ragdoll does not give for its type gets no outline, but is still returned as
    // a load.
    if (part->GetRagdoll().GetPartByType(part->GetPartType())) outline.ShowRagdollPart(part->GetPartType());
  } else {
    // A held weapon, or a creature let loose, with a silhouette of its own.
    Object* owner = &load->object();
    while (owner && !owner->TryGet<Outlined>()) owner = owner->Parent();
    if (owner) outline.ShowHandModeObj(*owner, true);
  }
  return load;
}

void HM_Balloon::Tie(Body& load) {
  Buy();
  UISounds::PlayPlaceWeapon();
  m_isHooked = true;
  // Set before TellLoad and FollowLoadThroughTeleports, which both read the load from here.
  m_hookedBody = load;
  m_aimObj = m_balloon->object();
  // Raised before the fresh balloon is asked for, so that one starts with the next colour and
  // order.
  ++g_tiedSoFar;
  g_tied.emplace_back(*this);

  // Turned before the joints are connected, so they take hold in the final pose. The knot is the
  // object's own position here, so only the angle changes.
  TurnIntoRoom(Position());
  m_startGO->SetActive(false);
  m_ballonGO->SetActive(true);
  for (const Ref<Joint>& joint : m_ropeJoints) {
    joint->Connect(&load);
    // The anchor is the knot in the load's own frame, so the string holds the spot that was tapped
    // and not the load's middle.
    joint->SetConnectedAnchor(load.object().ToLocal(Position()));
    joint->SetEnabled(true);
  }
  SetRopeBreakForce(m_ropeBreakForce);
  TellLoad(true);
  FollowLoadThroughTeleports();

  m_outlining = false;
  // The fresh balloon appears at the knot, under the finger that tied this one.
  HandOverToFreshOne().SetPosition(Position());
}

// Swings the string round its knot if the balloon would be inside a wall.
void HM_Balloon::TurnIntoRoom(Vec2 knot) {
  if (Game::IsInCenterArea(GetPhysPos())) return;
  // The turn points the string from the knot towards the world's origin. With the knot at (8, 0)
  // and a balloon outside the area at (8, 2), a quarter turn brings the balloon to (6, 0).
  const float turn = DeltaAngle(AngleOf(GetPhysPos() - knot), AngleOf(-knot));
  object().SetPose(knot + Rotated(Position() - knot, turn), object().Angle() + turn);
}

void HM_Balloon::SetRopeBreakForce(float force) {
  for (Joint* joint : m_ballonGO->GetAllBelow<Joint>()) joint->SetBreakForce(force);
}

// Called once with true at the tie and once with false at the release, which keeps the part's
// balloon count and the achievement's lists in balance. A ragdoll part returns early; the checks
// after it are independent, and more than one may apply to the same load.
void HM_Balloon::TellLoad(bool tied) {
  using Loads = Achievement264;
  Object& load = m_hookedBody->object();
  if (auto* part = load.TryGet<RagdollPart>()) {
    part->m_baloonsCount += tied ? 1 : -1;
    tied ? Loads::AddPart(part) : Loads::RemovePart(part);
    if (tied) {
      PinToPart(*part);
    } else if (m_posHelper) {
      m_posHelper->Remove();
    }
    return;
  }
  if (auto* fish = load.TryGet<Fish>()) {
    fish->SetOnBaloon(tied, m_ropePos.get());
    tied ? Loads::AddFish(load) : Loads::RemoveFish(load, false);
  }
  for (Spider* spider : load.GetAllBelow<Spider>()) {
    spider->SetOnBaloon(tied, false);
    tied ? Loads::AddSpider(spider) : Loads::RemoveSpider(spider, false);
  }
  if (load.TryGet<MonstroSensor>()) tied ? Loads::AddMonster(load) : Loads::RemoveMonster(load, false);
  if (load.TryGet<Goblin>()) tied ? Loads::AddGoblin(load) : Loads::RemoveGoblin(load, false);
  if (load.TryGet<HM_Bomb>()) tied ? Loads::AddBomb(load) : Loads::RemoveBomb(load, false);
  if (auto* listener = load.TryGetAbove<BalloonLoad>()) listener->SetOnBaloon(tied);
}

// The dummy switches the pin with its own helpers, also on a part that it has lost.
void HM_Balloon::PinToPart(RagdollPart& part) {
  Ragdoll& ragdoll = part.GetRagdoll();
  m_posHelper = part.object().Add<RagdollPartPositionHelper>();
  m_posHelper->SetTarget(m_ropeJoints.front()->object());
  m_posHelper->SetActive(ragdoll.positionHelperOn());
  ragdoll.positionHelperSwitched.Subscribe(*this, [this](bool on) {
    // The subscription can outlast the helper, which Release removes, hence the check.
    if (m_posHelper) m_posHelper->SetActive(on);
  });
}

// Drops the load. The balloon floats on, and can still be popped.
void HM_Balloon::Release() {
  // The load must hear of it before the reference is cleared. That also makes a second call
  // harmless to the counts: OnDestroy calls this again for a balloon that has already let go, and
  // TellLoad is then skipped.
  if (m_hookedBody) TellLoad(false);
  m_hookedBody = nullptr;
  for (const Ref<Joint>& joint : m_ropeJoints) {
    // A joint that has broken leaves an empty reference behind.
    if (joint) joint->SetEnabled(false);
  }
}

void HM_Balloon::PhysicsStep() {
  if (!m_hookedBody) return;
  m_sinceTeleport += Time::STEP;
  // Either the hinge or the leash is enough: one empty reference means that the load is no longer
  // fully held.
  const bool snapped = std::ranges::any_of(m_ropeJoints, [](const Ref<Joint>& joint) { return !joint; });
  if (snapped || Distance(m_pos1->Position(), m_pos2->Position()) > MAX_STRETCH) return Release();
  if (m_sinceTeleport > NO_SUCTION_TIME) DriftToTeleport();
}

// Follows a load that has gone into a shaft, so that the string does not catch on its edge.
void HM_Balloon::DriftToTeleport() {
  const RagdollPart* part = PartOfDummy(load());
  // For the dummy the ragdoll's position decides and not the tied part's, so a limb that sticks
  // out does not draw the balloon by itself.
  const Vec2 target = part ? part->GetRagdoll().GetPos() : m_hookedBody->Position();
  if (Game::IsInCenterArea(target)) return;
  const std::vector<Teleport*> mouths = PlacementGrid::instance().WeaponsOf<Teleport>();
  if (mouths.size() < 2) return;
  // The nearer mouth of the pair; the second on a tie.
  const auto distance = [target](const Teleport* mouth) { return Distance(mouth->Position(), target); };
  const Teleport* nearer = distance(mouths[0]) < distance(mouths[1]) ? mouths[0] : mouths[1];
  // The direction is normalized, so the pull is equally strong at any distance.
  m_balloon->AddForce(Normalized(nearer->object().ToWorld(SUCTION_POINT) - GetPhysPos()) * SUCTION);
}

void HM_Balloon::FollowLoadThroughTeleports() {
  if (auto* part = m_hookedBody->TryGet<RagdollPart>()) {
    // The offset is the way the part is about to travel, and the balloon makes the same move.
    part->balloonsArriving.Subscribe(*this, [this, part](Vec2 point) { TeleportWithLoad(point - part->Position()); });
  } else if (auto* traveller = m_hookedBody->TryGet<Teleportable>()) {
    traveller->leaving.Subscribe(
        *this, [this, traveller](const Passage& passage) { TeleportWithLoad(passage.point - traveller->Position()); });
  }
}

// Comes just before the load's own move.
void HM_Balloon::TeleportWithLoad(Vec2 offset) {
  // The subscriptions stay after a release, so a former load may still call this.
  if (!m_hookedBody) return;
  object().Move(offset);
  // The load has not moved yet, so the knot is reckoned from where it will arrive.
  TurnIntoRoom(m_hookedBody->Position() + offset);
  m_sinceTeleport = 0;
  // The jump may strain the links for a moment; the normal limit returns after UNBREAKABLE_TIME.
  SetRopeBreakForce(UNBREAKABLE);
  After(UNBREAKABLE_TIME, [this] { SetRopeBreakForce(m_ropeBreakForce); });
  CountTeleportation();
}

void HM_Balloon::CountTeleportation() { Achievement260::AddBaloon(this, ++m_teleportations); }

void HM_Balloon::AnswerFreeHand() {
  const bool underHand = HM_WeaponCreater::instance().currentWeaponType() == HM_WeaponType::FREE_HAND &&
                         m_balloon->Get<Collider>().Bounds().Contains(m_mousePos);
  // One balloon at a time holds the selection. Where two overlap, the first keeps the outline and
  // the press until the hand leaves it, so one press pops one balloon.
  if (underHand && (!g_selected || g_selected == this)) {
    g_selected = this;
    m_outlining = true;
    Outline::instance().ShowHandModeObj(object(), true);
    if (Input::instance().MousePressed()) Pop();
  } else if (g_selected == this) {
    g_selected = nullptr;
    m_outlining = false;
    Outline::instance().Hide();
  }
}

void HM_Balloon::Pop() {
  // A balloon already on its way out does not burst twice, when several sharp things touch it in
  // one step for example.
  if (!m_isHooked || IsDoomed()) return;
  Object& burst = m_popFX.Instantiate(GetPhysPos());
  burst.Get<Particles>().SetColor(m_skin->GetColor());
  // The burst follows the balloon's layer, so it shows in the finishing scene too.
  burst.SetLayerOfSubtree(object().GetLayer());
  SoundManager::PlayBaloonPop(1);
  HM_WeaponCreater::instance().DestoryWeapon(object());
}

void HM_Balloon::OnDestroy() {
  // Tells the load first, while this balloon can still reach it. The limp balloon has no load and
  // is not in g_tied, so both steps pass over it.
  Release();
  std::erase(g_tied, this);
  // Only the balloon that drew the outline hides it, and the Outline may already be gone.
  if (m_outlining && Outline::TryInstance()) Outline::instance().Hide();
  // Any balloon lost in play counts, the limp one in the hand too when the player takes another weapon.
  if (Game::state() == GameState::play) Achievement263::AddPop();
}

}  // namespace zorvath
