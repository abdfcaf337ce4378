/*
 * Covers the dungeon's traps: wheels, spears, centre spears, the spider and its web, the scaling
 * dolls and the jaws. Most tests place a trap, bring the dummy to it and wait for a state, then
 * check hits, ammunition and how long the hold lasts. Where single physics steps matter, a
 * StepProbe added to the weapon watches from inside the step, as the steps do not match the frames
 * one to one. Several tests set the dummy's state or call the trap directly, to reach a case
 * without waiting for chance.
 */
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "game/achievements/mechanisms.h"
#include "game/core/game.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/spears/spear.h"
#include "game/weapons/dungeon/spears/spear_center.h"
#include "game/weapons/dungeon/spider/spider.h"
#include "game/weapons/dungeon/spider/spider_web.h"
#include "game/weapons/dungeon/wheel/wheel.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// The dummy starts 3.2 above the trap, at 1.2 over -2, and comes down on it.
WeaponCase DroppedOn(WeaponType type, int level = 1) {
  return {.type = type, .level = level, .zone = "centre", .at = {-4, -2}, .dummy = Vec2(-4, 1.2f)};
}

// A doll does no damage, so its row carries a condition on the dummy's scale by which its work can
// be seen.
WeaponCase Doll(WeaponType type, std::string acts) {
  WeaponCase row = DroppedOn(type);
  row.acts = std::move(acts);
  return row;
}

INSTANTIATE_TEST_SUITE_P(
    DungeonTraps, PlacedWeapon,
    testing::Values(DroppedOn(WHEEL), DroppedOn(WHEEL, 2), DroppedOn(M_CENTER_SPEAR), DroppedOn(M_CENTER_SPEAR, 2),
                    DroppedOn(M_SPIDER_WEB), DroppedOn(M_SPIDER_WEB, 2), DroppedOn(TRAP),
                    Doll(M_SCALE_SMALL, "dummy.scale < 0.9"), Doll(M_SCALE_BIG, "dummy.scale > 1.1"),
                    WeaponCase{.type = SPEAR, .zone = "ceiling", .at = {-4, 4}, .dummy = Vec2(-4, 2)},
                    WeaponCase{.type = SPEAR, .level = 2, .zone = "floor", .at = {-4, -4}, .dummy = Vec2(-4, 0)},
                    WeaponCase{.type = SPEAR, .level = 2, .zone = "right", .at = {9.6f, 0}, .dummy = Vec2(8, 0)}));

// Calls back at the start of every physics step.
class StepProbe : public Component {
 public:
  // Has to be set before the next physics step: calling an empty std::function throws.
  std::function<void()> onStep;
  void PhysicsStep() override { onStep(); }
};

class DungeonTrapsTest : public WeaponTest {
 protected:
  // Asks the game again at every call, so no test keeps hold of a dummy from an earlier round.
  static Ragdoll& dummy() { return *Game::instance().GetRagdoll(); }
  // Play has to start before the dummy is moved. It is not held there, so it falls from that
  // point.
  void DropDummyAt(Vec2 chest) { Run(Format("play\nmove-dummy {} {}", chest.x, chest.y)); }
};

TEST_F(DungeonTrapsTest, AWheelTurnsClockwiseForItsHoldWhileASecondWheelPinsNothing) {
  auto& first = Place(WHEEL, "centre", {-6, -1}).Get<Wheel>();
  auto& second = Place(WHEEL, "centre", {-3.3f, -1}).Get<Wheel>();
  DropDummyAt({-5.8f, 2});
  RunUntil([&] { return first.inHold(); }, "the grab");
  RunFrames(2);
  EXPECT_GT(Hits(WHEEL), 0);

  const float angle = first.Child("wheel").Angle();
  RunSeconds(1);
  // Clockwise is negative: about 50 degrees in the second, give or take 12.
  EXPECT_NEAR(DeltaAngle(angle, first.Child("wheel").Angle()), -50, 12);
  // By now it has carried the dummy against the second wheel.
  RunSeconds(1.7f);
  EXPECT_EQ(dummy().m_onWheel, &first.object());
  EXPECT_EQ(second.ammo(), second.maxAmmo());
  // At 30 frames a second, the two frames, 1 s and 1.7 s make about 2.8 s since the grab, still
  // inside the hold of 3 s. These 0.4 s take it to about 3.2 s, past the end.
  RunSeconds(0.4f);
  EXPECT_FALSE(dummy().IsHangInWeapoin(first));
  EXPECT_EQ(first.ammo(), first.maxAmmo() - 1);
}

TEST_F(DungeonTrapsTest, TurboKeepsTheDirectionDoublesTheUpgradedLoadAndShortensTheHold) {
  auto& wheel = Place(WHEEL, "centre", {-4, -2}, 2).Get<Wheel>();
  // Read before turbo and before play. With a base of 4, the wheel must show 12 while it holds.
  const int base = wheel.maxAmmo();
  wheel.ChangeDirection();
  wheel.ChangeTurbo();
  EXPECT_EQ(wheel.rotationSpeed(), -500);
  DropDummyAt({-4, 1.2f});
  RunUntil([&] { return wheel.inHold(); }, "the grab");
  EXPECT_EQ(wheel.maxAmmo(), base * 3);
  // Turbo cuts the hold to a ninth: if MaxHoldTime() is 9 s, the wheel must be empty after 1.1 s.
  RunSeconds(wheel.MaxHoldTime() / 9 + 0.1f);
  EXPECT_FALSE(wheel.inHold());
  // The second call takes back the tenfold speed but not the direction, so -500 becomes -50 and
  // not 50.
  wheel.ChangeTurbo();
  EXPECT_EQ(wheel.rotationSpeed(), -50);
}

TEST_F(DungeonTrapsTest, TheUpgradedWheelHoldsLonger) {
  auto& wheel = Place(WHEEL, "centre", {-4, -2}, 2).Get<Wheel>();
  EXPECT_GE(wheel.MaxHoldTime(), 9);
  DropDummyAt({-4, 1.2f});
  RunUntil([&] { return wheel.inHold(); }, "the grab");
  // A wheel that is not upgraded lets go after 3 s.
  RunSeconds(4);
  EXPECT_TRUE(wheel.inHold());
  // Together with the 4 s above, this is half a second more than the longest hold: for 9 s, 4 +
  // 5.5 = 9.5.
  RunSeconds(wheel.MaxHoldTime() - 3.5f);
  EXPECT_FALSE(wheel.inHold());
}

TEST_F(DungeonTrapsTest, EveryThrustOfTheSpearsImpalesAndCostsOneCharge) {
  BaseWeapon& spears = Place(SPEAR, "floor", {-4, -4}, 2);
  DropDummyAt({-4, 0});
  for (int thrust = 1; thrust <= 2; ++thrust) {
    const double before = Hits(SPEAR);
    RunUntil([] { return dummy().GetOnSpear(); }, "the thrust");
    RunUntil([] { return !dummy().GetOnSpear(); }, "the release");
    EXPECT_FALSE(dummy().isHanging());
    EXPECT_EQ(spears.ammo(), spears.maxAmmo() - thrust);
    // Bounds the harm of a single thrust, measured from the hits before it, at eight times the
    // weapon's damage.
    EXPECT_LE(Hits(SPEAR) - before, 8 * spears.GetDamage());
    RunSeconds(0.4f);
    // The thrust and the fall after it have moved the dummy, so it is put back over the spears for
    // the next one.
    Run("move-dummy -4 0");
  }
}

// The hold is a second of physics steps, the step in which the spears came to rest among them.
TEST_F(DungeonTrapsTest, TheSpearsGoBackInTheFiftiethStepAtRest) {
  auto& spears = Place(SPEAR, "floor", {-4, -4}, 2).Get<Spear>();
  DropDummyAt({-4, 0});
  // Compares with exactly 0, and for all the spears at once: one that still creeps means the fan
  // is not at rest.
  const auto atRest = [&spears] {
    return std::ranges::all_of(spears.object().GetAllBelow<SpearSensor>(),
                               [](SpearSensor* spear) { return Length(spear->Get<Body>().Velocity()) == 0; });
  };
  int stepsAtRest = 0;
  std::optional<int> held;
  spears.object().Add<StepProbe>().onStep = [&] {
    // The first count stands. The probe goes on being called while the test winds up, and must not
    // overwrite it.
    if (held) return;
    if (spears.isRetracting()) {
      held = stepsAtRest;
    } else if (dummy().GetOnSpear() && atRest()) {
      ++stepsAtRest;
    }
  };
  RunUntil([&held] { return held.has_value(); }, "the spears to go back");
  // Seen at the start of each step: the steps after the one that stopped them, up to the one that sends them back.
  EXPECT_EQ(*held, 49);
}

// Askew away from the middle of the fan by up to 5 degrees; the middle one leans as the right half does.
TEST_F(DungeonTrapsTest, EachSpearOfTheFanLeansAwayFromItsMiddle) {
  SpearSensor& spear = Template("weapons/dungeon/spears/long_pole").Instantiate({0, 0}).Get<SpearSensor>();
  // Gives the least and the greatest lean over 40 thrusts, as the lean differs from one thrust to
  // the next. The starting values of 360 and -360 lie outside what an angle difference can be, so
  // the first thrust replaces both.
  const auto leans = [&](float across, float scaleX) {
    spear.object().SetLocalScale({scaleX, 1});
    float least = 360, most = -360;
    for (int thrust = 0; thrust < 40; ++thrust) {
      spear.StartAttack(across);
      // A mirrored spear reads half a turn further round, so 180 comes off before its lean is
      // compared.
      const float angle = spear.object().LocalAngle() - (scaleX < 0 ? 180 : 0);
      least = std::min(least, DeltaAngle(0, angle));
      most = std::max(most, DeltaAngle(0, angle));
    }
    return std::pair{least, most};
  };
  // The flag picks the bounds: true means 0 to 5 degrees, false -5 to 0. The last row is mirrored,
  // and at -0.3 it still leans the way the unmirrored -0.54 does.
  for (const auto& [across, scaleX, right] :
       {std::tuple{-0.54f, 1.f, true}, {0.54f, 1.f, false}, {0.f, 1.f, false}, {-0.3f, -1.f, true}}) {
    const auto [least, most] = leans(across, scaleX);
    EXPECT_GE(least, right ? 0 : -5) << across << " " << scaleX;
    EXPECT_LE(most, right ? 5 : 0) << across << " " << scaleX;
    // A lean that was the same each time would keep within the bounds too; the spread shows that
    // it varies.
    EXPECT_GT(most - least, 1) << across << " " << scaleX;
  }
}

// Seen at the start of each step: a spear that has hit rests at its reach from the step that stopped it until its
// clock, counted down from the next, falls below nothing; one that has missed turns back in the next.
TEST_F(DungeonTrapsTest, ACentreSpearRestsAtItsReachASecondAndAStepAfterAHitAndAStepAfterAMiss) {
  auto& shield = Place(M_CENTER_SPEAR, "centre", {-4, 0}).Get<SpearCenter>();
  int atRest = 0;
  std::optional<int> rested;
  shield.object().Add<StepProbe>().onStep = [&] {
    for (SpearSpear* spear : shield.object().GetAllBelow<SpearSpear>()) {
      if (!spear->object().IsSwitchedOn() || rested) continue;
      // Speed along the spear's own direction: above 0 on the way out, 0 at its reach, below 0 on
      // the way back. The first negative value closes the count.
      const float speed = Dot(spear->Get<Body>().Velocity(), spear->Forward());
      if (speed == 0) ++atRest;
      if (speed < 0) rested = atRest;
    }
  };
  // Makes one attack and returns the steps spent at rest. The part is handed to the shield
  // directly, so it strikes at a dummy out of reach as well. Waiting until the front spear can
  // attack again keeps one stab out of the count of the next.
  const auto stab = [&](Vec2 chest) {
    atRest = 0;
    rested.reset();
    Run(Format("move-dummy {} {}", chest.x, chest.y));
    shield.AddPart(dummy().mainBody());
    RunUntil([&] { return rested.has_value(); }, "the spear to turn back");
    RunUntil([&] { return shield.object().GetAllBelow<SpearSpear>().front()->canAttack(); }, "the spear to be in");
    return *rested;
  };
  PlayWithDummyHeldAt({5, 0});
  // The dummy is 9 units away, so this is the miss. It comes first, while the hits can still be
  // checked against 0.
  EXPECT_EQ(stab({5, 0}), 1);
  EXPECT_EQ(Hits(M_CENTER_SPEAR), 0);
  // Now 1.4 units away, the dummy is hit: a second is 50 steps, and one more makes 51.
  EXPECT_EQ(stab({-2.6f, 0}), 51);
  EXPECT_GT(Hits(M_CENTER_SPEAR), 0);
}

TEST_F(DungeonTrapsTest, ABurstWhoseLastSpearMissesEndsAndTheMissIsFree) {
  auto& shield = Place(M_CENTER_SPEAR, "centre", {-4, 0}).Get<SpearCenter>();
  PlayWithDummyHeldAt({5, 0});
  RunFrames(2);
  // One charge is taken by hand, so the count below must still be one short of full: the miss
  // itself took nothing.
  shield.DecAmmo();
  RunSeconds(0.9f);
  shield.AddPart(dummy().mainBody());
  RunSeconds(1);
  EXPECT_EQ(shield.ammo(), shield.maxAmmo() - 1);

  dummy().SetPosition({-2.6f, 0});
  // A new hit within a second shows that the burst with the miss has ended and does not block the
  // next.
  Run("until hits.70 > 0 within 1");
}

TEST_F(DungeonTrapsTest, TheSpiderWrapsPartAfterPartFadesAwayAndIsBackAfterTheStop) {
  auto& web = Place(M_SPIDER_WEB, "centre", {-4, -2}, 2).Get<SpiderWeb>();
  PlayWithDummyHeldAt({-4, -2});
  Run("until hits.64 > 0");
  EXPECT_EQ(Hits(M_SPIDER_WEB), 16);
  RunUntil([] { return std::ranges::count_if(dummy().allPart(), &RagdollPart::inFullWeb) > 1; }, "a second wrap");
  // The web's reference to its spider empties when the spider has faded. The stop has to fill it
  // again, with the spider back under the web.
  RunUntil([&] { return !web.spider(); }, "the fade");
  Run("stop");
  ASSERT_TRUE(web.spider());
  EXPECT_EQ(web.spider()->object().Parent(), &web.object());
}

TEST_F(DungeonTrapsTest, AWebbedDummySticksToTheRoofForAWhile) {
  DropDummyAt({-4, 2});
  // Marks the head as webbed by hand, which spares the test the spider. The push then carries it
  // up to the roof.
  dummy().GetPartByType(T_HEAD)->m_inWeb = true;
  Run("push-dummy 0 7");
  RunUntil([] { return dummy().m_inWebOnRoof == 1; }, "the patch");
  RunSeconds(2);
  EXPECT_GT(dummy().GetPos().y, 2);
  // The patch is still holding after 2 s and must be gone after 3.5 s, with the counters and the
  // head's own flag cleared.
  RunSeconds(1.5f);
  EXPECT_EQ(dummy().m_inWebOnWall, 0);
  EXPECT_EQ(dummy().m_inWebOnRoof, 0);
  EXPECT_FALSE(dummy().GetPartByType(T_HEAD)->m_connectedToWallByWeb);
}

// Worn out, a patch lets go without a sound; torn off, it bursts into shreds, and a tear by the Storm Staff counts.
TEST_F(DungeonTrapsTest, AWebPatchBurstsOnlyWhenItIsTornOff) {
  // Run twice, with a stop in between, so that both endings start from the same patch under the
  // same conditions.
  const auto stick = [this] {
    DropDummyAt({-4, 2});
    dummy().GetPartByType(T_HEAD)->m_inWeb = true;
    Run("push-dummy 0 7");
    RunUntil([] { return dummy().m_inWebOnRoof == 1; }, "the patch");
    Run("hit 1 1 69");
  };
  stick();
  RunUntil([] { return dummy().m_inWebOnRoof == 0; }, "wearing out");
  EXPECT_EQ(Object::Find("particles"), nullptr);
  EXPECT_EQ(AchievementRule::Of(203).Poll({}), 0);

  Run("stop");
  stick();
  Object& patch = Object::Named("web_on_wall(Clone)");
  // Taking away the joint stands for the tear: the patch finds itself without it in the next
  // frames and bursts.
  patch.Get<HingeJoint>().Remove();
  Run("frames 2");
  EXPECT_EQ(dummy().m_inWebOnRoof, 0);
  EXPECT_NE(Object::Find("particles"), nullptr);
  EXPECT_EQ(AchievementRule::Of(203).Poll({}), 1);
}

// A patch on a wall tears under a strike's pull, where one on the roof holds the whole dummy and its fall.
TEST_F(DungeonTrapsTest, AWallPatchTearsUnderAPullThatTheRoofPatchBears) {
  for (const auto& [where, start, push, torn] :
       {std::tuple{"roof", Vec2(-4, 2), Vec2(0, 7), false}, {"wall", Vec2(-7, 0), Vec2(-12, 0), true}}) {
    SCOPED_TRACE(where);
    DropDummyAt(start);
    RagdollPart& head = *dummy().GetPartByType(T_HEAD);
    head.m_inWeb = true;
    Run(Format("push-dummy {} {}", push.x, push.y));
    // This counter takes in patches on the roof as well, so it serves both rows. The roof counter,
    // checked next, tells the two apart.
    RunUntil([] { return dummy().m_inWebOnWall == 1; }, "the patch");
    EXPECT_EQ(dummy().m_inWebOnRoof, torn ? 0 : 1);
    RunFrames(5);
    const Object& patch = Object::Named("web_on_wall(Clone)");
    // The pull is the same 60 in both rows, along the patch's own direction, so the surface is
    // what makes the difference.
    head.rigidbody().AddImpulse(Direction(patch.Angle()) * 60.f);
    RunFrames(3);
    EXPECT_EQ(dummy().m_inWebOnWall, torn ? 0 : 1);
    EXPECT_EQ(Object::Find("particles") != nullptr, torn);
    Run("stop");
  }
}

TEST_F(DungeonTrapsTest, ADollScalesTheDummyAndBackWithItsJointsClosedAndDoesNoHarm) {
  Place(M_SCALE_SMALL, "centre", {-4, 0});
  Place(M_SCALE_BIG, "centre", {4, 0});
  // The same sound serves both dolls, so it is looked up once, after both are placed.
  const auto& chant = Object::Named("VodooEffect").Get<SoundSource>();
  for (const auto& [doll, x, scale] : {std::tuple{M_SCALE_SMALL, -4.f, 0.65f}, {M_SCALE_BIG, 4.f, 1.5f}}) {
    DropDummyAt({x, 2.2f});
    // Keeps the round from ending while the dummy lies still.
    for (const float expected : {scale, 1.f}) {
      // Four rounds of 0.9 s make 3.6 s for the change of scale, and as many for the way back. The
      // joints are checked in every round, so a gap that opens on the way is seen too.
      for (int second = 0; second < 4; ++second) Run("seconds 0.9\nhit 2 1 6\nexpect dummy.gap < 0.1");
      EXPECT_NEAR(dummy().currentScale(), expected, 0.01f);
      // The chant lasts as long as the scale is changed and is silent again at 1.
      EXPECT_EQ(chant.IsPlaying(), expected != 1);
    }
    EXPECT_EQ(Hits(doll), 0);
    Run("stop");
  }
}

TEST_F(DungeonTrapsTest, TheJawsHoldOnePartStillForASecond) {
  BaseWeapon& trap = Place(TRAP, "centre", {-4, 0});
  DropDummyAt({-4, 2.5f});
  Run("until hits.49 > 0\nseconds 0.8");
  EXPECT_GT(dummy().GetPos().y, -2);
  // One helping of damage in all, although the dummy has hung in the jaws for most of a second.
  EXPECT_EQ(Hits(TRAP), trap.GetDamage());
  Run("until dummy.y < -3 within 2");
}

// The hold and the sensor's pause count the frame in which each starts: 30 frames make the second, and 9 the pause.
TEST_F(DungeonTrapsTest, TheJawsLetGoInTheThirtiethFrameOfTheHoldAndWatchAgainInTheNinthAfter) {
  BaseWeapon& trap = Place(TRAP, "centre", {-4, 0});
  DropDummyAt({-4, 2.5f});
  Run("until hits.49 > 0");
  // The jaws hold a part by a FixedJoint on it, so looking for one on any part tells whether they
  // are shut on something.
  const auto holding = [] {
    return std::ranges::any_of(dummy().allPart(),
                               [](const Ref<RagdollPart>& part) { return part->object().TryGet<FixedJoint>(); });
  };
  const Object& sensor = trap.Child("art/sensor");
  // The frame of the bite is the first of the hold, so 28 more make 29, still held, and the next
  // is the thirtieth, which lets go. That frame is the first of the pause: 7 more make 8, and the
  // next is the ninth, in which the sensor is on again.
  for (const auto& [frames, held, watching] :
       {std::tuple{28, true, false}, {1, false, false}, {7, false, false}, {1, false, true}}) {
    RunFrames(frames);
    EXPECT_EQ(holding(), held) << frames;
    EXPECT_EQ(sensor.IsActive(), watching) << frames;
  }
}

}  // namespace
}  // namespace zorvath
