// Stains are drawn for each skin, in its own blood.

#include "game/weapons/common/blood_stages.h"

#include <set>

#include "engine/render/sprite.h"
#include "game/grid/base_weapon.h"
#include "game/gui/skins/skin_manager.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

struct Worn {
  SkinEnum skin;
  std::string_view suffix;
};

constexpr Worn SKINS[] = {
    {SkinEnum::Dummy, ""}, {SkinEnum::Zombi, "_ichor"}, {SkinEnum::Robot, "_oil"}, {SkinEnum::LogSkin, "_sap"}};

bool IsDrawnFor(const std::string& name, const Worn& worn) {
  if (!worn.suffix.empty()) return name.ends_with(worn.suffix);
  return std::ranges::none_of(SKINS,
                              [&](const Worn& other) { return !other.suffix.empty() && name.ends_with(other.suffix); });
}

class SkinStains : public WeaponTest {
 protected:
  static std::vector<BloodStages*> Stains(const BaseWeapon& weapon) {
    return weapon.object().GetAllBelow<BloodStages>();
  }
};

TEST_F(SkinStains, EveryStageOfEveryLabStainIsTheWornSkinsOwnPictureUntinted) {
  const BaseWeapon* weapons[] = {&Place(SPRING, "floor", {5, -4.55f}), &Place(SPICKE, "ceiling", {4, 4}),
                                 &Place(STAKE, "left", {-9.6f, -1}),   &Place(SAW, "right", {9.6f, 0}),
                                 &Place(AXE, "centre", {-4, 1}),       &Place(HOOK, "centre", {4, 1})};
  for (const Worn& worn : SKINS) {
    SkinManager::instance().SetSkin(worn.skin);
    Run("play\nframes 1");
    for (const BaseWeapon* weapon : weapons) {
      const auto stains = Stains(*weapon);
      ASSERT_FALSE(stains.empty()) << weapon->object().Name();
      for (BloodStages* stain : stains) {
        for (int stage = 0; stage < stain->count(); ++stage) {
          stain->Show(stage);
          const Sprite& sprite = stain->Get<Sprite>();
          EXPECT_TRUE(IsDrawnFor(sprite.GetImage().Name(), worn))
              << EnumName(worn.skin) << ": " << stain->object().Path() << " shows " << sprite.GetImage().Name();
          EXPECT_EQ(sprite.GetColor().WithAlpha(1), Color(1, 1, 1, 1)) << stain->object().Path();
        }
      }
    }
    Run("stop");
  }
}

// The stain is in the blood of the dummy that it came from, until the weapon is cleaned.
TEST_F(SkinStains, AStainKeepsItsSkinUntilCleaned) {
  const BaseWeapon& spring = Place(SPRING, "floor", {5, -4.55f});
  SkinManager::instance().SetSkin(SkinEnum::Robot);
  Run("play\nframes 1");
  BloodStages& stain = *Stains(spring).front();
  stain.Show(0);
  SkinManager::instance().SetSkin(SkinEnum::Zombi);
  stain.Show(1);
  EXPECT_EQ(stain.Get<Sprite>().GetImage().Name(), "blood1_oil");
  stain.Clear();
  stain.Show(1);
  EXPECT_EQ(stain.Get<Sprite>().GetImage().Name(), "blood1_ichor");
}

// In play the stack and its blades show the old blood of the skin that is worn, and its stain is that skin's too.
TEST_F(SkinStains, TheHayWearsTheSkinsOldBloodInPlay) {
  const BaseWeapon& hay = Place(M_HAY, "centre", {4, 0});
  const auto shown = [&](std::string_view path) { return hay.Child(path).Get<Sprite>().GetImage().Name(); };
  EXPECT_EQ(shown("hay_anim/stack"), "hay");
  SkinManager::instance().SetSkin(SkinEnum::Robot);
  Run("play\nframes 1");
  EXPECT_EQ(shown("hay_anim/stack"), "stack_blood_oil");
  EXPECT_EQ(shown("hay_anim/stack/blades"), "blades_blood_oil");
  BloodStages::ShowAll(hay.object(), 2);
  EXPECT_EQ(shown("hay_anim/stack/blood"), "blood2_oil");
}

// Each play the spring's pad, the stake and the lab saw's blade take one of their two ways of getting bloody, which
// the dungeon saw's blade does not have.
TEST_F(SkinStains, SomeStainsAreOneOfTwoWaysInEachPlay) {
  struct Row {
    WeaponType type;
    std::string_view zone;
    Vec2 at;
    std::set<std::string> firstStages;
  };
  const Row rows[] = {
      {SPRING, "floor", {5, -4.55f}, {"blood0_sap", "splash0_sap"}},
      {STAKE, "left", {-9.6f, -1}, {"blood0_sap", "drip0_sap"}},
      {SAW, "right", {9.6f, 0}, {"blood0_sap", "spray0_sap"}},
      {SAW_DUNGEON, "centre", {-3, 1}, {"blood0_sap"}},
  };
  std::vector<BloodStages*> stains;
  for (const Row& row : rows) stains.push_back(Stains(Place(row.type, row.zone, row.at)).front());
  std::vector<std::set<std::string>> shown(std::size(rows));
  for (int play = 0; play < 12; ++play) {
    Run("play\nframes 1");
    for (std::size_t i = 0; i < stains.size(); ++i) {
      stains[i]->Show(0);
      shown[i].insert(stains[i]->Get<Sprite>().GetImage().Name());
    }
    Run("stop");
  }
  for (std::size_t i = 0; i < stains.size(); ++i) EXPECT_EQ(shown[i], rows[i].firstStages) << rows[i].type;
}

}  // namespace
}  // namespace zorvath
