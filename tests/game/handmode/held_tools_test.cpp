// The balloon, the rope, the swung weapons, the bombs and the fan.

#include "armory_test.h"
#include "engine/audio/sound_source.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/achievements/achievement_rule.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/handmode/bomb/hm_bomb.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/ragdoll/ragdoll_part_position_helper.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {
namespace {

using Held = HM_WeaponType;

// The fixture enters play with 500 in the wallet, and its tests act through script commands before
// reading the live objects. The helpers build gestures from two fingers: the first aims or carries
// and stays down, while a press of the second puts the held weapon to use.
class HeldTools : public ArmoryTest {
 protected:
  HeldTools() { EnterAndPlay("money 500"); }

  // The index follows the order of All, so it shifts once an earlier balloon is gone. An index
  // past the end throws instead of reading beyond the list.
  static HM_Balloon& Balloon(std::size_t index) { return All(Held::BALLOON).at(index)->Get<HM_Balloon>(); }

  void Finger(const char* verb, Vec2 at) { Run(Format("touch 1 {} {} {}", verb, at.x, at.y)); }
  void TapSecondFinger() { Run("touch 2 down 5 0\nframes 1\ntouch 2 up 5 0"); }
  // Ties the held balloon to the load. The load's position is read once, after the wait, and the
  // whole gesture uses it. The press starts 2 units further out from the middle of the room: a
  // load at x 3 is approached from 5, one at -3 from -5. The second finger must tap while the
  // first is still down.
  void TieTo(const Component& load) {
    Run("frames 12");
    const Vec2 at = load.Position();
    Finger("down", at + Vec2{at.x > 0 ? 2 : -2, 0});
    TapSecondFinger();
    Finger("up", at);
  }
  // Four passes of a stroke right and a stroke back, so one missed stroke does not decide the
  // test.
  void SwingThroughDummy() {
    for (int pass = 0; pass < 4; ++pass) Run("drag -4 -3.6 4 -3.6 0.7\nseconds 0.5\ndrag 4 -3.6 -4 -3.6 0.7");
  }
};

TEST_F(HeldTools, EachHurtsForItsPriceAndNeverUnpaid) {
  // The damage is looked up under the id paired with each weapon, which need not resemble the
  // weapon's own name.
  for (auto [type, damageId] :
       {std::pair{Held::AXE, M_AXE}, {Held::MACE, HOOK}, {Held::BOMB, GRANATOMET}, {Held::STICKY_BOMB, MINE}}) {
    for (bool affordable : {false, true}) {
      SCOPED_TRACE(Format("{} {}", EnumName(type), affordable));
      Run(Format("stop\nplay\nseconds 3\nhold {}", EnumName(type)));
      // The price is read from the newest weapon of the type, since its wallet can only be set
      // once it is held.
      const int price = All(type).back()->price();
      // One short, or exactly enough. With a price of 5, a wallet of 4 must stay at 4 and a wallet
      // of 5 must end at 0, which leaves nothing for a second charge.
      Run(Format("money {}", affordable ? price : price - 1));
      if (type == Held::AXE || type == Held::MACE) {
        SwingThroughDummy();
      } else {
        // The left button carries the bomb to a point 2.2 units left of the dummy and stays down
        // while the right button uses it.
        Run(Format("mouse move {} -3.5\nmouse down left\nseconds 1", Dummy().GetPos().x - 2.2f));
        Run("mouse down right\nseconds 2\nmouse up right\nmouse up left");
      }
      EXPECT_EQ(Dummy().hits().contains(damageId), affordable);
      EXPECT_EQ(Number("dollars"), affordable ? 0 : price - 1);
      EXPECT_FALSE(Dummy().isHanging());
    }
  }
}

// A swung weapon's grip goes all the way to the finger, down to the edge of the room, and one that cannot pay
// passes through the dummy without fading.
TEST_F(HeldTools, ASwungWeaponFollowsTheFingerToTheRoomsEdge) {
  for (Held type : {Held::AXE, Held::MACE}) {
    SCOPED_TRACE(EnumName(type));
    Run(Format("stop\nplay\nseconds 3\nmoney 0\nhold {}", EnumName(type)));
    Finger("down", {1, -4.5f});
    Run("seconds 2");
    const Object& held = All(type).back()->object();
    // The axe has the joint on its root object, the mace on its holder child. The check is on the
    // point the joint pulls towards, not on where the body has got to.
    const auto& grip = type == Held::AXE ? held.Get<TargetJoint>() : held.Child("holder").Get<TargetJoint>();
    EXPECT_NEAR(grip.Target().y, -4.5f, 0.01f);
    Finger("up", {1, -4.5f});
    // The layer and fading checks below concern the axe alone.
    if (type != Held::AXE) continue;
    SwingThroughDummy();
    EXPECT_EQ(held.GetLayer(), Layer("hm_axe_used"));
    EXPECT_EQ(held.Get<Sprite>().Alpha(), 1);
  }
}

// A sticky bomb goes off in the first frame by which a second of frame time has gathered since it stuck.
TEST_F(HeldTools, AStickyBombGoesOffASecondAfterItSticks) {
  Run(Format("money 500\nhold STICKY_BOMB\nmouse move {} -3.5\nmouse down left\nseconds 1", Dummy().GetPos().x - 2.2f));
  Run("mouse down right");
  // The reference turns false once the bomb is destroyed, which is what ends the loop below.
  const Ref<HM_BaseWeapon> placed = All(Held::STICKY_BOMB).back();
  std::optional<float> sinceStuck;
  // Caps the wait at 600 frames, so a bomb that stays fails the checks after the loop instead of
  // hanging the test.
  int frames = 0;
  // Counting the frame in which it stuck, and the one in which it goes.
  for (; placed && frames < 600; ++frames) {
    // A disabled collider is the sign that the bomb has stuck. That frame has already run, so it
    // is counted here, and the next line adds the frame about to run. With frames of 1/30 second
    // the sum starts at 1/30 and reaches 1 after 29 more.
    if (!sinceStuck && !placed->Get<Collider>().IsEnabled()) sinceStuck = Time::Delta();
    if (sinceStuck) *sinceStuck += Time::Delta();
    Run("frames 1");
  }
  ASSERT_TRUE(sinceStuck);
  EXPECT_FALSE(placed);
  EXPECT_GE(*sinceStuck, 1);
  // Half a frame of slack absorbs rounding in the sum, yet going off one whole frame late still
  // fails.
  EXPECT_LT(*sinceStuck, 1 + Time::Delta() / 2);
}

TEST_F(HeldTools, BalloonsLiftTheDummyOnSteadyStringsUntilABlastPopsThem) {
  Run("hold BALLOON");
  for (int i = 0; i < 5; ++i) TieTo(Dummy().mainBody());
  EXPECT_EQ(Dummy().GetBaloonsCount(), 5);
  // Five tied balloons cost 50 together, 10 each; the sixth, still in the hand, has not been
  // charged.
  EXPECT_EQ(Number("dollars"), 450);
  Run("seconds 12");
  EXPECT_GT(Dummy().GetPos().y, 0);
  // Checked frame by frame, because a string that jerks between two samples would look steady if
  // only the end were read.
  for (int frame = 0; frame < 30; ++frame) {
    Run("frames 1");
    for (const HingeJoint* hinge : Balloon(0).object().GetAllBelow<HingeJoint>()) ASSERT_LT(hinge->Gap(), 0.03f);
    for (const Body* link : Balloon(0).object().GetAllBelow<Body>()) ASSERT_LT(Length(link->Velocity()), 0.6f);
  }

  // The counts are read a frame after the blast.
  Functions::ExplotionDamageAndImpulse(Dummy(), Dummy().GetPos(), 20, 0, 0, MINE, nullptr);
  Run("frames 1");
  EXPECT_EQ(Dummy().mainBody().m_baloonsCount, 0);
  EXPECT_EQ(All(Held::BALLOON).size(), 1) << "the limp one in the hand does not pop";
}

TEST_F(HeldTools, EveryBalloonLostInPlayCountsAsAPop) {
  AchievementRule& pops = AchievementRule::Of(263);
  pops.Init();
  // The rule is read as a running total, so the expected values climb from 0 to 1 to 2 rather than
  // starting over at each poll.
  const auto count = [&] { return pops.Poll({Time::FRAME, Time::Now()}); };
  Run("hold BALLOON");
  TieTo(Dummy().mainBody());
  EXPECT_EQ(count(), 0);
  // Changing weapon removes the untied balloon only; the tied one stays and is the one popped
  // next.
  Run("hold FAN\nframes 1");
  EXPECT_EQ(count(), 1) << "the one in the hand";
  Balloon(0).Pop();
  Run("frames 1");
  EXPECT_EQ(count(), 2);
}

TEST_F(HeldTools, ARocketsFlightCountsTheWayItWentThroughATeleport) {
  AchievementRule& flights = AchievementRule::Of(280);
  flights.Offer();
  Run("hold ROCKET\ntouch 1 down -8 3\ntouch 2 down 5 3");
  Ref<Object> rocket;
  // Scans the world again on each try. Objects with the tag that are not active are passed over,
  // so only a rocket in use ends the wait.
  RunUntil(
      [&] {
        for (const auto& object : World::instance().Objects()) {
          if (object->HasTag("hm_rocket") && object->IsActive()) rocket = *object;
        }
        return bool(rocket);
      },
      "a rocket", 2);
  Run("touch 2 up 5 3\ntouch 1 up -8 3");
  RunFrames(1);
  ASSERT_TRUE(rocket) << "the rocket is still in flight";
  // The rocket has already flown some way, so only the growth from here on is compared.
  const float before = flights.Poll({0, 0});
  const Vec2 from = rocket->Position();
  // Out in the open, so that it flies on through the frame after its trip.
  ASSERT_TRUE(rocket->Get<Teleportable>().Pass({*rocket, *rocket, from + Vec2{3, -3}, {1, 0}}));
  RunFrames(1);
  ASSERT_TRUE(rocket) << "the rocket is still in flight";
  // The jump counts as flight: 3 across and 3 down is about 4.24 units by itself, and the frame
  // flown afterwards comes on top.
  EXPECT_NEAR(flights.Poll({0, 0}) - before, Distance(from, rocket->Position()), 0.01f);
}

TEST_F(HeldTools, ABalloonLiftsABombAndFollowsItThroughATeleport) {
  Run("hold BOMB\ntouch 1 down -8 0\nseconds 1");
  TapSecondFinger();
  Run("touch 1 up -8 0\nhold BALLOON");
  Body& bomb = All(Held::BOMB).at(0)->Get<Body>();
  // Set down and brought to rest before tying, because TieTo aims at a position it reads only
  // once.
  bomb.object().SetPosition({-6, -4});
  bomb.Stop();
  TieTo(bomb);
  Run("seconds 1");
  // From -4 to above -3: the balloon has raised the bomb by more than a unit.
  EXPECT_GT(bomb.Position().y, -3);

  ASSERT_TRUE(bomb.Get<Teleportable>().Pass({bomb.object(), bomb.object(), {7, 3}, {0, -1}}));
  Run("seconds 1");
  // The trip must leave the string on the same body, and the balloon has to arrive on the far side
  // with it.
  EXPECT_EQ(Balloon(0).load(), &bomb);
  EXPECT_LT(Distance(Balloon(0).GetPhysPos(), bomb.Position()), 2.6f);
  EXPECT_GT(bomb.Position().x, 0);
}

TEST_F(HeldTools, AFinishingScenePopsOnlyTheTrunksBalloonsAndAStopTakesTheRest) {
  Run("hold BALLOON");
  TieTo(*Dummy().GetPartByType(T_HEAD));
  // Makes sure the string took the head and not a neighbouring part; otherwise the later
  // difference between the two balloons would prove nothing.
  const auto& part = Balloon(0).load()->Get<RagdollPart>();
  ASSERT_EQ(part.GetPartType(), T_HEAD);
  Run("seconds 2");
  TieTo(*Dummy().GetPartByType(T_BODY_0));
  ASSERT_EQ(Balloon(1).load(), &Dummy().mainBody().rigidbody());
  // Held by reference from here on, since the indexes change as soon as one of them pops.
  const Ref<HM_Balloon> onHead = Balloon(0), onChest = Balloon(1);
  Run("kill 0\nuntil state == fatality\nframes 2");
  EXPECT_TRUE(onHead);
  EXPECT_FALSE(onChest);
  Run("stop");
  EXPECT_TRUE(All(Held::BALLOON).empty());
}

// While the dummy changes size, the knot of a string tied to it is pinned to its part, as its own joints are.
TEST_F(HeldTools, AStringOnAPartIsPinnedWithTheDummysJoints) {
  Run("hold BALLOON");
  RagdollPart& hand = *Dummy().GetPartByType(T_ARM_L_1);
  TieTo(hand);
  Run("seconds 2");
  const Ref<HM_Balloon> balloon = Balloon(0);
  ASSERT_EQ(balloon->load(), &hand.rigidbody());
  // Collected afresh on each call, as the pin comes with the string and goes with it.
  const auto pins = [&] { return hand.object().GetAll<RagdollPartPositionHelper>(); };
  ASSERT_EQ(pins().size(), 1);

  // Grows to double size and then returns to normal. The second round also shows that the pin was
  // released after the first.
  for (float scale : {2.f, 1.f}) {
    SCOPED_TRACE(scale);
    EXPECT_FALSE(pins().front()->IsActive());
    Dummy().ScaleTo(Game::instance(), scale);
    Run("frames 5");
    // The change must still be under way here, or an active pin would say nothing about scaling.
    ASSERT_TRUE(Dummy().inScale());
    EXPECT_TRUE(pins().front()->IsActive());
    for (int frame = 0; frame < 300 && Dummy().inScale(); ++frame) Run("frames 1");
    EXPECT_LT(balloon->object().Child("tied/knot").Get<HingeJoint>().Gap(), 0.03f);
  }
  EXPECT_FALSE(pins().front()->IsActive());

  // Damage equal to all the health that is left, so the hand is lost whatever it has suffered
  // before.
  hand.TakeDamage(hand.GetCurrHealth(), GUN);
  Dummy().ScaleTo(Game::instance(), 2);
  EXPECT_TRUE(pins().front()->IsActive()) << "also on a part that the dummy has lost";

  balloon->Pop();
  Run("frames 1");
  EXPECT_TRUE(pins().empty());
}

TEST_F(HeldTools, ARopeIsAFreeLeashThatOutlastsAChangeOfWeapon) {
  const Vec2 chest = Dummy().GetPos(), ring{-9.35f, -3};
  // The tap at 3, 0 falls between the two that matter: the leash is still expected to run from the
  // chest to the left wall.
  Run(Format("hold ROPE\ntap {} {}\ntap 3 0\ntap -9.45 -3", chest.x, chest.y));
  EXPECT_EQ(All(Held::ROPE).size(), 2);
  Run("hold FAN\npush-dummy 8 0\nseconds 1");
  // Pushed away from the ring, the dummy may get no further than the rope's first length plus 0.6
  // of give.
  EXPECT_LT(Distance(Dummy().GetPos(), ring), Distance(chest, ring) + 0.6f);
  EXPECT_EQ(All(Held::ROPE).size(), 1);
  EXPECT_EQ(Number("dollars"), 500);
}

TEST_F(HeldTools, TheSecondPressFinishesTheRopeWhereverItLands) {
  const Vec2 chest = Dummy().GetPos(), head = Dummy().GetPartByType(T_HEAD)->Position();
  // The flag tells whether the ring's joint should be enabled: yes from chest to head, no from
  // wall to wall, where the rope has nothing movable to hold.
  for (auto [first, second, holds] : {std::tuple{chest, head, true}, {Vec2{-9.45f, -3}, Vec2{9.45f, -1}, false}}) {
    SCOPED_TRACE(holds);
    Run(Format("hold ROPE\ntap {} {}\ntap {} {}\nframes 2", first.x, first.y, second.x, second.y));
    const std::vector<HM_BaseWeapon*> ropes = All(Held::ROPE);
    ASSERT_EQ(ropes.size(), 2u) << "a fresh one in the hand";
    const Object& finished = ropes.front()->object();
    EXPECT_TRUE(finished.Child("rope").IsActive());
    EXPECT_EQ(finished.Child("ring").Get<DistanceJoint>().IsEnabled(), holds);
    EXPECT_NEAR(Distance(finished.Child("ring").Position(), first), 0, 0.2f);
    EXPECT_NEAR(Distance(finished.Child("rope/knot").Position(), second), 0, 0.2f);
    // A new round clears the finished rope, so that front() is the next case's own.
    Run("stop\nplay\nseconds 3");
  }
}

// A wall takes an end only where the press lands on it, and keeps it there; a press beside the wall does nothing.
TEST_F(HeldTools, ARopeEndGoesOnAWallWhereItIsPressed) {
  Run("hold ROPE\ntap -9.1 -3\nframes 2");
  // This stays the same object throughout: the rope in the hand becomes the finished one, and a
  // fresh one is added behind it.
  const Object& rope = All(Held::ROPE).front()->object();
  EXPECT_FALSE(rope.Child("ring").IsActive()) << "beside the wall";
  EXPECT_FALSE(rope.Child("rope").IsActive());
  Run("tap -9.5 -3\nframes 2");
  EXPECT_TRUE(rope.Child("ring").IsActive());
  EXPECT_NEAR(Distance(rope.Child("ring").Position(), {-9.5f, -3}), 0, 0.01f);
  Run("tap 9.5 2\nframes 2");
  ASSERT_EQ(All(Held::ROPE).size(), 2u);
  EXPECT_NEAR(Distance(rope.Child("rope/knot").Position(), {9.5f, 2}), 0, 0.01f);
}

TEST_F(HeldTools, TheFanBlowsWhilePaidAndTheNextOneIsHeardToo) {
  const float start = Dummy().GetPos().x;
  // The second finger is not lifted, so the fan picked next starts with both fingers already down.
  Run("hold FAN\ntouch 1 down -5 -3.5\nseconds 1\ntouch 2 down 5 0\nseconds 1.5");
  EXPECT_GT(Dummy().GetPos().x, start + 1);
  Run("hold FAN\nframes 3");
  EXPECT_TRUE(All(Held::FAN).at(0)->audioSource()->IsPlaying());
  Run("money 5\nseconds 4");
  // Of 5 dollars 4 are spent, and the 1 left over does not pay for more, so the sound must end
  // though the fingers are still down.
  EXPECT_EQ(Number("dollars"), 1);
  EXPECT_FALSE(All(Held::FAN).at(0)->audioSource()->IsPlaying());
}

}  // namespace
}  // namespace zorvath
