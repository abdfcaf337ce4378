/*
 * Plays the finishing scenes that belong to whole categories of weapons, and checks how such a
 * scene is chosen and counted. Kill starts a given scene, the input strings act for the player,
 * and the script value "announced" tells whether the scene has come to its title. FatalityManager
 * holds the running scene, FatalityScene gives the dummy in it, and props that a scene throws or
 * pays out become children of the manager's object. The tests near the end go the longer way,
 * hitting the dummy with one weapon after another so that the hits decide the scene.
 */
#include <set>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "game/core/game_save.h"
#include "game/core/sound/weapon_sound.h"
#include "game/fatalities/categories/coldweaponality.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/gui/skins/skin_manager.h"
#include "game/ragdoll/ragdoll_damage_checker.h"
#include "game/weapons/common/blood_stages.h"
#include "support/finishing_scene.h"

namespace zorvath {
namespace {

using RagdollDamageChecker::DamageType;

// The first tap misses the machine, which stands on either side of the trunk.
constexpr auto PULL_THE_ARM = "seconds 6\ntap 0 3.5\ntap -7 -2\ntap -3.5 -2\ntap 3.5 -2\ntap 7 -2";
// Mixes keys with taps, so both ways of entering an arrow are used. The order counts: after one
// wrong arrow the whole sequence no longer helps.
constexpr auto ENTER_THE_ARROWS = "seconds 1\nkey up\ntap -6.5 -2.2\nkey down\nkey left\nkey right\ntap 8 -1.2";

// Two of the scenes are given the player's input; the others get none and must reach their end
// alone.
INSTANTIATE_TEST_SUITE_P(Categories, FinishingScene,
                         testing::Values(SceneCase{CUPCAKEALITY}, SceneCase{ELEMENTALITY}, SceneCase{EXPLOSIONALITY},
                                         SceneCase{FUNALITY}, SceneCase{.killer = FIREGUNALITY, .input = PULL_THE_ARM},
                                         SceneCase{.killer = COLDWEAPONALITY, .input = ENTER_THE_ARROWS}));

using CategoriesScene = SceneTest;

// A blade that sticks in the trunk shows the worn skin's own stain.
TEST_F(CategoriesScene, ThrownBladesStainInTheWornSkinsOwnBlood) {
  SkinManager::instance().SetSkin(SkinEnum::Zombi);
  Kill({COLDWEAPONALITY});
  Run(ENTER_THE_ARROWS);
  Run("until announced == true within 20");
  auto stains = FatalityManager::instance().object().GetAllBelow<BloodStages>();
  // Blades that stick hang below the dummy instead of the manager, so both are searched.
  std::ranges::copy(FatalityScene::ragdoll().object().GetAllBelow<BloodStages>(), std::back_inserter(stains));
  std::multiset<std::string> shown;
  for (const BloodStages* stain : stains)
    if (stain->stage() != BloodStages::CLEAN) shown.insert(stain->Get<Sprite>().GetImage().Name());
  // With no stains at all the comparison below would hold as 0 == 0, so an empty set has to fail
  // here.
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(shown.count("stain_ichor"), shown.size()) << testing::PrintToString(shown);
}

TEST_F(CategoriesScene, AWrongArrowEndsTheGame) {
  Kill({COLDWEAPONALITY});
  // One wrong key comes first, and the right sequence after it must not rescue the scene.
  Run("seconds 1\nkey down");
  Run(ENTER_THE_ARROWS);
  Run("seconds 8\nexpect announced == false");
}

TEST_F(CategoriesScene, ArrowsEnteredAfterTheTimeIsUpThrowNothing) {
  Kill({COLDWEAPONALITY});
  // Thrown blades would be added to the manager's children, so an unchanged count shows that
  // nothing was thrown.
  const std::size_t props = FatalityManager::instance().object().Children().size();
  Run("seconds 9");
  Run(ENTER_THE_ARROWS);
  Run("seconds 6\nexpect announced == false");
  EXPECT_EQ(FatalityManager::instance().object().Children().size(), props);
}

TEST_F(CategoriesScene, ATouchBesideTheSlotMachineLeavesItToTheNextTouch) {
  Kill({FIREGUNALITY});
  const Object& machine = *FatalityManager::instance().currentFatality()->FindChild("machine");
  // The machine's place is settled only once it is down, and the taps below are meant for a
  // machine at rest.
  RunUntil([&] { return machine.IsActive() && machine.Position().y < -4; }, "the machine's landing", 15);
  Run("seconds 1\ntap 0 3.5\nseconds 1\nexpect announced == false");
  // Aimed from the machine's own position, because it may stand on either side of the trunk.
  const std::string arm = Format("tap {} {}", machine.Position().x, machine.Position().y + 2);
  Run(arm + "\nuntil announced == true within 25\nseconds 2");

  // Another pull adds to the points, and pays nothing more.
  const auto& points = machine.Child("numbers").Get<WorldText>();
  const std::string first = points.GetText();
  // Counted after the first payout, so the second pull is measured against what already lies
  // there.
  const std::size_t props = FatalityManager::instance().object().Children().size();
  Run(arm + "\nseconds 15");
  EXPECT_GT(std::stoi(points.GetText()), std::stoi(first));
  EXPECT_EQ(FatalityManager::instance().object().Children().size(), props);
}

TEST_F(CategoriesScene, APlanetFollowsTheFinger) {
  Kill({EXPLOSIONALITY});
  Run("until announced == true\nseconds 2");
  const Object& earth = *FatalityManager::instance().currentFatality()->FindChild("planets/earth");
  Run(Format("touch 1 down {} {}\nframes 2\ntouch 1 move 0 2\nseconds 2", earth.Position().x, earth.Position().y));
  EXPECT_LT(Distance(earth.Position(), {0, 2}), 0.5f);
}

TEST_F(CategoriesScene, TheBombAlwaysGoesOffWithItsBigExplosion) {
  Kill({EXPLOSIONALITY});
  const Object& blast = *FatalityManager::instance().currentFatality()->FindChild("blast");
  RunUntil([this] { return Number("speed") < 0.5; }, "the boom", 10);
  EXPECT_TRUE(blast.IsActive());
}

// The Earth goes to pieces over five seconds: only its shards are left.
TEST_F(CategoriesScene, TheEarthLeavesOnlyItsShards) {
  Kill({EXPLOSIONALITY});
  const Object& earth = FatalityManager::instance().currentFatality()->Child("planets").Child("earth");
  const auto& shattered = earth.Child("shattered").Get<Sprite>();
  RunUntil([&] { return shattered.GetColor().a > 0; }, "the Earth's explosion", 20);
  // The shards fade in as the whole Earth fades out, and halfway through the five seconds the two
  // must still add up to 1. After 5.5 the change is over.
  Run("seconds 2.5");
  EXPECT_NEAR(earth.Get<Sprite>().GetColor().a, 1 - shattered.GetColor().a, 0.05f);
  Run("seconds 3");
  EXPECT_EQ(shattered.GetColor().a, 1);
  EXPECT_EQ(earth.Get<Sprite>().GetColor().a, 0);
  EXPECT_EQ(earth.Child("night").Get<Sprite>().GetColor().a, 0);
}

// The countdown's music sinks while the game is slowed, to 0.4 and no further, and stays there until the disco.
TEST_F(CategoriesScene, TheBombsMusicSinksUnderTheSlowMotionAndStaysDown) {
  Kill({EXPLOSIONALITY});
  const auto& music = FatalityManager::instance().currentFatality()->Child("audioSource").Get<SoundSource>();
  // Kept by value, to notice when the source is given another clip; that change ends the loop
  // below.
  const Clip countdown = music.GetClip();
  Run("frames 1");
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(countdown);
  EXPECT_EQ(music.Volume(), 1);

  RunUntil([] { return Time::Scale() < 1; }, "the boom", 10);
  float last = 1;
  int slowFrames = 0;
  for (; music.GetClip() == countdown; RunFrames(1)) {
    ASSERT_LT(slowFrames, 30 * 60) << "the disco never started";
    const float volume = music.Volume();
    EXPECT_GE(volume, 0.4f);
    // A frame that ran slow dips it by ten times its game time, or what is left to 0.4.
    const bool ranSlow = Time::Delta() < Time::FRAME;
    if (ranSlow) {
      // At half speed a frame brings 1/60 s of game time, so the volume goes from 1 to 1 - 10/60,
      // about 0.83. In all, 0.06 s of game time brings it down to 0.4, where max holds it.
      EXPECT_NEAR(volume, std::max(last - 10 * Time::Delta(), 0.4f), 1e-5f) << "slow frame " << slowFrames;
    } else {
      EXPECT_EQ(volume, last);
    }
    last = volume;
    slowFrames += ranSlow;
  }
  EXPECT_FLOAT_EQ(last, 0.4f);
  EXPECT_GE(slowFrames, 20);

  EXPECT_EQ(music.GetClip(), WeaponSound::GetAudioClipByEnum(WeaponSoundType::DISCO_IDLE));
  EXPECT_TRUE(music.Loops());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.Volume(), 0.3f);
  // By then the Earth is heard going on the other source.
  EXPECT_TRUE(FatalityManager::instance().currentFatality()->Child("audioSource2").Get<SoundSource>().IsPlaying());
  // Three seconds later the disco must still play at 0.3, so the sinking may not go on with the
  // new clip.
  Run("seconds 3");
  EXPECT_FLOAT_EQ(music.Volume(), 0.3f);
}

TEST_F(CategoriesScene, EveryLetterOfTheTeleportsTitlePopsUp) {
  Kill({FUNALITY});
  Run("until announced == true within 30\nseconds 1");
  for (const Object* letter : FatalityManager::instance().currentFatality()->FindChild("name")->Children())
    EXPECT_TRUE(letter->IsActive()) << letter->Name();
}

// The room's floor goes for the fall, but a floor with a gap at the mouth holds what lies elsewhere.
TEST_F(CategoriesScene, OnlyWhatLiesOverTheTeleportsMouthFallsIn) {
  Kill({FUNALITY});
  Object& crate = Object::Create("crate");
  crate.SetLayer("ragdoll");
  // Four units beside the dummy, clear of the mouth, and on the ragdoll layer, so that it needs
  // the same floor to rest on.
  crate.SetPosition({FatalityScene::ragdoll().GetPos().x + 4, -4});
  crate.Add<Body>();
  crate.Add<CircleCollider>().SetRadius(0.25f);
  RunUntil([] { return FatalityScene::body1().Position().y < -4.9f; }, "the fall", 10);
  Run("seconds 1");
  EXPECT_GT(crate.Position().y, -4.5f);
  EXPECT_LT(FatalityScene::body1().Position().y, -6.f);
  crate.Destroy();
}

TEST_F(CategoriesScene, ThePlainArrowSwordAndBladeAnswerTurnsBreakAndStick) {
  Kill({COLDWEAPONALITY});
  Object& stage = Object::Create("plain cold weapons");
  std::vector<const Coldweaponality_arrow*> arrows;
  // The last arrow points between two directions, and must answer to no key at all.
  for (const float angle : {0.f, 90.f, 180.f, 270.f, 45.f}) {
    Object& arrow = Object::Create("arrow", &stage);
    arrow.SetAngle(angle);
    arrows.push_back(&arrow.Add<Coldweaponality_arrow>());
  }
  Object& blade = Object::Create("blade", &stage);
  blade.Add<Body>();
  blade.Add<CircleCollider>();
  auto& sticking = blade.Add<Coldweaponality_weapon>();
  // One frame lets the new components start before they are asked.
  RunFrames(1);
  EXPECT_EQ(arrows[0]->direction(), Key::right);
  EXPECT_EQ(arrows[1]->direction(), Key::up);
  EXPECT_EQ(arrows[2]->direction(), Key::left);
  EXPECT_EQ(arrows[3]->direction(), Key::down);
  EXPECT_EQ(arrows[4]->direction(), std::nullopt);

  Collider& belly = FatalityScene::body1().object().Get<Collider>();
  // Called directly, without waiting for physics to bring the blade to the body. The blade then
  // loses its own Body and becomes a child of what it struck, so it moves along with the dummy
  // instead of falling.
  sticking.OnTriggerEnter(belly);
  RunFrames(1);
  EXPECT_TRUE(sticking.inBody());
  EXPECT_EQ(blade.Parent(), &FatalityScene::body1().object());
  EXPECT_EQ(blade.TryGet<Body>(), nullptr);
  // A blade that sticks leaves the dummy whole; it takes the sword's touch, below, to break it.
  EXPECT_FALSE(FatalityScene::ragdoll().isBreaked());

  Object::Create("sword", &stage).Add<Coldweaponality_sword>().OnTriggerEnter(belly);
  EXPECT_TRUE(FatalityScene::ragdoll().isBreaked());
  stage.Destroy();
}

// The offsets of the room's own walls, not of the pieces that teleports add.
std::vector<Vec2> WallOffsets() {
  std::vector<Vec2> offsets;
  for (const BoxCollider* wall : Object::Named("walls").GetAll<BoxCollider>()) offsets.push_back(wall->Offset());
  return offsets;
}

TEST_F(CategoriesScene, TheTeleportMovesTheWallsOnceAndTheWipePutsThemBack) {
  const std::vector<Vec2> before = WallOffsets();
  Kill({FUNALITY});
  Run("until announced == true within 30\nseconds 3");
  const std::vector<Vec2> during = WallOffsets();
  ASSERT_EQ(during.size(), before.size());
  for (std::size_t wall = 0; wall < before.size(); ++wall) {
    // A single shift of 0.3 down: a scene that moved the walls twice would show -0.6.
    EXPECT_LT(Distance(during[wall], before[wall] + Vec2(0, -0.3f)), 0.001f) << "wall " << wall;
  }
  Run("stop\nseconds 1");
  EXPECT_EQ(WallOffsets(), before);
}

// Every weapon of a category, and no other, ends the dummy with that category's scene.
// Over the trunk the cupcake bobs between 0.9 and 1.1 at 0.3 a second, until it drops.
TEST_F(CategoriesScene, TheCupcakeBobsOverTheTrunk) {
  Kill({CUPCAKEALITY});
  const Object& cake = FatalityManager::instance().currentFatality()->Child("cake");
  for (int frame = 0; frame < 3000 && !cake.IsActive(); ++frame) RunFrames(1);
  ASSERT_TRUE(cake.IsActive());
  float low = cake.Position().y, high = low;
  // The grow-in and the hover last 4.55 s.
  for (int frame = 0; frame < 120; ++frame) {
    const float y = cake.Position().y;
    RunFrames(1);
    EXPECT_NEAR(std::abs(cake.Position().y - y), 0.3f * Time::FRAME, 1e-4f);
    low = std::min(low, cake.Position().y);
    high = std::max(high, cake.Position().y);
  }
  EXPECT_NEAR(low, 0.9f, 0.01f);
  EXPECT_NEAR(high, 1.1f, 0.01f);
}

struct CategoryCase {
  DamageType category;
  WeaponType scene;
  // A weapon of another category. Every weapon makes the whole collection.
  WeaponType spoiler = UNKNOWN_WEAPON;
};

// GoogleTest finds this by its name and argument, and prints the scene's name instead of the row's
// bytes.
void PrintTo(const CategoryCase& row, std::ostream* out) { *out << EnumName(row.scene); }

class CategoryChoice : public SceneTest, public testing::WithParamInterface<CategoryCase> {};

TEST_P(CategoryChoice, PlaysTheCategorysSceneAndCountsItBesideTheKiller) {
  const std::span<const int> weapons = RagdollDamageChecker::WeaponsOf(GetParam().category);
  // The last weapon is held back to strike the killing blow, so the set is completed only by the
  // kill itself.
  const int killer = weapons.back();
  Run("play\nframes 2");
  for (const int weapon : weapons.first(weapons.size() - 1))
    Run(Format("hit {} 1 {}", static_cast<int>(T_HEAD), weapon));
  Run(Format("move-dummy 0 -1\nkill {}\nexpect fatality == {}", killer, static_cast<int>(GetParam().scene)));
  // One kill raises two counters, that of the category's scene and that of the killer's own, which
  // is kept under the number that Fold gives.
  EXPECT_EQ(GameSave::GetFatalityCounter(GetParam().scene), 1);
  EXPECT_EQ(GameSave::GetFatalityCounter(FatalityManager::Fold(killer)), 1);

  if (GetParam().spoiler == UNKNOWN_WEAPON) return;
  Run("stop\nplay\nframes 2");
  // This time the whole category hits, the killer too, and then one weapon from outside, which
  // must spoil the scene. The scene's counter stays at the 1 from the first run.
  for (const int weapon : weapons) Run(Format("hit {} 1 {}", static_cast<int>(T_HEAD), weapon));
  Run(Format("hit {} 1 {}\nmove-dummy 0 -1\nkill {}", static_cast<int>(T_HEAD), static_cast<int>(GetParam().spoiler),
             killer));
  EXPECT_NE(Number("fatality"), static_cast<double>(GetParam().scene));
  EXPECT_EQ(GameSave::GetFatalityCounter(GetParam().scene), 1);
}

// A room of the elemental weapons alone, each of them placed where it reaches the dummy before the rest have finished
// it: two flamethrowers on the floor under the door, two ice guns beside it, a beam across the room, a tesla on each
// wall and a dragon of each kind on the ceiling. Nothing but the weapons themselves touches the dummy.
TEST_F(CategoriesScene, ARoomOfElementalWeaponsAloneEarnsTheirSceneAndCountsItBesideTheKiller) {
  Run("money 99999\nlevel 14 2\nplace 14 floor -2.5 -4.5\nplace 14 floor 2.5 -4.5\nplace 33 centre 3 -1\n"
      "place 33 centre -3 -1\nplace 13 left -9.6 -2\nplace 13 right 9.6 -2\nplace 69 right 9.6 1.5\n"
      "place 69 left -9.6 1.5\nplace 54 ceiling 5 4\nplace 55 ceiling -5 4\n"
      "play\nuntil fatality != -1 within 60");
  EXPECT_EQ(Number("fatality"), ELEMENTALITY);
  for (const int weapon : RagdollDamageChecker::WeaponsOf(DamageType::ELEMENTAL))
    EXPECT_GT(Hits(WeaponType(weapon)), 0);
  EXPECT_EQ(GameSave::GetFatalityCounter(ELEMENTALITY), 1);
  // Should Fold give two weapons the same number, the set holds it once; adding up weapon by
  // weapon would count one kill twice.
  std::set<int> counted;
  for (const int weapon : RagdollDamageChecker::WeaponsOf(DamageType::ELEMENTAL))
    counted.insert(FatalityManager::Fold(weapon));
  int killers = 0;
  for (const int scene : counted) killers += GameSave::GetFatalityCounter(scene);
  EXPECT_EQ(killers, 1);
  Run("until announced == true within 30");
}

// Each spoiler must lie outside its row's category, or the second half of the test would play the
// scene after all. The first row has none.
INSTANTIATE_TEST_SUITE_P(Categories, CategoryChoice,
                         testing::Values(CategoryCase{DamageType::ALL, CUPCAKEALITY},
                                         CategoryCase{DamageType::COLD, COLDWEAPONALITY, MINE},
                                         CategoryCase{DamageType::ELEMENTAL, ELEMENTALITY, SAW},
                                         CategoryCase{DamageType::FIREARMS, FIREGUNALITY, SAW},
                                         CategoryCase{DamageType::EXPLOSIVE, EXPLOSIONALITY, SAW},
                                         CategoryCase{DamageType::OTHER, FUNALITY, SAW}));

}  // namespace
}  // namespace zorvath
