#include "armory_test.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "engine/scene/world.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "game/achievements/achievement_rule.h"
#include "game/achievements/base_achievement.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/pool_manager.h"
#include "game/grid/base_weapon.h"
#include "game/grid/placement_grid.h"
#include "game/gui/tutorial/tutorial.h"
#include "game/handmode/box/hm_box.h"
#include "game/handmode/hm_base_weapon.h"
#include "game/handmode/hm_room.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/handmode/hm_weapon_formation.h"
#include "game/handmode/picker/hand_mode_weapons_gui.h"
#include "game/ragdoll/camera/outline.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/sleeve.h"
#include "game/weapons/dungeon/goblin/goblin.h"
#include "game/weapons/dungeon/spider/spider.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {
namespace {

using Held = HM_WeaponType;
using enum WeaponFormationType;

class HandMode : public ArmoryTest {
 protected:
  void FireFrom(Vec2 at, float seconds, bool byMouse = false) {
    Run(byMouse ? Format("mouse move {} {}\nmouse down left\nseconds 1\nmouse down right", at.x, at.y)
                : Format("touch 1 down {} {}\nseconds 1\ntouch 2 down 5 0", at.x, at.y));
    Run(Format("seconds {}", seconds));
    Run(byMouse ? "mouse up right\nmouse up left" : Format("touch 2 up 5 0\ntouch 1 up {} {}", at.x, at.y));
  }
  void SummonBox(Held box) {
    HandModeWeaponsGUI::instance().OpenWeapon(box, false);
    Run("seconds 9\nplay\nseconds 3");
  }
  // The first box, hit by a few daggers.
  Ref<RagdollPart> HurtFirstBox() {
    SummonBox(Held::BOX_1);
    const Ref<RagdollPart> box = Dummy().GetPartByType(T_BOX_1);
    Run("hold DAGGER");
    FireFrom({-8.5f, -1}, 0.4f);
    return box;
  }
};

TEST_F(HandMode, AVolleyHitsForItsPriceAndNeverUnpaid) {
  Enter();
  bool byMouse = false;
  for (Held type : {Held::DAGGER, Held::MINIGUN, Held::SHOTGUN, Held::BOMB}) {
    for (auto [formation, copies] : {std::pair{Formation{}, 1}, {{TARGET, 3}, 6}, {{CIRCLE, 5}, 5}}) {
      SCOPED_TRACE(Format("{} x {}", EnumName(type), copies));
      Run(Format("play\nseconds 3\nhold {}", EnumName(type)));
      HM_WeaponFormation::instance().Choose(formation);
      const int price = copies * All(type).back()->price();
      byMouse = !byMouse;
      for (int dollars : {price - 1, price}) {
        Run(Format("money {}", dollars));
        const int rewardsBefore = BaseAchievement::EarnedDollars(GameMode::M_HAND);
        FireFrom({-5, -1}, 2, byMouse);
        const int rewards = BaseAchievement::EarnedDollars(GameMode::M_HAND) - rewardsBefore;
        EXPECT_EQ(static_cast<int>(Number("dollars")), (dollars + rewards) % price);
        EXPECT_EQ(Dummy().hits().contains(HandModeToPlacementWeaponId(type)), dollars == price);
      }
      Run("stop");
      EXPECT_TRUE(All(type).empty());
    }
  }
}

TEST_F(HandMode, WhatIsLetLooseHurtsForItsPriceAndGoesWithTheStop) {
  Enter();
  for (Held type : {Held::BLACKHOLE, Held::TESLA, Held::FIRE_DRAGON, Held::ICE_DRAGON, Held::SPIDER, Held::MONSTRO,
                    Held::FISH, Held::GOBLIN, Held::BARREL, Held::ROCKET, Held::FAN, Held::STICKY_BOMB}) {
    for (auto [formation, byMouse] :
         {std::pair{Formation{}, false}, {{}, true}, {{TARGET, 2}, false}, {{CIRCLE, 3}, true}}) {
      if (formation.type != NONE && !HM_WeaponFormation::Allows(type)) continue;
      SCOPED_TRACE(Format("{} {} {} {}", EnumName(type), EnumName(formation.type), formation.count, byMouse));
      Run(Format("money 0\nplay\nseconds 3\nhold {}", EnumName(type)));
      HM_WeaponFormation::instance().Choose(formation);
      HM_Room::instance().SetWaterLevel(type == Held::FISH ? 0.6f : 0);
      const WeaponType damageId = HandModeToPlacementWeaponId(type);
      // The black hole is held at the finger, and a sticky bomb is left where the dummy lies.
      const Vec2 finger = Dummy().GetPos() + (type == Held::BLACKHOLE     ? Vec2{-1, 1}
                                              : type == Held::STICKY_BOMB ? Vec2{-2.2f, 0}
                                                                          : Vec2{-3.5f, 1});
      FireFrom(finger, 1, byMouse);
      EXPECT_FALSE(Dummy().hits().contains(damageId));
      EXPECT_EQ(Number("dollars"), 0);

      const int volley = std::max(1, HM_WeaponFormation::instance().GetPrice()) *
                         (formation.type == NONE ? All(type).back()->price() : 1);
      const int start = 240 / volley * volley;
      Run(Format("money {}", start));
      const int rewardsBefore = BaseAchievement::EarnedDollars(GameMode::M_HAND);
      FireFrom(finger, 2, byMouse);
      Run("seconds 10");
      const int spent = start + BaseAchievement::EarnedDollars(GameMode::M_HAND) - rewardsBefore -
                        static_cast<int>(Number("dollars"));
      // The fan only blows, and a ring of sticky bombs hangs clear of a dummy that lies still.
      const bool hurts = type != Held::FAN && !(type == Held::STICKY_BOMB && formation.type == CIRCLE);
      EXPECT_EQ(Dummy().hits().contains(damageId), hurts);
      EXPECT_GT(spent, 0);
      EXPECT_EQ(spent % volley, 0) << "a volley costs " << volley;
      EXPECT_GE(Number("dollars"), 0);
      Run("money 240");
      FireFrom(finger, 0.3f, byMouse);
      Run("stop");
      EXPECT_TRUE(All(type).empty());
    }
  }
}

TEST_F(HandMode, AFormationComesBackAfterAWeaponThatAllowsNone) {
  Enter();
  Run("play\nhold DAGGER");
  HM_WeaponFormation::instance().Choose({TARGET, 2});
  Run("hold AXE\nframes 2");
  EXPECT_TRUE(All(Held::DAGGER).empty());
  EXPECT_EQ(All(Held::AXE).size(), 1u);
  Run("hold SHOTGUN\nframes 2");
  EXPECT_EQ(All(Held::SHOTGUN).size(), 3u);

  // In the picker, the formation in use is the one that cannot be chosen again.
  GameSave::SetHandModeFormationsOpened(true);
  Run("click open_picker\nframes 2");
  const Object& formations = Object::Named("Canvas").Child("HandModeWeaponsGUI/screen/panel/formations/open");
  for (const char* name : {"none", "t2", "t3", "c2", "c3"}) {
    EXPECT_EQ(formations.Child(name).Get<Button>().IsInteractable(), std::string_view(name) != "t2") << name;
  }
  Run("click formations/open/c3\nframes 2\nclick open_picker\nframes 2");
  EXPECT_EQ(HM_WeaponFormation::instance().chosen(), (Formation{CIRCLE, 5}));
  EXPECT_TRUE(formations.Child("t2").Get<Button>().IsInteractable());
  EXPECT_FALSE(formations.Child("c3").Get<Button>().IsInteractable());
}

// A ring's copies stand a whole number of degrees apart, at the distance the formation last measured: from the
// finger on the first frame, and 2 from then on.
TEST_F(HandMode, ARingStandsWholeDegreesApartRoundTheMiddle) {
  Enter();
  Run("play\nseconds 3\nhold MINIGUN\ntouch 1 down -6 1\nframes 2");
  const Vec2 middle = Dummy().GetPartByType(T_BODY_1)->GetPosition();
  const float fingerDistance = Distance(HM_BaseWeapon::PointerInWorld(), middle);
  HM_WeaponFormation::instance().Choose({CIRCLE, 7});
  const auto& copies = HM_WeaponFormation::instance().objs();
  ASSERT_EQ(copies.size(), 7u);
  for (float radius : {fingerDistance, 2.f}) {
    Run("frames 1");
    const Vec2 centre = Dummy().GetPartByType(T_BODY_1)->GetPosition();
    for (std::size_t i = 0; i < copies.size(); ++i) {
      SCOPED_TRACE(Format("{} {}", radius, i));
      EXPECT_NEAR(Distance(copies[i]->Position(), centre), radius, 0.05f);
      if (i == 0) continue;
      const float step =
          DeltaAngle(AngleOf(copies[i]->Position() - centre), AngleOf(copies[i - 1]->Position() - centre));
      EXPECT_NEAR(std::abs(step), 51, 0.05f);
    }
  }
}

TEST_F(HandMode, APickedWeaponIsFreshExceptTheBarrelAndAPauseLeavesTheFreeHand) {
  Enter();
  HandModeWeaponsGUI::instance().OpenWeapon(Held::BARREL, false);
  Run("play\nseconds 2");
  HM_WeaponCreater& creator = HM_WeaponCreater::instance();
  for (auto [type, kept] : {std::pair{Held::DAGGER, false}, {Held::BARREL, true}}) {
    SCOPED_TRACE(EnumName(type));
    Run(Format("hold {}", EnumName(type)));
    const Ref<Object> held = *creator.currentWeapon();
    Run(Format("click open_picker\nframes 5\nclick weapons/{}\nframes 2", EnumName(type)));
    EXPECT_EQ(creator.currentWeapon() == held.get(), kept);
    EXPECT_EQ(static_cast<bool>(held), kept);
    EXPECT_EQ(creator.currentWeaponType(), type);
  }

  Run("click b_Pause\nseconds 0.5");
  EXPECT_EQ(creator.currentWeaponType(), Held::FREE_HAND);
  Run("click mainMenuButtons/play\nseconds 0.5\nstop\nplay\nframes 2");
  EXPECT_EQ(creator.currentWeaponType(), Held::FREE_HAND);

  // Paused while building, the next play starts with the free hand as well.
  Run("hold DAGGER\nstop\nexpect state == build\nclick b_Pause\nseconds 0.5");
  EXPECT_EQ(creator.currentWeaponType(), Held::FREE_HAND);
  Run("click mainMenuButtons/play\nseconds 0.5\nplay\nframes 2");
  EXPECT_EQ(creator.currentWeaponType(), Held::FREE_HAND);
}

// A weapon taken in hand appears under the pointer; a silent copy where its template stands, for its maker to place.
TEST_F(HandMode, OnlyAWeaponTakenInHandAppearsAtThePointer) {
  Enter();
  Run("play\nseconds 1\nmouse move 5 2\nframes 1");
  HM_WeaponCreater& creator = HM_WeaponCreater::instance();
  for (Held type : {Held::DAGGER, Held::BOMB, Held::ROPE}) {
    SCOPED_TRACE(EnumName(type));
    EXPECT_GT(Distance(creator.CreateWeapon(type, true).Position(), Vec2{5, 2}), 1);
    EXPECT_NEAR(Distance(creator.CreateWeapon(type, false).Position(), Vec2{5, 2}), 0, 0.01f);
  }
}

TEST_F(HandMode, ThePickerStopsTheGameAndOffersOnlyWhatIsUnlocked) {
  Enter();
  Run("play\nseconds 2\nclick open_picker\nframes 10\nexpect speed == 0");
  EXPECT_FALSE(Object::Named("Canvas").Child("HandModeWeaponsGUI/screen/panel/weapons/AXE/icon").IsActive());
  Object& help = Object::Named("Canvas").Child("HandModeWeaponsGUI/screen/panel/help/page");
  Run("click help/open\nframes 2");
  EXPECT_TRUE(help.IsActive());
  Run("click page/panel/close\nframes 2");
  EXPECT_FALSE(help.IsActive());
  // Over the help, a tap on the picker's opener only takes the help away.
  const Vec2 opener = Object::Named("Canvas").Child("HandModeWeaponsGUI/open_picker").Position();
  Run(Format("click help/open\nframes 2\ntap {} {}\nframes 2\nexpect speed == 0", opener.x, opener.y));
  EXPECT_FALSE(help.IsActive());
  Run("click weapons/DAGGER\nframes 2\nexpect speed == 1");
  EXPECT_EQ(HM_WeaponCreater::instance().currentWeaponType(), Held::DAGGER);

  // Escape closes the picker, which stands in front of the room, rather than pausing behind it.
  Run("click open_picker\nframes 10\nkey escape\nframes 2\nexpect speed == 1\nexpect screen == SPEED");
  EXPECT_FALSE(HandModeWeaponsGUI::instance().isShowing());
}

// The open picker holds the weapons back, wherever the pointer is in the room.
TEST_F(HandMode, ThePickerHoldsTheWeaponsBack) {
  Enter();
  Run("play\nseconds 2\nhold MINIGUN\nmouse move -1 -3\nframes 2");
  EXPECT_TRUE(HM_BaseWeapon::isCanAttack());
  Run("click open_picker\nframes 10\nmouse move -1 -3\nframes 2");
  ASSERT_TRUE(HandModeWeaponsGUI::instance().isShowing());
  EXPECT_FALSE(HM_BaseWeapon::isCanAttack());
}

TEST_F(HandMode, TheTutorialLeadsToTheFirstDagger) {
  Run("mode 5\nseconds 2");
  Run("click 0/msg/button");
  Run("seconds 1\nplay\nseconds 4\nclick open_picker\nframes 10\nclick weapons/DAGGER");
  EXPECT_EQ(GameSave::GetArmoryTutorialProgress(), armory_stage::ATTACK);
  FireFrom({-5, -1}, 1);
  EXPECT_EQ(GameSave::GetArmoryTutorialProgress(), armory_stage::PRESS_STOP);
  Run("stop");
  EXPECT_EQ(GameSave::GetArmoryTutorialProgress(), armory_stage::MONEY_AND_WEAPONS);
}

// The shotgun's delay runs from the moment the shot lands, not from the moment it is paid for.
TEST_F(HandMode, TheShotgunWaitsItsDelayAfterEachShotLands) {
  Enter();
  Run("play\nseconds 3\nmoney 1000\nhold SHOTGUN\ntouch 1 down -5 -1\nseconds 1\ntouch 2 down 5 0");
  std::vector<float> paidAt;
  for (float dollars = Number("dollars"), now = 0; paidAt.size() < 4; now += Time::Delta()) {
    ASSERT_LT(now, 6) << "the shotgun stopped firing";
    Run("frames 1");
    if (Number("dollars") < dollars) paidAt.push_back(now);
    dollars = Number("dollars");
  }
  // Its delay, and the part of its animation that leads up to the shot.
  constexpr float DELAY = 0.75f, LEAD = 0.09f;
  for (std::size_t i = 1; i < paidAt.size(); ++i) {
    EXPECT_GT(paidAt[i] - paidAt[i - 1], DELAY + LEAD - 0.02f);
    EXPECT_LT(paidAt[i] - paidAt[i - 1], DELAY + LEAD + 0.06f);
  }
}

// A dagger that strikes a part stays as it struck, its blade drawn behind the body.
TEST_F(HandMode, ADaggerStaysInAPartAsItStruck) {
  Enter();
  Run("play\nseconds 3\nmoney 10\nhold DAGGER");
  FireFrom({-5, -1}, 1);
  const std::vector<HM_BaseWeapon*> daggers = All(Held::DAGGER);
  ASSERT_EQ(daggers.size(), 2u);
  const Object& thrown = daggers.back()->object();
  ASSERT_TRUE(thrown.Parent() && thrown.Parent()->TryGet<RagdollPart>());
  EXPECT_TRUE(thrown.Child("img").IsActive());
  EXPECT_FALSE(thrown.Child("stick").IsActive());
  EXPECT_EQ(thrown.Child("img").Get<Sprite>().GetSortingLayer(), SortingLayer("Weapons1Back"));
}

// A held spider turns towards its target twice in a frame, so about twice as fast as the other held weapons.
TEST_F(HandMode, AHeldSpiderTurnsTwiceAsFast) {
  Enter();
  Run("play\nseconds 3");
  std::map<Held, float> leftToTurn;
  for (Held type : {Held::MINIGUN, Held::SPIDER}) {
    Run(Format("hold {}\ntouch 1 down -6 3\nseconds 2", EnumName(type)));
    const Object& held = *HM_WeaponCreater::instance().currentWeapon();
    const float before = held.Angle();
    Run("touch 1 move -6 -3\nframes 1");
    const Vec2 target = Dummy().GetClosestPart(held.Position()).GetPosition();
    const float wanted = AngleOf(target - Vec2{-6, -3});
    leftToTurn[type] = DeltaAngle(held.Angle(), wanted) / DeltaAngle(before, wanted);
    Run("touch 1 up -6 -3");
  }
  EXPECT_NEAR(leftToTurn[Held::SPIDER], std::pow(leftToTurn[Held::MINIGUN], 2), 0.05f);
}

// A cannon comes to the hand loaded: each paid shot, the first one too, lets a goblin out.
TEST_F(HandMode, EachShotOfTheGoblinCannonFiresAGoblin) {
  Enter();
  Run("play\nseconds 3\nmoney 80\nhold GOBLIN");
  const Vec2 finger = Dummy().GetPos() + Vec2{-3.5f, 1};
  for (int shot = 1; shot <= 2; ++shot) {
    SCOPED_TRACE(Format("shot {}", shot));
    const auto before = Object::WithTag("goblin").size();
    FireFrom(finger, 0.3f);
    EXPECT_EQ(Number("dollars"), 80 - 40 * shot);
    EXPECT_EQ(Object::WithTag("goblin").size(), before + 1);
  }
}

// The minigun's casings fall through the dummy; all lie about for 3 s.
TEST_F(HandMode, CasingsLieAboutForThreeSeconds) {
  Enter();
  for (auto [type, layer] : {std::pair{Held::MINIGUN, "bullet_ignore_ragdoll"}, {Held::SHOTGUN, ""}}) {
    SCOPED_TRACE(EnumName(type));
    Run(Format("play\nseconds 3\nmoney 1000\nhold {}", EnumName(type)));
    FireFrom({-5, -1}, 0.8f);
    std::vector<const Sleeve*> casings;
    for (const std::unique_ptr<Object>& object : World::instance().Objects()) {
      if (const auto* sleeve = object->TryGet<Sleeve>(); sleeve && !object->IsDoomed()) casings.push_back(sleeve);
    }
    ASSERT_FALSE(casings.empty());
    for (const Sleeve* casing : casings) {
      EXPECT_GT(casing->m_lifeTime, 1.5f);
      EXPECT_LE(casing->m_lifeTime, 3);
      if (*layer) {
        EXPECT_EQ(casing->object().GetLayer(), Layer(layer));
      }
    }
    Run("stop");
  }
}

TEST_F(HandMode, ABoltIsOnlyPaidForOverAPart) {
  Enter();
  Run("play\nseconds 3\nmoney 20\nhold BOLT");
  FireFrom({-6, 2}, 0.2f);
  EXPECT_EQ(Number("dollars"), 20);
  FireFrom(Dummy().GetPartByType(T_BODY_1)->GetPosition(), 0.2f);
  EXPECT_EQ(Number("dollars"), 0);
  ASSERT_EQ(All(Held::BOLT).size(), 2u);

  // A pin that tears loose is gone in the next frame.
  HM_BaseWeapon& pinned = *All(Held::BOLT).back();
  pinned.OnJointBreak(pinned.Get<HingeJoint>());
  EXPECT_FALSE(pinned.IsDoomed());
  Run("frames 2");
  EXPECT_EQ(All(Held::BOLT).size(), 1u);
}

TEST_F(HandMode, TheWaterDrainsAtAStop) {
  Enter();
  Run("play\nseconds 3");
  HM_Room::instance().SetWaterLevel(0.5f);
  Run("frames 2");
  EXPECT_TRUE(HM_Room::instance().IsObjInHMWater(Dummy().GetPartByType(T_BODY_1)->object()));
  Run("stop");
  EXPECT_EQ(HM_Room::instance().waterLevel(), 0);
}

TEST_F(HandMode, ANewWaterLevelCountsTheBombsInItAfresh) {
  Enter();
  Run("play\nseconds 3");
  // Over the top: a bomb, which floats, stays under the surface.
  HM_Room::instance().SetWaterLevel(0.98f);
  Run("seconds 1\nmove-dummy 7 0");
  Run("hold BOMB\ntouch 1 down -8 0\nseconds 1\ntouch 2 down 5 0\nframes 1\ntouch 2 up 5 0\ntouch 1 up -8 0");
  // The thrown one, away from the dummy and the boxes.
  const Ref<Body> bomb = All(Held::BOMB).back()->Get<Body>();
  bomb->object().SetPosition({-4.5f, 3});
  bomb->Stop();
  Run("hold FREE_HAND\nseconds 2");
  AchievementRule& bombsInWater = AchievementRule::Of(257);
  const auto count = [&] { return bombsInWater.Poll({Time::FRAME, Time::Now()}); };
  ASSERT_TRUE(bomb);
  ASSERT_EQ(count(), 1);
  for (float level : {0.99f, 1.f, 0.f, 0.98f}) {
    HM_Room::instance().SetWaterLevel(level);
    Run("frames 2");
    EXPECT_EQ(count(), level > 0 ? 1 : 0) << "at " << level;
  }
}

TEST_F(HandMode, ABoxAskedForInPlayComesOnceAHundredAndTwentyOneFramesHavePassedSinceTheStop) {
  Enter();
  Run("play\nseconds 3");
  HandModeWeaponsGUI::instance().OpenWeapon(Held::BOX_2, false);
  const auto boxes = [] {
    return std::ranges::count_if(World::instance().Objects(), [](const std::unique_ptr<Object>& thing) {
      return thing->TryGet<HM_Box>() != nullptr;
    });
  };
  Game::instance().StopPlay();
  RunFrames(121);
  ASSERT_NE(Game::instance().GetRagdoll(), nullptr);
  EXPECT_EQ(boxes(), 0);
  RunFrames(1);
  EXPECT_EQ(boxes(), 1);
}

TEST_F(HandMode, ABoxHealsBetweenPlaysAndPaysOnceForGood) {
  Enter();
  const double dollars = Number("dollars");
  const Ref<RagdollPart> box = HurtFirstBox();
  EXPECT_GT(box->GetDamage(), 0);
  Run("stop\nplay\nseconds 3");
  EXPECT_EQ(box->GetDamage(), 0);

  FireFrom({-8.5f, -1}, 1.3f);
  Run("seconds 1\nstop");
  EXPECT_FALSE(box);
  EXPECT_GE(Number("dollars"), dollars + 100);
  Run("menu\nrestart\nmode 5");
  EXPECT_GE(Number("dollars"), dollars + 100);
  SummonBox(Held::BOX_1);
  EXPECT_EQ(Dummy().GetPartByType(T_BOX_1), nullptr);
}

// A stopped box heals once, on the fifth frame after the room returns to building.
TEST_F(HandMode, ABoxHealsOnceAFewFramesAfterTheStop) {
  Enter();
  const Ref<RagdollPart> box = HurtFirstBox();
  ASSERT_GT(box->GetDamage(), 0);
  Run("mouse move 8.15 -4.86\nmouse down left");
  ASSERT_EQ(Game::state(), GameState::play);
  Run("mouse up left");
  int building = -1, healed = -1;
  for (int frame = 0; healed < 0; ++frame) {
    ASSERT_LT(frame, 600);
    Run("frames 1");
    if (building < 0 && Game::state() == GameState::build) building = frame;
    if (box->GetDamage() == 0) healed = frame;
  }
  // The box saw the room return to building in the frame of the press, one before the first frame counted here.
  EXPECT_EQ(healed - building, 4);
}

// Two boxes left overlapping in the building both step apart, until even their edges are clear of each other.
TEST_F(HandMode, OverlappingBoxesStepApart) {
  Enter();
  HandModeWeaponsGUI::instance().OpenWeapon(Held::BOX_1, false);
  HandModeWeaponsGUI::instance().OpenWeapon(Held::BOX_2, false);
  Run("seconds 9");
  const auto box = [](int type) -> Object& {
    const auto isIt = [type](const std::unique_ptr<Object>& object) {
      const auto* part = object->TryGet<RagdollPart>();
      return part && part->GetPartType() == type;
    };
    return **std::ranges::find_if(World::instance().Objects(), isIt);
  };
  Object &first = box(T_BOX_1), &second = box(T_BOX_2);
  const float width = first.Get<Collider>().Bounds().Size().x;
  // Nearer than the weapons' old rule of thumb for an overlap would notice, but overlapping all the same.
  second.SetPosition(first.Position() + Vec2{width * 0.8f, 0});
  const Vec2 firstAt = first.Position();
  Run("seconds 4");
  EXPECT_FALSE(first.Get<Collider>().Bounds().Overlaps(second.Get<Collider>().Bounds()));
  EXPECT_LT(first.Position().x, firstAt.x - 0.02f);
}

TEST_F(HandMode, TheLastBoxNeedsAllFourKindsOfDamage) {
  Enter();
  SummonBox(Held::BOX_4);
  for (WeaponType weapon : {SAWGUN, MINIGUN, GRANATOMET, LIGHTNING}) {
    EXPECT_FALSE(HM_Box::WasDestroyed(3));
    Dummy().DealDamage(T_BOX_4, 1000, weapon);
    Run("frames 2");
  }
  EXPECT_TRUE(HM_Box::WasDestroyed(3));
}

TEST_F(HandMode, AMineThatClingsToABoxStaysInTheRoomWhetherTheBoxHealsOrBreaks) {
  Enter();
  SummonBox(Held::BOX_1);
  Run("stop\nlevel 0 2\nplace 0 centre 4 -2");
  const Ref<BaseWeapon> mine = PlacementGrid::instance().GetObjects().back()->weapon();
  for (const bool breaks : {false, true}) {
    SCOPED_TRACE(breaks ? "the box breaks" : "the box heals");
    Run("play\nseconds 1");
    RagdollPart& box = *Dummy().GetPartByType(T_BOX_1);
    mine->object().SetPosition(box.GetPosition());
    Run("frames 3");
    ASSERT_EQ(mine->object().Parent(), &box.object());
    if (breaks) Dummy().DealDamage(T_BOX_1, 100000, SAWGUN);
    Run("seconds 1\nstop");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->object().Parent(), nullptr);
  }
}

// The dummy is gone two frames into the stop, and what clings to a box lives on until the box heals, three frames
// later. A goblin's bite in between lands on nothing.
TEST_F(HandMode, AGoblinOnABoxBitesNothingOnceTheDummyIsGone) {
  Enter();
  SummonBox(Held::BOX_1);
  RagdollPart& box = *Dummy().GetPartByType(T_BOX_1);
  const Vec2 at = box.GetPosition() + Vec2{-2.5f, 1};
  Run(Format("hold GOBLIN\ntouch 1 down {} {}\nseconds 1\ntouch 2 down 5 0", at.x, at.y));
  const auto goblinOnTheBox = [&box]() -> Goblin* {
    for (Object* child : box.object().Children()) {
      if (auto* goblin = child->TryGet<Goblin>()) return goblin;
    }
    return nullptr;
  };
  for (int frame = 0; frame < 600 && !goblinOnTheBox(); ++frame) Run("frames 1");
  Run(Format("touch 2 up 5 0\ntouch 1 up {} {}", at.x, at.y));
  ASSERT_NE(goblinOnTheBox(), nullptr);
  // From one bite to the next is a third of a second: the stop comes six frames after a bite.
  for (float health = box.GetCurrHealth(); box.GetCurrHealth() == health;) Run("frames 1");
  Run("frames 6");
  Game::instance().StopPlay();
  const Ref<Goblin> goblin = goblinOnTheBox();
  for (int frame = 0; frame < 8; ++frame) Run("frames 1");
  EXPECT_FALSE(goblin);
  EXPECT_EQ(box.GetDamage(), 0);
}

// The pupil stays within 0.12 of the eye's middle, and turns half as far as it has moved round from the right.
TEST_F(HandMode, ABoxsEyeLeansTowardsWhatItWatches) {
  Enter();
  SummonBox(Held::BOX_1);
  Object& eye = Dummy().GetPartByType(T_BOX_1)->Child("art/eye");
  Run("hold DAGGER");
  float leanest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Run("frames 1");
    const Vec2 local = eye.LocalPosition();
    ASSERT_LE(Length(local), 0.12f + 1e-5f);
    if (local == Vec2{}) continue;
    EXPECT_NEAR(DeltaAngle(eye.LocalAngle(), -AngleOf(local) / 2), 0, 0.01f) << "at frame " << frame;
    leanest = std::max(leanest, std::abs(DeltaAngle(eye.LocalAngle(), 0)));
  }
  EXPECT_GT(leanest, 0.5f);
}

// The eye only looks: however often it picks what to watch, the game's chance is left alone.
TEST_F(HandMode, ABoxsEyeDrawsNothingFromTheGamesChance) {
  Enter();
  SummonBox(Held::BOX_1);
  Run("stop\nseconds 3");
  Generator before = Random::Stream();
  Run("seconds 12");
  EXPECT_EQ(Random::Stream().Next(), before.Next());
}

// The price over the hand: what the next attack costs, or the next volley, green while the wallet can pay it.
TEST_F(HandMode, ThePriceFloatsOverTheHandInGreenOrRed) {
  Enter();
  Run("play");
  Object* found = Object::Find("HM_WeaponPrice");
  ASSERT_NE(found, nullptr);
  const auto& text = found->Get<WorldText>();
  const auto shows = [&text](std::string_view price) { return text.IsEnabled() && text.GetText() == price; };

  Run("hold FREE_HAND\nframes 2");
  EXPECT_FALSE(text.IsEnabled()) << "the bare hand costs nothing";
  Run("hold ROPE\nframes 2");
  EXPECT_TRUE(shows("$ 0"));
  Run("hold MACE\nframes 2");
  const auto& mace = HM_WeaponCreater::instance().currentWeapon()->Get<HM_BaseWeapon>();
  const Vec2 overHolder = mace.Child("holder").Position() + Vec2{0, mace.priceOffset()};
  EXPECT_EQ(found->Position(), overHolder);

  Run("hold DAGGER");
  HM_WeaponFormation::instance().Choose({TARGET, 3});
  const int volley = 6 * All(Held::DAGGER).front()->price();
  for (const int dollars : {volley, volley - 1}) {
    Run(Format("money {}\nframes 2", dollars));
    EXPECT_TRUE(shows(Format("$ {}", volley)));
    const Color colour = text.GetColor();
    EXPECT_EQ(colour.g > colour.r, dollars == volley) << "green while the wallet can pay, red while it cannot";
  }
}

// A blast goes back to its pool as soon as its flash has had its time.
TEST_F(HandMode, ABlastIsBackInItsPoolWhenItsCycleIsOver) {
  Enter();
  Run("play");
  Object& pools = PoolManager::instance().object();
  const auto liveBlasts = [&pools] {
    std::vector<Object*> live;
    pools.ForSubtree([&live](Object& object) {
      const bool pooled = object.Parent() && object.Parent()->TryGet<PoolManager>();
      if (pooled && object.IsActive() && object.Name().starts_with("explosion")) live.push_back(&object);
    });
    return live;
  };
  for (Held type : {Held::ROCKET, Held::BOMB}) {
    SCOPED_TRACE(EnumName(type));
    Run(Format("money 500\nhold {}\ntouch 1 down -5 -1\nseconds 1\ntouch 2 down 5 0", EnumName(type)));
    for (int frame = 0; frame < 300 && liveBlasts().empty(); ++frame) Run("frames 1");
    Run("touch 2 up 5 0\ntouch 1 up -5 -1");
    ASSERT_FALSE(liveBlasts().empty());
    const Ref<Object> blast = *liveBlasts().begin();
    const float cycle = blast->Get<Particles>().Duration();
    int frames = 1;
    for (; blast->IsActive() && frames < 100; ++frames) Run("frames 1");
    EXPECT_NEAR(static_cast<float>(frames) * Time::FRAME, cycle, 1.5f * Time::FRAME);
    Run("seconds 2");
  }
}

// A thrown dagger or bomb comes out of a teleport without a trail for a moment, and what its trail drew up to the
// entry stays there for that moment only.
TEST_F(HandMode, AThrowComesThroughATeleportWithItsTrailAfterAMoment) {
  Enter();
  Run("play");
  Object& entry = Object::Create("entry");
  Object& exit = Object::Create("exit");
  for (const auto& [type, tag, gap] : {std::tuple{Held::DAGGER, "dagger", 0.05f}, {Held::BOMB, "hm_bomb", 0.1f}}) {
    SCOPED_TRACE(EnumName(type));
    Run(Format("money 500\nhold {}\ntouch 1 down -7 2\nseconds 1\ntouch 2 down 5 0\nframes 4", EnumName(type)));
    Run("touch 2 up 5 0\ntouch 1 up -7 2");
    Trail* trail = nullptr;
    for (Object* thrown : Object::WithTag(tag)) {
      for (Trail* each : thrown->GetAllBelow<Trail>()) {
        if (each->IsEmitting() && !each->IsEmpty()) trail = each;
      }
    }
    ASSERT_NE(trail, nullptr);
    const Ref<Trail> kept = *trail;
    ASSERT_TRUE(trail->object().TryGetAbove<Teleportable>()->Pass({entry, exit, {0, 2}, {0, -1}}));
    int dark = 0;
    for (; kept && !kept->IsEmitting() && dark < 30; ++dark) Run("frames 1");
    EXPECT_NEAR(static_cast<float>(dark) * Time::FRAME, gap, Time::FRAME);
    Run("seconds 3");
  }
}

// A released spider has a silhouette for the balloon's outline, which runs and rests with it but never bites.
TEST_F(HandMode, ALooseSpidersOutlineCopiesAllButItsBite) {
  Enter();
  Run("play\nmoney 500\nhold SPIDER\ntouch 1 down -5 1\nseconds 1\ntouch 2 down 5 0\nframes 3\ntouch 2 up 5 0");
  std::vector<Object*> spiders = Object::WithTag("spider");
  ASSERT_EQ(spiders.size(), 1u);
  const Ref<Object> spider = *spiders.front();
  const Animator &figure = spider->Child("m_spider_animation").Get<Animator>(),
                 &silhouette = spider->Child("outline").Get<Animator>();
  std::set<int> seen;
  for (int frame = 0; frame < 600 && spider; ++frame) {
    Run("frames 1");
    if (!spider) break;
    const int pose = figure.GetInt("state");
    seen.insert(pose);
    EXPECT_EQ(silhouette.GetInt("state"), pose == Spider::ATTACK ? silhouette.GetInt("state") : pose);
    EXPECT_NE(silhouette.GetInt("state"), Spider::ATTACK);
  }
  EXPECT_TRUE(seen.contains(Spider::ATTACK));
}

// Under a balloon, a released spider is outlined like a held weapon.
TEST_F(HandMode, ABalloonOutlinesALooseSpider) {
  Enter();
  Run("play\nmoney 500\nhold SPIDER\ntouch 1 down -5 1\nseconds 1\ntouch 2 down 5 0\nframes 3\ntouch 2 up 5 0");
  const Ref<Object> spider = *Object::WithTag("spider").front();
  Run("touch 1 up -5 1\nhold BALLOON\nseconds 0.5");
  // The balloon hangs beside the finger, on the side of the room's middle.
  const auto under = [&spider] {
    const Vec2 at = spider->Position();
    return Vec2{at.x < 0 ? at.x - 2 : at.x + 2, at.y};
  };
  Run(Format("touch 1 down {} {}", under().x, under().y));
  bool outlined = false;
  for (int frame = 0; frame < 10 && spider; ++frame) {
    Run(Format("touch 1 move {} {}\nframes 1", under().x, under().y));
    outlined |= Outline::instance().isShowing();
  }
  EXPECT_TRUE(outlined);
}

}  // namespace
}  // namespace zorvath
