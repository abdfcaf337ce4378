/*
 * Covers the weapons that shoot, spray, freeze or pull: when a shot costs ammo, when it hurts,
 * what it leaves behind and what a stop must clear away. Cases feeds the shared PlacedWeapon
 * suite, and the Firearms fixture adds helpers for tests that follow one shot. These usually hold
 * the dummy at a point in range, wait for the shot, then move the dummy or interrupt the gun.
 * Objects expected to vanish are kept as Ref, which turns false when they are destroyed.
 */
#include "engine/audio/sound_source.h"
#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/fire_and_frost.h"
#include "game/weapons/common/sleeve.h"
#include "game/weapons/lab/granatomet/grenade.h"
#include "game/weapons/lab/gravity_gun/gravity_gun.h"
#include "game/weapons/lab/icegun/frostgun.h"
#include "game/weapons/lab/icegun/icegun.h"
#include "game/weapons/lab/sawgun/sawgun.h"
#include "game/weapons/lab/sawgun/suriken.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// Each wall gun on a wall, and upgraded on the ceiling.
std::vector<WeaponCase> Cases() {
  // ICEGUN belongs in the centre zone, so its rows are written out. The loop adds two for each of
  // nine types, which makes 20 rows.
  std::vector<WeaponCase> cases{{.type = ICEGUN, .zone = "centre", .at = {3, -1}},
                                {.type = ICEGUN, .level = 2, .zone = "centre", .at = {-3, -1}}};
  for (const WeaponType type : {CROSSBOW, MINIGUN, M_MINIGUN, SHOTGUN, FIREGUN, GRANATOMET, GRAVITY, ACID, SAWGUN}) {
    cases.push_back({.type = type, .zone = "right", .at = {9.6f, -2}, .dummy = Vec2{4, -2.5f}});
    cases.push_back({.type = type, .level = 2, .zone = "ceiling", .at = {2, 4}});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Firearms, PlacedWeapon, testing::ValuesIn(Cases()));

class Firearms : public WeaponTest {
 protected:
  static constexpr Vec2 LEFT{-9.6f, 0}, NEAR_LEFT{-5, 0}, OUT_OF_THE_WAY{8, 2.5f};

  // Needs at least one bullet in the list, so callers first wait for a shot or a hit.
  static Object& Newest(const BaseWeapon& launcher) { return *launcher.Get<Launcher>().bullets().back(); }
  // Both conditions count: a gun may be playing a single sound, or be set to loop while silent.
  static bool IsLooping(const BaseWeapon& gun) { return gun.audioSource()->Loops() && gun.audioSource()->IsPlaying(); }

  // Lets it shoot once at a dummy that is gone by the time the shot arrives.
  Object& Miss(BaseWeapon& launcher) {
    PlayWithDummyHeldAt({0, 0});
    RunUntil([&] { return !launcher.Get<Launcher>().bullets().empty(); }, "the shot");
    Dummy().SetPosition(OUT_OF_THE_WAY);
    // Stops further shots, so the newest bullet is still the one that was waited for.
    launcher.ChangeState(BaseWeapon::S_NONE);
    return Newest(launcher);
  }
};

TEST_F(Firearms, ABoltHurtsOnArrivalCostsOneRoundAndIsPulledOutAfterASecond) {
  BaseWeapon& crossbow = Place(CROSSBOW, "left", LEFT);
  PlayWithDummyHeldAt({0, 0});
  RunUntil([&] { return crossbow.ammo() < crossbow.maxAmmo(); }, "the shot");
  // The ammo falls as the bolt leaves, and the damage has to wait until it arrives.
  EXPECT_EQ(Hits(CROSSBOW), 0);
  const Ref<Object> bolt = Newest(crossbow);
  Run("until hits.4 > 0 within 1");
  EXPECT_EQ(Hits(CROSSBOW), crossbow.GetDamage());
  EXPECT_EQ(crossbow.ammo(), crossbow.maxAmmo() - 1);
  // The 0.8 here and the 0.4 below lie on either side of the one second the bolt stays in. Until
  // then it hangs below the dummy's object and moves with it.
  RunSeconds(0.8f);
  EXPECT_TRUE(bolt->IsUnder(Dummy().object()));
  RunSeconds(0.4f);
  EXPECT_FALSE(bolt);
}

TEST_F(Firearms, ABoltThatMissesStandsInTheWallAtItsAngle) {
  Object& bolt = Miss(Place(CROSSBOW, "left", LEFT));
  // Read in flight, before the wall can have turned the bolt.
  const float angle = bolt.Angle();
  RunSeconds(1);
  EXPECT_NEAR(bolt.Position().x, Game::CENTER_AREA.max.x, 0.25f);
  EXPECT_NEAR(bolt.Angle(), angle, 0.01f);
}

TEST_F(Firearms, BoltsAndShurikensGoThroughATeleport) {
  Run("place 8 right 9.6 0\nplace 8 ceiling -5 4");
  for (float y = 0.6f; const WeaponType type : {CROSSBOW, SAWGUN}) {
    SCOPED_TRACE(EnumName(type));
    BaseWeapon& launcher = Place(type, "left", {-9.6f, y});
    // The first launcher stays where it is, so the second goes to the mirrored height, -0.6.
    y = -y;
    const Ref<Object> shot = Miss(launcher);
    RunFrames(1);
    // Sets the shot level and right in front of the teleport at x 9.6, whatever its aim was. After
    // that a negative x can only mean that it came out at -5.
    shot->SetPose({6, 0}, 0);
    shot->Get<Body>().SetVelocity({25, 0});
    RunFrames(12);
    EXPECT_LT(shot->Position().x, 0);
    Run("stop");
  }
}

// The lab's and the dungeon's miniguns share one cap, and the shotgun has its own.
TEST_F(Firearms, ShellsOfOneFamilyShareACap) {
  auto& first = Place(MINIGUN, "left", {-9.6f, 2}).Get<SleeveEjector>();
  auto& second = Place(M_MINIGUN, "left", {-9.6f, -2}).Get<SleeveEjector>();
  // Made before all other shells, so under a common cap it would be the first to go.
  const Ref<Sleeve> cartridge = Place(SHOTGUN, "left", LEFT).Get<SleeveEjector>().CreateSleeve();
  const Ref<Sleeve> oldest = first.CreateSleeve();
  // Starts at 1 because oldest already counts. The family is then exactly full, and the next shell
  // pushes out its oldest one, though another gun threw that.
  for (std::size_t i = 1; i < SleeveEjector::MAX_COUNT_OF_SLEEVES; ++i) second.CreateSleeve();
  EXPECT_FALSE(oldest->IsDoomed());
  second.CreateSleeve();
  EXPECT_TRUE(oldest->IsDoomed());
  EXPECT_FALSE(cartridge->IsDoomed());
}

// A minigun throws its shells down out of its body at 2, a shotgun up out of its barrel at 1.
TEST_F(Firearms, ShellsLeaveStraightOutOfTheirPort) {
  for (const auto& [type, away] : {std::pair{MINIGUN, Vec2{0, -2}}, {M_MINIGUN, Vec2{0, -2}}, {SHOTGUN, Vec2{0, 1}}}) {
    BaseWeapon& gun = Place(type, "left", LEFT);
    gun.Child("turret").SetAngle(30);
    Sleeve& shell = gun.Get<SleeveEjector>().CreateSleeve();
    // The push is turned with the turret, which is set to a slant so that a fixed direction would
    // fail. Dividing by the mass makes a speed of it.
    const Vec2 expected = gun.Child("turret").Matrix().Vector(away) / shell.Get<Body>().Mass();
    EXPECT_NEAR(Distance(shell.Get<Body>().Velocity(), expected), 0, 1e-3f) << EnumName(type);
    // Frees the spot, as the next gun goes to the same one.
    PlacementGrid::instance().DeleteObject(gun.object());
  }
}

TEST_F(Firearms, CrankGunsShareOneLoopGlowWhiteAndAreDarkAfterAStop) {
  BaseWeapon& first = Place(M_MINIGUN, "left", {-9.6f, 1});
  BaseWeapon& second = Place(M_MINIGUN, "left", {-9.6f, -1});
  const Sprite& white = first.Child("turret/body/white").Get<Sprite>();
  const Object& lamp = first.Child("turret/body/lamp");
  PlayWithDummyHeldAt({0, 0});
  RunSeconds(2);
  // Unequal means that exactly one of the two plays the loop; both or neither would fail.
  EXPECT_NE(IsLooping(first), IsLooping(second));
  EXPECT_EQ(white.Alpha(), 0);
  // The stop comes at full white heat, so the glow and the lamp have something to clear.
  RunUntil([&] { return white.Alpha() == 1; }, "white heat");
  EXPECT_TRUE(lamp.IsActive());
  Run("stop");
  EXPECT_FALSE(lamp.IsActive());
  EXPECT_EQ(white.Alpha(), 0);
}

TEST_F(Firearms, AShotThatAStopInterruptsNeverComes) {
  for (float y = -2; const WeaponType type : {SHOTGUN, ACID, SAWGUN, GRANATOMET}) {
    SCOPED_TRACE(EnumName(type));
    BaseWeapon& gun = Place(type, "left", {-9.6f, y});
    // Guns of earlier rounds stay on the wall, so each gets its own height: -2, -0.5, 1 and 2.5.
    y += 1.5f;
    // The shot has to be dropped both when a finishing scene begins and when the game goes back to
    // building.
    for (const auto interrupt : {&BaseWeapon::FatalityWaitMode, &BaseWeapon::BuildingMode}) {
      PlayWithDummyHeldAt({0, 0});
      RunFrames(2);
      // The interruption follows in the same frame, so the shot is begun but not yet out.
      gun.ForceAttack(Dummy().mainBody(), 0);
      (gun.*interrupt)();
      // Both values are taken after the interruption; a delayed shot that still ran on would
      // change one of them within the 0.8 seconds.
      const auto state = gun.GetState();
      const double hits = Hits(type);
      RunSeconds(0.8f);
      EXPECT_EQ(gun.GetState(), state);
      EXPECT_EQ(Hits(type), hits);
      // Not each of these guns has a Launcher; for one without it the first half settles the
      // check.
      EXPECT_TRUE(!gun.TryGet<Launcher>() || gun.Get<Launcher>().bullets().empty());
      Run("stop");
    }
  }
}

TEST_F(Firearms, FireFrostAndAcidShowOnTheDummy) {
  Place(FIREGUN, "left", LEFT, 2);
  Place(ACID, "right", {9.6f, 0});
  PlayWithDummyHeldAt(NEAR_LEFT);
  RunUntil([] { return Dummy().IsOnFire() && Dummy().GetPoisonPrc() > 0; }, "fire and acid");
  // Acid goes on hurting after the spray and counts this under a type of its own.
  Run(Format("until hits.{} > 0 within 2\nstop", static_cast<int>(PERIODIC_ACID)));

  BaseWeapon& ice = Place(ICEGUN, "centre", {6, 2}, 2);
  const Vec2 home = ice.Position();
  PlayWithDummyHeldAt({3, 2});
  RunUntil([] { return Dummy().IsFrozen(); }, "frost");
  RunUntil([&] { return !ice.HaveAmmo(); }, "the last of it");
  // An emptied ice gun must stay in place and fall silent, so it is given time to leave or drift.
  RunSeconds(4);
  EXPECT_TRUE(ice.object().IsActive());
  EXPECT_EQ(ice.Position(), home);
  EXPECT_FALSE(IsLooping(ice));
}

TEST_F(Firearms, EachFurtherFlameIsQuieterAlsoAfterAStopInMidBurst) {
  BaseWeapon& first = Place(FIREGUN, "left", {-9.6f, 1});
  BaseWeapon& second = Place(FIREGUN, "left", {-9.6f, -1});
  for (int play = 0; play < 2; ++play) {
    PlayWithDummyHeldAt(NEAR_LEFT);
    RunUntil([&] { return IsLooping(first) && IsLooping(second); }, "both flames");
    // Either gun may be the first to start, so only the sum is certain: 0.9 for one and 0.8 for
    // the next. If the stop left a flame counted, the second play would come out quieter.
    EXPECT_FLOAT_EQ(first.audioSource()->Volume() + second.audioSource()->Volume(), 0.9f + 0.8f);
    Run("stop");
  }
}

TEST_F(Firearms, AFlameSetsAMonstroThatEntersItAlight) {
  BaseWeapon& gun = Place(FIREGUN, "left", LEFT);
  FireAndFrost& monster = *Place(MONSTRO, "centre", {7, -3}).object().GetAllBelow<FireAndFrost>().at(0);
  PlayWithDummyHeldAt({-3, 0});
  RunUntil([&] { return gun.IsAttacking(); }, "the flame");
  ASSERT_FALSE(monster.onFire());
  // The point is taken from the turret, so it lies in the flame at whatever angle the gun aims.
  monster.object().SetPosition(gun.Child("turret").ToWorld({3, 0}));
  RunFrames(3);
  EXPECT_TRUE(monster.onFire());
}

TEST_F(Firearms, AGravityGunsFieldCanBeSwitchedAFrameLater) {
  auto& gun = Place(GRAVITY, "left", LEFT).Get<GravityGun>();
  PlayWithDummyHeldAt({-5, 0});
  RunUntil([&] { return gun.holdsTheDummy(); }, "the field");
  gun.Launch(gun.WaitStopAttack());
  // The stop is a task that first waits a frame, so the hold is still on right after the launch.
  // The start further down waits in the same way.
  EXPECT_TRUE(Dummy().GetInGravityGun());
  RunFrames(1);
  EXPECT_FALSE(gun.holdsTheDummy() || Dummy().GetInGravityGun());
  gun.Launch(gun.WaitStartAttack());
  EXPECT_FALSE(Dummy().GetInGravityGun());
  RunFrames(1);
  EXPECT_TRUE(gun.holdsTheDummy() && Dummy().GetInGravityGun());
}

TEST_F(Firearms, TwoGravityGunsHoldUntilBothStop) {
  BaseWeapon& first = Place(GRAVITY, "left", LEFT);
  BaseWeapon& second = Place(GRAVITY, "right", {9.6f, 0});
  // The second play shows that the holds were counted back to nothing: a leftover one would keep
  // the gravity at 0 at the end.
  for (int play = 0; play < 2; ++play) {
    Run("play");
    RunUntil([&] { return IsLooping(first) && IsLooping(second); }, "both fields");
    const Body& chest = Dummy().mainBody().rigidbody();
    first.BuildingMode();
    // The first gun has let go, but the second still holds, so the weight must not come back yet.
    EXPECT_EQ(chest.GravityScale(), 0);
    second.BuildingMode();
    EXPECT_EQ(chest.GravityScale(), 1);
    Run("stop");
  }
}

TEST_F(Firearms, AGravityGunLetsGoWhenAnotherWeaponsFinishingSceneBegins) {
  Place(GRAVITY, "left", LEFT);
  Place(GUN, "right", {9.6f, 0});
  Run("play\nmove-dummy -5 0\nuntil hits.7 > 0");
  // Without a hold at this point the checks after the kill would prove nothing.
  ASSERT_TRUE(Dummy().GetInGravityGun());
  Run("kill 6");
  EXPECT_FALSE(Dummy().GetInGravityGun());
  EXPECT_EQ(Dummy().mainBody().rigidbody().GravityScale(), 1);
}

// A bolt leaves along its aim; a grenade leaves upright, and only the force aims it.
TEST_F(Firearms, ABoltLeavesTurnedAlongItsAimAndAGrenadeUpright) {
  for (const WeaponType type : {CROSSBOW, GRANATOMET}) {
    BaseWeapon& launcher = Place(type, "left", LEFT);
    PlayWithDummyHeldAt({-4, -4});
    RunUntil([&] { return !launcher.Get<Launcher>().bullets().empty(); }, "the shot");
    const Object& shot = Newest(launcher);
    // The grenade spins from the start, by 10 degrees a step.
    const float angle = type == CROSSBOW ? AngleOf(shot.Get<Body>().Velocity()) : 0;
    // The grenade may have turned by two steps of 10 degrees when it is seen, so 21 allows for
    // both and a little more.
    EXPECT_NEAR(DeltaAngle(shot.Angle(), angle), 0, type == CROSSBOW ? 5 : 21) << EnumName(type);
    Run("stop");
    PlacementGrid::instance().DeleteObject(launcher.object());
  }
}

TEST_F(Firearms, AnUpgradedGrenadeHitsHarderFromItsThirdAndFifthBounce) {
  for (const int level : {1, 2}) {
    Object& object = Template("weapons/lab/granatomet/grenade").Instantiate({5, -2});
    auto& grenade = object.Get<GranatometBullet>();
    grenade.Init(level);
    const float first = grenade.damage();
    const Body& body = object.Get<Body>();
    // One entry for each bounce: the factor is 1 for the first two, 1.5 from the third and 2 from
    // the fifth. At level 1 the damage stays as it was.
    for (const float upgraded : {1.f, 1.f, 1.5f, 1.5f, 2.f, 2.f}) {
      // A bounce is a change from falling to rising, so both halves are awaited in turn; waiting
      // for the rise alone could count one bounce twice.
      RunUntil([&] { return body.Velocity().y < 0; }, "the fall");
      RunUntil([&] { return body.Velocity().y > 0; }, "the bounce");
      EXPECT_EQ(grenade.damage(), level == 2 ? first * upgraded : first);
    }
    object.Destroy();
  }
}

// No animation of this game calls it yet.
TEST_F(Firearms, ADisabledGrenadeStaysWhereItIsUnseenAndUntouchable) {
  Object& object = Template("weapons/lab/granatomet/grenade").Instantiate({5, 0});
  // Lets the grenade gather speed and spin, so that standing still afterwards is the work of
  // Disable.
  RunFrames(3);
  object.Get<GranatometBullet>().Disable();
  const Vec2 there = object.Position();
  RunFrames(10);
  EXPECT_EQ(object.Position(), there);
  EXPECT_EQ(object.Angle(), 0);
  EXPECT_TRUE(object.Get<Body>().IsKinematic());
  EXPECT_FALSE(object.Get<CircleCollider>().IsEnabled());
  EXPECT_FALSE(object.Child("img").IsActive());
  object.Destroy();
}

TEST_F(Firearms, UpgradedAcidLeavesAPuddleThatALivePartWipesOff) {
  Miss(Place(ACID, "left", LEFT, 2));
  RunUntil([] { return Object::Find("puddle(Clone)") != nullptr; }, "the puddle");
  const Ref<Object> puddle = Object::Named("puddle(Clone)");
  // Read once the puddle lies there, so that a later rise comes from touching it.
  const double hits = Hits(ACID);
  // The dummy was held in place until now and has to be free to slide.
  Dummy().UnfreezAllPartsPos();
  Dummy().SetPosition(puddle->ToWorld({1.6f, 0}));
  // The dummy starts 1.6 along the puddle's own axis and is pushed back along it, so it sweeps
  // across the puddle on any surface.
  Run(Format("push-dummy {} {}", -12 * puddle->Right().x, -12 * puddle->Right().y));
  RunUntil([&] { return !puddle; }, "the touch");
  EXPECT_GT(Hits(ACID), hits);
}

TEST_F(Firearms, AShurikenCutsOnePartInFlightAndBreaksAtTheWall) {
  BaseWeapon& launcher = Place(SAWGUN, "left", LEFT);
  PlayWithDummyHeldAt({0, 0});
  Run("until hits.24 > 0");
  const Suriken& star = Newest(launcher).Get<Suriken>();
  // The cut itself leaves the state at normal, so the first change is the wall.
  RunUntil([&] { return star.state() != Suriken::State::normal; }, "the wall");
  EXPECT_EQ(star.state(), Suriken::State::broken);
  // The star crosses the whole dummy, yet the damage is that of a single part.
  EXPECT_EQ(Hits(SAWGUN), launcher.GetDamage());
  EXPECT_EQ(launcher.ammo(), launcher.maxAmmo() - 1);
}

TEST_F(Firearms, AnUpgradedShurikenSticksAndCutsOnceMoreForAThird) {
  BaseWeapon& launcher = Place(SAWGUN, "left", {-9.6f, 1}, 2);
  const Suriken& star = Miss(launcher).Get<Suriken>();
  RunUntil([&] { return star.state() == Suriken::State::stick; }, "the wall");
  EXPECT_NEAR(star.Position().x, Game::CENTER_AREA.max.x, 0.35f);
  // The shot missed, so there are no hits so far and the third below is all that the stuck star
  // adds.
  Dummy().SetPosition(star.Position());
  RunFrames(3);
  EXPECT_EQ(star.state(), Suriken::State::broken);
  EXPECT_NEAR(Hits(SAWGUN), launcher.GetDamage() / 3, 0.01);
}

TEST_F(Firearms, TheIceVolleyEmptiesTheGunAndItsIciclesFrostTheWallAndMelt) {
  auto& gun = Place(ICEGUN, "centre", {7, 0}).Get<icegun>();
  // The volley is started directly, with no target needed, and the Task tells when it is over.
  const Task volley = gun.Launch(gun.Shoot());
  RunUntil([] { return Object::Find("frost(Clone)") != nullptr; }, "frost on the wall");
  EXPECT_EQ(std::ranges::count_if(Object::Named("frost(Clone)").Children(), &Object::IsActive), 1);
  RunUntil([&] { return !volley.IsRunning(); }, "the volley's end");
  EXPECT_EQ(gun.ammo(), 0);
  RunSeconds(2);
  // Both the frost and the icicles have to melt by themselves, with the play still running.
  EXPECT_FALSE(Object::Find("frost(Clone)") || Object::Find("icicle(Clone)"));
}

TEST_F(Firearms, TheFrostRayBrakesThePartAndItsNeighbours) {
  // Defines a bare gun with a hidden ray for this test, so that only the two fields the component
  // needs are filled.
  Content::instance().Define("frostgun.yaml", R"(
    Frostgun: {m_weaponObj: gun, m_ray: gun/ray}
    children: {gun: {children: {ray: {active: false}}}})");
  auto& gun = Template("frostgun").Instantiate(NEAR_LEFT).Get<Frostgun>();
  // Keeps the gun alive should the play command load a scene.
  gun.object().SurviveSceneLoads();
  Run("play\npush-dummy 25 0");
  gun.ForceAttack(*Dummy().GetPartByType(T_ARM_L_0), 0);
  // All parts start at 25. The struck one keeps a fifth, 5, its two neighbours drop to 1, and the
  // head, which is not next to it, keeps its speed.
  for (const auto& [type, speed] : {std::pair{T_ARM_L_0, 5}, {T_ARM_L_1, 1}, {T_BODY_0, 1}, {T_HEAD, 25}}) {
    EXPECT_NEAR(Dummy().GetPartByType(type)->rigidbody().Velocity().x, speed, 0.01) << type;
  }
  EXPECT_TRUE(gun.Child("gun/ray").IsActive());
  // The ray is stretched by its x scale to reach from the gun at x -5 to the arm near the middle.
  EXPECT_NEAR(gun.Child("gun/ray").LocalScale().x, 4.6, 0.5);
}

}  // namespace
}  // namespace zorvath
