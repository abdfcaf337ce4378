// Held weapons interrupted: by another weapon, a stop, another formation, an empty wallet or a broken box.

#include <cmath>

#include "armory_test.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/world.h"
#include "engine/text/world_text.h"
#include "game/achievements/base_achievement.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/handmode/hm_weapon_formation.h"
#include "game/handmode/picker/hand_mode_weapons_gui.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/dragon/dragon_breath.h"
#include "game/weapons/dungeon/spider/spider.h"
#include "game/weapons/lab/barrel/barrel.h"
#include "game/weapons/lab/barrel/barrel_holder.h"
#include "game/weapons/lab/lightning/lighting.h"
#include "game/weapons/lab/monstro/monstro.h"

namespace zorvath {
namespace {

using Held = HM_WeaponType;
using enum WeaponFormationType;

// The fixture only enters play, and each test sets its own wallet. Press leaves both fingers down,
// the test then interrupts the weapon, and Lift ends the gesture, so the two calls belong in
// pairs.
class HeldInMidUse : public ArmoryTest {
 protected:
  HeldInMidUse() { EnterAndPlay(); }

  // Counts the objects in the world's list that carry the component themselves; one found only on
  // a child does not count unless the list holds that child too.
  template <typename T>
  static int CountOf() {
    const auto has = [](const auto& object) { return object->template TryGet<T>() != nullptr; };
    return static_cast<int>(std::ranges::count_if(World::instance().Objects(), has));
  }
  static bool PriceShown() { return Object::Named("HM_WeaponPrice").Get<WorldText>().IsEnabled(); }

  // The first finger gets a second to bring the weapon into place before the second one sets it
  // off.
  void Press(Vec2 at) { Run(Format("touch 1 down {} {}\nseconds 1\ntouch 2 down 5 0", at.x, at.y)); }
  void Lift(Vec2 at) { Run(Format("touch 2 up 5 0\ntouch 1 up {} {}", at.x, at.y)); }
  // Fails at the first frame whose wallet is negative.
  void RunPaying(float seconds) {
    // Steps at 30 frames a second, so 4 seconds are 120 checks. A failed assertion leaves only
    // this helper; the calling test goes on.
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
      Run("frames 1");
      ASSERT_GE(Number("dollars"), 0) << "frame " << frame;
    }
  }
};

// What runs while the fingers are down, cut short by another weapon or by the stop.
TEST_F(HeldInMidUse, AnInterruptionLeavesNoSoundOrEffectOfTheOldWeapon) {
  for (bool byStop : {false, true}) {
    // The barrel comes last: one lit before a change of weapon is still flying at the next.
    for (Held type : {Held::FAN, Held::FIRE_DRAGON, Held::ICE_DRAGON, Held::TESLA, Held::MINIGUN, Held::SHOTGUN,
                      Held::ROCKET, Held::BARREL}) {
      SCOPED_TRACE(Format("{} {}", EnumName(type), byStop ? "stopped" : "changed"));
      const Vec2 finger = Dummy().GetPos() + Vec2{-3.5f, 1};
      Run(Format("money 500\nhold {}", EnumName(type)));
      Press(finger);
      Run("seconds 0.6");
      // A stop is checked at once, while a change of weapon gets two frames to take effect.
      Run(byStop ? "stop" : "hold DAGGER\nframes 2");
      EXPECT_EQ(CountOf<Lighting>(), 0);
      EXPECT_EQ(CountOf<DragonBreath>(), 0);
      // A lit barrel flies on through a change of weapon; the stop ends it.
      if (byStop || type != Held::BARREL) {
        EXPECT_EQ(Barrel::BarrelsInFlight(), 0);
      }
      Lift(finger);
      // Brings the stopped case back to where the changed one already is, in play with a dagger in
      // hand, so the price check suits both.
      if (byStop) Run("play\nseconds 3\nhold DAGGER\nframes 2");
      EXPECT_TRUE(PriceShown());
      // Only a stop must remove every weapon of the type; after a change, thrown ones may remain.
      EXPECT_TRUE(All(type).empty() || !byStop);

      // The next one of its kind is heard, and is heard to end.
      if (type != Held::FAN && type != Held::FIRE_DRAGON && type != Held::ICE_DRAGON) continue;
      Run(Format("hold {}", EnumName(type)));
      Press(finger);
      Run("seconds 0.5");
      EXPECT_TRUE(All(type).at(0)->audioSource()->IsPlaying());
      Lift(finger);
      Run("seconds 1");
      EXPECT_FALSE(All(type).at(0)->audioSource()->IsPlaying());
    }
  }
}

TEST_F(HeldInMidUse, WhatWasThrownOrLetLooseStaysThroughAChangeOfWeapon) {
  // Far enough for a bomb to be still in the air.
  const Vec2 finger{-8, 1};
  // The spider, the monstro and the barrel are counted by the objects they release, the other
  // types by the weapons themselves.
  const auto loose = [](Held type) {
    if (type == Held::SPIDER) return CountOf<Spider>();
    if (type == Held::MONSTRO) return CountOf<Monstro>();
    if (type == Held::BARREL) return CountOf<BarrelHolder>();
    return static_cast<int>(All(type).size());
  };
  for (Held type : {Held::DAGGER, Held::BOMB, Held::SPIDER, Held::MONSTRO, Held::BARREL}) {
    SCOPED_TRACE(EnumName(type));
    Run(Format("money 1000\nhold FREE_HAND\nframes 2"));
    // The baseline is taken with an empty hand, so the weapon picked next is not part of it.
    const int none = loose(type);
    Run(Format("hold {}", EnumName(type)));
    Press(finger);
    // The hand is emptied before counting, so anything above the baseline must have been let loose
    // and not merely held.
    Run("frames 2\nhold FREE_HAND\nframes 1");
    Lift(finger);
    EXPECT_GT(loose(type), none);
    Run("stop\nplay\nseconds 3");
    EXPECT_EQ(loose(type), none);
  }
}

TEST_F(HeldInMidUse, AVolleyIsPaidWholeAfterAChangeOfFormationAndNeverOnCredit) {
  Run("hold DAGGER");
  const int price = All(Held::DAGGER).at(0)->price();
  // This formation throws three daggers. At a price of 10 the wallet starts at 40 and must end at
  // 10, so all three are charged, not just one.
  HM_WeaponFormation::instance().Choose({TARGET, 2});
  Run(Format("money {}", 4 * price));
  const Vec2 finger{-5, -1};
  Run(Format("touch 1 down {} {}\nseconds 1\ntouch 2 down 5 0\nframes 2", finger.x, finger.y));
  Lift(finger);
  EXPECT_EQ(Number("dollars"), price);
  // Both wider formations cost more than the four prices in the wallet. The wallet must stay
  // whole: paying for some of the copies would be as wrong as going below zero.
  for (Formation wider : {Formation{CIRCLE, 5}, {TARGET, 3}}) {
    HM_WeaponFormation::instance().Choose(wider);
    Run(Format("money {}", 4 * price));
    Press(finger);
    RunPaying(1);
    Lift(finger);
    EXPECT_EQ(Number("dollars"), 4 * price) << "four cannot pay for " << HM_WeaponFormation::instance().objs().size();
  }

  // Copies that run for as long as they are paid, and copies whose throws fly on.
  for (Held type : {Held::FAN, Held::DAGGER, Held::FIRE_DRAGON}) {
    SCOPED_TRACE(EnumName(type));
    Run(Format("hold {}", EnumName(type)));
    HM_WeaponFormation::instance().Choose({TARGET, 2});
    const int volley = HM_WeaponFormation::instance().GetPrice();
    // Two volleys and a half, so money is left over that cannot pay for another. If a volley costs
    // 9, the start is 22, and two volleys leave 4.
    const int start = 2 * volley + volley / 2;
    Run(Format("money {}", start));
    // Achievements earned during the run add dollars, so the earnings are noted before and after,
    // and the difference is taken out of the sum.
    const int rewardsBefore = BaseAchievement::EarnedDollars(GameMode::M_HAND);
    Press(finger);
    RunPaying(4);
    Lift(finger);
    const int rewards = BaseAchievement::EarnedDollars(GameMode::M_HAND) - rewardsBefore;
    // With a start of 22, no rewards and 4 left, 18 were spent, which is two volleys of 9 with no
    // remainder.
    const int spent = start + rewards - static_cast<int>(Number("dollars"));
    // At least two and not exactly two, because rewards may pay for a further volley.
    EXPECT_GE(spent, 2 * volley);
    EXPECT_EQ(spent % volley, 0);
  }
}

TEST_F(HeldInMidUse, StickyBombsLeftByAFormationStayWhereTheyWereLeft) {
  Run("money 500\nhold STICKY_BOMB");
  HM_WeaponFormation::instance().Choose({TARGET, 2});
  Run("touch 1 down -6 2\nseconds 1\ntouch 2 down 5 0\nframes 1\ntouch 2 up 5 0");
  std::vector<std::pair<Ref<HM_BaseWeapon>, Vec2>> left;
  for (HM_BaseWeapon* bomb : All(Held::STICKY_BOMB)) {
    // Bombs still belonging to the formation move with the finger and are left out; the others are
    // kept with a copy of their position.
    if (!std::ranges::count(HM_WeaponFormation::instance().objs(), bomb)) left.emplace_back(*bomb, bomb->Position());
  }
  ASSERT_EQ(left.size(), 3u);
  // Moves the finger, and the formation with it, well away, so a bomb still tied to either would
  // show a shift.
  Run("touch 1 move -1 3\nseconds 1");
  for (const auto& [bomb, at] : left) EXPECT_LT(Distance(bomb->Position(), at), 0.01f);
}

TEST_F(HeldInMidUse, PressesOnThePickerTieNoRope) {
  const Vec2 chest = Dummy().GetPos();
  Run("hold ROPE\nclick open_picker\nframes 5");
  // The two taps would tie chest to wall if they reached the room. A finished rope would bring a
  // second one into the hand, so a count of one shows that none was made.
  Run(Format("tap {} {}\ntap -9.45 -3\nclick open_picker\nframes 2", chest.x, chest.y));
  EXPECT_EQ(All(Held::ROPE).size(), 1u);
  EXPECT_FALSE(All(Held::ROPE).at(0)->Child("ring").IsActive());
  EXPECT_FALSE(All(Held::ROPE).at(0)->Child("rope").IsActive());
}

TEST_F(HeldInMidUse, ADragonThatCannotPayBreathesNothingAtAll) {
  Run("hold ICE_DRAGON");
  // Enough for exactly three payments, so the wallet can reach zero with nothing left over.
  Run(Format("money {}", 3 * All(Held::ICE_DRAGON).at(0)->price()));
  Press(Dummy().GetPos() + Vec2{-3.5f, 0.5f});
  // The fingers are never lifted, so it is the empty wallet and not a release that must end the
  // breath and its sound.
  Run("seconds 2");
  EXPECT_EQ(Number("dollars"), 0);
  EXPECT_FALSE(All(Held::ICE_DRAGON).at(0)->Child("art/breath").Get<DragonBreath>().particlesOn());
  EXPECT_FALSE(All(Held::ICE_DRAGON).at(0)->audioSource()->IsPlaying());
}

TEST_F(HeldInMidUse, ADaggerThrownFromItsTargetSpinsNoFasterThanTwoTurnsInATenthOfASecond) {
  Run("money 500\nhold DAGGER\nmouse move -5 -1\nmouse down left\nseconds 1");
  auto& held = All(Held::DAGGER).at(0)->Get<HM_BaseRangedWeapon>();
  held.m_needUpdatePosAndAim = false;
  // Puts the dagger exactly on the nearest part, so no distance is left to the target. A spin
  // worked out from that distance could come out infinite, hence the check for a finite value
  // before the limit.
  held.object().SetPosition(Dummy().GetClosestPart(held.Position()).GetPosition());
  Run("mouse down right\nframes 1\nmouse up right\nmouse up left");
  const std::vector<HM_BaseWeapon*> daggers = All(Held::DAGGER);
  ASSERT_EQ(daggers.size(), 2u);
  const float spin = daggers.back()->Get<Body>().AngularVelocity();
  EXPECT_TRUE(std::isfinite(spin));
  // Two turns are 720 degrees, and in a tenth of a second that makes 7200 degrees a second.
  EXPECT_LE(std::abs(spin), 7200);
}

TEST_F(HeldInMidUse, ADaggerThatMeetsAWallHandleFirstFallsWithoutItsTrail) {
  Run("money 500\nhold DAGGER");
  Press({-5, -1});
  Run("frames 1");
  Lift({-5, -1});
  HM_BaseWeapon& thrown = *All(Held::DAGGER).back();
  // At angle 0 the point faces right while the dagger flies left, so the handle arrives first.
  thrown.object().SetPose({-8.2f, 0}, 0);
  thrown.Get<Body>().SetVelocity({-12, 0});
  thrown.Get<Body>().SetAngularVelocity(0);
  // The trail must be on beforehand, or finding it off later would prove nothing.
  ASSERT_TRUE(thrown.Child("trail").IsActive());
  Run("frames 6");
  EXPECT_FALSE(thrown.Child("trail").IsActive());
  EXPECT_TRUE(thrown.Child("img").IsActive()) << "it has not stuck in the wall";
  EXPECT_GT(thrown.Position().x, -9.35f);
}

// A throw that starts with its point in a wall, from a hand held at the room's edge, draws back out of it.
TEST_F(HeldInMidUse, ADaggerThrownWithItsPointInAWallLeavesIt) {
  Run("money 500\nhold DAGGER");
  Press({-5, -1});
  HM_BaseWeapon& thrown = *All(Held::DAGGER).back();
  // Angle 180 turns the point to the left, into the wall, while the velocity below leads to the
  // right and out of it.
  thrown.object().SetPose({-9.5f, 1}, 180);
  auto& body = thrown.Get<Body>();
  body.SetVelocity({1, 0});
  body.SetAngularVelocity(0);
  // Without gravity the dagger moves only sideways: 0.3 seconds at 1 unit a second take it from
  // -9.5 to about -9.2, just past the limit checked below.
  body.SetGravityScale(0);
  Lift({-5, -1});
  Run("seconds 0.3");
  EXPECT_TRUE(thrown.Child("img").IsActive()) << "it has stuck in the wall it was thrown from";
  EXPECT_GT(thrown.Position().x, -9.3f);
}

// Point first into a wall, a flying dagger stays in it, turned to point into it, and no longer touches anything.
TEST_F(HeldInMidUse, ADaggerThrownPointFirstIntoAWallSticksInIt) {
  // The left wall, the right wall and the floor, each with the angle at which the dagger should
  // come to rest.
  for (const auto& [at, way, pointing] :
       {std::tuple{Vec2{-8.2f, 0}, Vec2{-1, 0}, 180.f}, std::tuple{Vec2{8.2f, 0}, Vec2{1, 0}, 0.f},
        std::tuple{Vec2{-3, -3.6f}, Vec2{0, -1}, 270.f}}) {
    SCOPED_TRACE(Format("{} {}", way.x, way.y));
    Run("money 500\nhold DAGGER");
    Press({-5, -1});
    Run("frames 1");
    Lift({-5, -1});
    HM_BaseWeapon& thrown = *All(Held::DAGGER).back();
    // Arrives 20 degrees askew, so the final angle shows that it was turned: for the left wall
    // from 200 to 180.
    thrown.object().SetPose(at, AngleOf(way) + 20);
    auto& body = thrown.Get<Body>();
    body.SetVelocity(way * 12.f);
    body.SetAngularVelocity(0);
    body.SetGravityScale(0);
    Run("seconds 0.3");
    EXPECT_TRUE(thrown.Child("stick").IsActive());
    EXPECT_FALSE(thrown.Child("img").IsActive());
    // Compared as a difference of angles, so that 360 and 0 count as the same direction.
    EXPECT_NEAR(DeltaAngle(thrown.object().Angle(), pointing), 0, 0.01f);
    EXPECT_FALSE(thrown.Get<Collider>().IsEnabled());
  }
}

TEST_F(HeldInMidUse, ABrokenBoxIsLeftOutByWhatListedIt) {
  Run("stop");
  // The box is brought in while play is stopped, and has time to arrive before play starts.
  HandModeWeaponsGUI::instance().OpenWeapon(Held::BOX_1, false);
  Run("seconds 9\nplay\nseconds 3");
  // Copied now, because the part can no longer be asked once it is broken.
  const Vec2 box = Dummy().GetPartByType(T_BOX_1)->GetPosition();
  Run("hold TESLA");
  Press(box + Vec2{1.5f, 0.5f});
  Run("seconds 0.5");
  // Far more damage than the box should bear, dealt while the weapon beside it is running, so
  // whatever listed the box loses it in the middle of use.
  Dummy().DealDamage(T_BOX_1, 100000, SAWGUN);
  Run("seconds 1");
  Lift(box + Vec2{1.5f, 0.5f});
  ASSERT_EQ(Dummy().GetPartByType(T_BOX_1), nullptr);
  // The first tap lands where the box was and must find nothing to tie to. The wall then takes
  // only the first end, the rope stays unfinished, and the count remains one.
  Run(Format("hold ROPE\ntap {} {}\ntap -9.45 -3", box.x, box.y));
  EXPECT_EQ(All(Held::ROPE).size(), 1u);

  // Spent casings fade long before fifty more are thrown.
  Run("money 500\nhold MINIGUN");
  Press(Dummy().GetPos() + Vec2{-3.5f, 1});
  Run("seconds 6");
  // The dummy may have moved under fire, so its position is read again for the lift.
  Lift(Dummy().GetPos() + Vec2{-3.5f, 1});
}

}  // namespace
}  // namespace zorvath
