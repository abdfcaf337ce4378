/*
 * Sends the dummy, loose limbs, rockets and projectiles through pairs of teleport mouths and
 * checks where, how fast and which way round they come out. The fixture counts trips from the
 * dummy's teleport event, and WaitForTrip runs the game until that count grows. PlacePair puts the
 * entry down first, so Mouth(0) is the entry and Mouth(1) the exit. Tests that loop over several
 * pairs clear the grid between rounds to keep those indices true.
 */
#include "game/weapons/environment/teleport/teleport.h"

#include <map>
#include <ranges>
#include <string_view>

#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/core/game.h"
#include "game/grid/placement_grid.h"
#include "game/grid/wall_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/bullet_stat.h"
#include "game/weapons/environment/teleport/teleport_manager.h"
#include "game/weapons/environment/teleport/teleport_sensors.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// The command in before puts down the first mouth on the floor under the dummy, and the case's own
// weapon becomes the exit. The dummy's x then shows that it has come out there.
INSTANTIATE_TEST_SUITE_P(Teleport, PlacedWeapon,
                         testing::Values(WeaponCase{.type = TELEPORT,
                                                    .zone = "left",
                                                    .at = {-9.6f, 1},
                                                    .before = "place 8 floor 0 -4.4",
                                                    .acts = "dummy.x < -7"},
                                         WeaponCase{.type = M_TELEPORT,
                                                    .zone = "ceiling",
                                                    .at = {6, 4},
                                                    .before = "place 63 floor 0 -4.4",
                                                    .acts = "dummy.x > 5"}));

class TeleportTest : public WeaponTest {
 protected:
  TeleportTest() {
    Teleportable::DummyTeleported().Subscribe(Game::instance(), [this](const Passage& passage) {
      // The speed is taken inside the event, before the exit has set the parts moving, and the
      // fastest part along the exit's direction is kept.
      ++m_trips;
      m_fastestOutAtTrip = std::ranges::max(Dummy().allPart() | std::views::transform([&](const auto& part) {
                                              return Dot(part->rigidbody().Velocity(), passage.direction);
                                            }));
    });
  }

  void PlacePair(std::string_view entry, std::string_view exit) { Run(Format("place 8 {}\nplace 8 {}", entry, exit)); }
  void WaitForTrip() {
    // The count is copied when the wait begins, so an earlier trip cannot satisfy it.
    RunUntil([this, before = m_trips] { return m_trips > before; }, "a trip", 5);
  }
  static Teleport& Mouth(std::size_t index) { return *PlacementGrid::instance().WeaponsOf<Teleport>().at(index); }

  int m_trips = 0;
  // Along the exit's way, at the moment of the last trip.
  float m_fastestOutAtTrip = 0;
};

TEST_F(TeleportTest, TheDummyComesOutWholeAndTurnedAtALimitedSpeed) {
  struct Case {
    const char* exit;
    float fall, turn, speed;
  };
  // The turn follows from the two walls: floor to ceiling is 180 degrees, floor to a side wall 90
  // either way. The slow falls of 2 come out at 10 and the fast one of 40 at 15, the two ends of
  // the allowed speed.
  for (const auto& [exit, fall, turn, speed] :
       {Case{"left -9.6 1", 2, -90, 10}, {"right 9.6 0", 40, 90, 15}, {"ceiling 5 4", 2, 180, 10}}) {
    SCOPED_TRACE(exit);
    PlacePair("floor 0 -4.4", exit);
    Run(Format("play\nmove-dummy 0 -2\npush-dummy 0 {}", -fall));
    const int before = m_trips;
    WaitForTrip();
    // DeltaAngle compares across the wrap, so -179 degrees counts as one degree away from 180.
    EXPECT_NEAR(DeltaAngle(Dummy().mainBody().object().Angle(), turn), 0, 15);
    EXPECT_LT(m_fastestOutAtTrip, speed - 3) << "the exit's velocity comes a step after the trip";
    RunFrames(1);
    float outwards = 0;
    for (const Ref<RagdollPart>& part : Dummy().allPart()) {
      EXPECT_LT(Distance(part->Position(), Mouth(1).GetAnchorPos()), 3);
      outwards += Dot(part->rigidbody().Velocity(), Mouth(1).ExitDirection());
    }
    EXPECT_NEAR(outwards / static_cast<float>(Dummy().allPart().size()), speed, 0.5f);
    // The further 0.3 s show that the exit does not take the dummy straight back in.
    Run("expect dummy.gap < 0.02\nseconds 0.3");
    EXPECT_EQ(m_trips, before + 1);
    Run("stop");
    PlacementGrid::instance().DoCLearAllSilent();
    RunFrames(1);
  }
}

TEST_F(TeleportTest, TheDummyLoopsForAMinuteWithItsJointsClosed) {
  for (const char* exit : {"ceiling 5 4", "floor 7.2 -4.4"}) {
    SCOPED_TRACE(exit);
    PlacePair("floor 5 -4.4", exit);
    Run("play\nmove-dummy 5.1 0");
    // The count carries over from the first exit, so it is cleared for each round.
    m_trips = 0;
    double widest = 0;
    for (int frame = 0; frame < 60 * Time::FRAME_RATE; ++frame) {
      RunFrames(1);
      // The gap is read on every frame, since a joint that opens for a moment during one trip
      // would be missed by a check at the end.
      widest = std::max(widest, Number("dummy.gap"));
    }
    EXPECT_GT(m_trips, 20);
    EXPECT_LT(widest, 0.1);
    Run("expect dummy.alive == 12\nstop");
    PlacementGrid::instance().DoCLearAllSilent();
    RunFrames(1);
  }
}

TEST_F(TeleportTest, ALostLimbGoesThroughAlone) {
  PlacePair("floor -5 -4.4", "right 9.6 1");
  PlayWithDummyHeldAt({0, 0});
  RagdollPart& hand = *Dummy().GetPartByType(T_ARM_L_1);
  hand.SetDead(MINE, false);
  // The dummy is held in place, so the severed hand has to be let go before it can fall into the
  // mouth.
  hand.UnfreezPos();
  hand.object().SetPosition({-5, -4});
  RunUntil([&hand] { return hand.Position().x > 5; }, "the hand", 3);
  EXPECT_NEAR(hand.rigidbody().Velocity().x, -8, 0.1f);
  // A lone limb goes through without raising the dummy's teleport event.
  EXPECT_EQ(m_trips, 0);
}

// Takes the place of a rocket in the teleport code: it reports whichever part the test names as
// its rider and records the direction it is sent off in. The heading stays zero until
// LeaveTeleport is called, which shows whether the rocket went through.
class RocketStandIn : public Component, public TeleportedRocket {
 public:
  RagdollPart* PartOnRocket() const override { return m_rider.get(); }
  void LeaveTeleport(Vec2 direction) override { m_heading = direction; }

  Ref<RagdollPart> m_rider;
  Vec2 m_heading{};
};

TEST_F(TeleportTest, ARocketGoesWithItsRiderButNotWithTheDummyThatLostIt) {
  PlacePair("floor -5 -4.4", "right 9.6 1");
  struct Case {
    bool riderDead;
    PartType touching;
    bool dummyGoes, rocketGoes;
  };
  // With a living rider, the dummy and the rocket go together. Once the rider is dead they are
  // separate: a touch by that arm sends the rocket alone, and a touch by the head sends the dummy
  // alone.
  for (const auto& [riderDead, touching, dummyGoes, rocketGoes] :
       {Case{false, T_HEAD, true, true}, {true, T_ARM_L_1, false, true}, {true, T_HEAD, true, false}}) {
    Run("play\nmove-dummy -5 -2");
    auto& rocket = Object::Create("rocket").Add<RocketStandIn>();
    rocket.m_rider = Dummy().GetPartByType(T_ARM_L_1);
    if (riderDead) rocket.m_rider->SetDead(MINE, false);
    Dummy().m_isOnRocket = true;
    Dummy().m_rocket = rocket.object();
    TeleportManager::instance().NeedTeleportation(Mouth(0), *Dummy().GetPartByType(touching));
    // The event also comes when only the rocket goes, so this wait serves all three cases.
    WaitForTrip();
    // The entry is at x = -5 and the exit at 9.6, so the sign of x tells which side the dummy is
    // on.
    EXPECT_EQ(Number("dummy.x") > 0, dummyGoes);
    EXPECT_EQ(rocket.Position() == Mouth(1).GetAnchorPos() && rocket.m_heading == Vec2(-1, 0), rocketGoes);
    Run("stop");
  }
}

TEST_F(TeleportTest, ProjectilesComeOutByTheirOwnRules) {
  PlacePair("right 9.6 0", "floor -5 -4.4");
  PlayWithDummyHeldAt({0, 0});
  struct Case {
    const char* rules;
    float speed;
    Vec2 velocity;
    float angle;
  };
  // The exit points up, at 90 degrees, and the default deflection adds 45 to give 135. A
  // deflection of -1 turns the shot to 45 instead, and 0 leaves it straight. Speed is held between
  // 8 and 12, so 30 becomes 12 and 3 becomes 8, unless m_limitsSpeed is false. An upright shot
  // keeps angle 0 whichever way it flies.
  const Case cases[] = {{"", 30, Direction(135) * 12.f, 135},
                        {"", 3, Direction(135) * 8.f, 135},
                        {"m_facing: upright, m_deflection: -1", 30, Direction(45) * 12.f, 0},
                        {"m_deflection: 0, m_limitsSpeed: false", 30, {0, 30}, 90}};
  for (int number = 0; const auto& [rules, speed, velocity, angle] : cases) {
    SCOPED_TRACE(rules);
    // Each case gets a path of its own, so that no template is defined twice under one name.
    const std::string path = Format("test/shot{}", number++);
    Content::instance().Define(path + ".yaml", Format("layer: bullet\nBody: {{gravityScale: 0}}\n"
                                                      "CircleCollider: {{radius: 0.1}}\nTeleportable: {{{}}}",
                                                      rules));
    Object& shot = Template(path).Instantiate({8, 0});
    shot.Get<Body>().SetVelocity({speed, 0});
    RunUntil([&shot] { return shot.Position().x < 0; }, "the shot", 3);
    EXPECT_LT(Distance(shot.Get<Body>().Velocity(), velocity), 0.1f);
    EXPECT_NEAR(shot.Angle(), angle, 1);
    EXPECT_TRUE(shot.Get<Teleportable>().IsIgnored());
    shot.Destroy();
  }
}

// The first thing that a teleport would take and that is on the move, or null.
Teleportable* FindTraveller() {
  for (const auto& object : World::instance().Objects()) {
    auto* traveller = object->TryGet<Teleportable>();
    const Body* body = object->TryGet<Body>();
    if (!traveller || !traveller->IsLive() || !body) continue;
    // Shots that are still loaded, with a disabled body or almost at rest, are passed over.
    if (body->IsEnabled() && Length(body->Velocity()) > 1) return traveller;
  }
  return nullptr;
}

TEST_F(TeleportTest, AnythingInAMouthsFieldStartsTheTugAndTurnsAnExitBackOnLeaving) {
  PlacePair("floor 0 -4.4", "ceiling 5 4");
  PlayWithDummyHeldAt({-6, 0});
  Teleport& mouth = Mouth(0);
  const auto& field = mouth.Child("teleportWalls/sensorGravity");
  const float pull = field.Get<TeleportGravitySensor>().Pull();
  Content::instance().Define("test/stone.yaml",
                             "layer: bullet\nBody: {gravityScale: 0}\nCircleCollider: {radius: 0.1}");
  // Without gravity the stone stays where it is put, in the middle of the field, while the dummy
  // is held well away. The tenfold pull after 2.6 s is therefore the stone's doing.
  Object& stone = Template("test/stone").Instantiate(field.Get<BoxCollider>().Bounds().Centre());
  RunSeconds(2.6f);
  EXPECT_EQ(field.Get<TeleportGravitySensor>().Pull(), pull * 10);

  // The state is set by hand to that of a mouth that has just served as an exit. Once the stone
  // leaves the field, the mouth must pull inwards again.
  mouth.m_teleportState = Teleport::GRAVITATION_FROM;
  stone.SetPosition({-5, 2});
  RunFrames(2);
  EXPECT_EQ(mouth.m_teleportState, Teleport::GRAVITATION_IN);
}

TEST_F(TeleportTest, ADummyWithNoLivingPartLeftStaysPutInPlay) {
  PlacePair("floor 0 -4.4", "ceiling 5 4");
  PlayWithDummyHeldAt({-6, 0});
  for (const Ref<RagdollPart>& part : Dummy().allPart()) part->SetDead(MINE, false);
  // The game must still be in play here, so that the refused trip is down to the dead dummy and
  // not to the game's state.
  ASSERT_EQ(Game::state(), GameState::play);
  const Vec2 chest = Dummy().mainBody().Position();
  TeleportManager::instance().NeedTeleportation(Mouth(0), Dummy().mainBody());
  RunFrames(2);
  EXPECT_LT(Distance(Dummy().mainBody().Position(), chest), 0.5f);
}

TEST_F(TeleportTest, WhatTheWeaponsLaunchGoesThroughAndGetsClearOfTheExit) {
  // The teleports know a shot by its name.
  const std::map<WeaponType, std::string_view> names{
      {CROSSBOW, "bolt"},          {SAWGUN, "suriken"},       {GRANATOMET, "grenade"}, {ACID, "acid"},
      {M_ARBALET, "arbalet_bolt"}, {GOBLIN_CANNON, "goblin"}, {MONSTRO, "Bugs"}};
  for (const WeaponType type : {CROSSBOW, SAWGUN, GRANATOMET, ACID, M_ARBALET, GOBLIN_CANNON, MONSTRO}) {
    SCOPED_TRACE(static_cast<int>(type));
    PlacePair("floor 5 -4.4", "left -9.6 2");
    // These three stand in the centre zone, and the others are fixed to the right wall.
    const bool floats = type == M_ARBALET || type == GOBLIN_CANNON || type == MONSTRO;
    Place(type, floats ? "centre" : "right", {floats ? 6 : 9.6f, 0});
    PlayWithDummyHeldAt({2.5f, -1});
    RunUntil([] { return FindTraveller() != nullptr; }, Format("a shot of weapon {}", static_cast<int>(type)), 15);

    const Ref<Object> shot = FindTraveller()->object();
    EXPECT_EQ(shot->Name(), names.at(type));
    // A bullet may be set to ignore teleports, which would keep it from going through, so that is
    // switched off first.
    if (auto* bullet = shot->TryGet<BulletStat>()) bullet->SetIgnoreTeleport(false);
    shot->SetPose(Mouth(0).GetAnchorPos(), -90);
    shot->Get<Body>().SetVelocity({0, -15});
    // The wait also ends if the shot is destroyed, and the ASSERT further down then reports it.
    // The entry is at x = 5 and the exit at -9.6, so a negative x means that the shot has come
    // out.
    RunUntil([&] { return !shot || shot->Position().x < 0; }, "its trip", 1);
    RunSeconds(0.2f);
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->Position().x, Mouth(1).GetAnchorPos().x + 0.5f);
    EXPECT_LT(shot->Position().x, -4);
    Run("stop");
    PlacementGrid::instance().DoCLearAllSilent();
    RunFrames(1);
  }
}

TEST_F(TeleportTest, ACubeBlowsUpOnTheDummyBelowTheExit) {
  PlacePair("floor -5 -4.4", "ceiling 5 4");
  PlayWithDummyHeldAt({5, 0});
  const Ref<Object> cube = TeleportManager::instance().cube().Instantiate({-5, 0});
  // Weapon 8 is the teleport itself, so hits by the cube are counted under it.
  Run("until hits.8 > 0 within 4\nframes 1");
  EXPECT_FALSE(cube);
}

TEST_F(TeleportTest, AStopForgetsTheTugAndTheTripThatWasAskedFor) {
  PlacePair("floor -5 -4.4", "right 9.6 1");
  const TeleportGravitySensor& field = *Mouth(0).object().GetAllBelow<TeleportGravitySensor>().front();
  const float gentle = field.Pull();
  PlayWithDummyHeldAt({-5, -2.5f});
  // The full tug is ten times the gentle pull, and a threshold of nine leaves room for rounding.
  RunUntil([&] { return field.Pull() > 9 * gentle; }, "the tug", 3);
  // The trip is asked for and play is stopped before a frame can carry it out. Neither the request
  // nor the raised pull may reach the next dummy.
  TeleportManager::instance().NeedTeleportation(Mouth(0), Dummy().mainBody());
  Game::instance().StopPlay();
  RunUntil([] { return !Game::instance().IsInStop() && Game::instance().GetRagdoll(); }, "the next dummy");
  Run("play\nseconds 0.5");
  EXPECT_EQ(field.Pull(), gentle);
  EXPECT_EQ(m_trips, 0);
}

TEST_F(TeleportTest, ADummyThatDiesInTheShaftComesOutForItsFinishingScene) {
  PlacePair("floor -5 -4.4", "right 9.6 1");
  // The blow lands just below floor level, inside the entry's shaft. The dummy must finish its one
  // trip and come out at the exit's side before the fatality state begins.
  Run("play\nweaken\nmove-dummy -5 -4.45\nhit 6 99999 20\nuntil state == fatality within 1");
  EXPECT_EQ(m_trips, 1);
  EXPECT_TRUE(Game::IsInCenterArea(Dummy().GetPos()));
  EXPECT_GT(Number("dummy.x"), 4);
}

// While the game takes the dummy for one on its way through, it sends none of it back to the centre. The monkey's check
// takes such a dummy for one in the room while it is in a shaft, and not while it is out of the room elsewhere.
TEST_F(TeleportTest, TheMonkeyLetsADummyOnItsWayThroughOutOfTheRoomOnlyInAShaft) {
  PlacePair("floor -5 -4.4", "right 9.6 1");
  Run("play\nmove-dummy -5 -5.5\nframes 1");
  ASSERT_TRUE(Dummy().m_inTeleport);
  Run("sane");
  Run("move-dummy 0 -20");
  // The flag is set again by hand, so that the position outside any shaft is what makes the check
  // throw.
  Dummy().m_inTeleport = true;
  EXPECT_THROW(Run("sane"), Error);
}

TEST_F(TeleportTest, APairCostsAndRefundsOnePrice) {
  Run("menu\nmode 1\nmoney 150");
  PlacePair("floor -5 -4.4", "right 9.6 1");
  Run("expect dollars == 0");
  // Deleting either mouth removes its partner too, and the 150 paid for the pair comes back once.
  PlacementGrid::instance().DeleteObject(Mouth(1).object());
  Run("frames 1\nexpect dollars == 150");
  EXPECT_EQ(Text("weapons"), "[]");
}

TEST_F(TeleportTest, AMouthWhosePartnerIsStillInHandAtPlayLeavesTheWallsWhole) {
  Run("place 8 ceiling 3 4\nplay");
  // Play starts with one mouth down and its partner in hand. Neither may remain, and each wall
  // collider must still be enabled, since half a pair would leave a hole with no way out.
  EXPECT_TRUE(PlacementGrid::instance().WeaponsOf<Teleport>().empty());
  for (const BoxCollider* wall : WallManager::instance().object().GetAll<BoxCollider>()) {
    EXPECT_TRUE(wall->IsEnabled()) << "the wall at " << wall->Offset().x << ", " << wall->Offset().y << " is open";
  }
}

}  // namespace
}  // namespace zorvath
