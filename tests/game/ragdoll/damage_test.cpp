/*
 * Hits the dummy and its attached boxes and checks who takes the damage, what is counted and when
 * death follows. Most tests let the dummy hover first, so that a fall adds no damage of its own.
 * DealDamage spreads a hit over several parts and returns what the dummy lost, while TakeDamage on
 * a part hits that part directly. The last tests follow the record of weapon categories, which
 * spans the hits of one play.
 */
#include <map>

#include "dummy_test.h"
#include "game/achievements/achievement_rule.h"
#include "game/ragdoll/ragdoll_damage_checker.h"

namespace zorvath {
namespace {

class DummyDamage : public DummyTest {
 protected:
  // Gives the box 1000 health and attaches it to the dummy, where it can be found by its type. The
  // caller destroys it before adding another of the same type.
  static RagdollPart& AddBox(int type) {
    RagdollPart& box = Template("ragdoll/part").Instantiate().Get<RagdollPart>();
    box.Init(1000, type);
    Dummy().AddExternalPart(box);
    return box;
  }
};

TEST_F(DummyDamage, HealthFollowsTheMode) {
  Run("skip-tutorials");
  // Mode 5 starts with half the health of modes 1 and 3. Each round ends in the menu so that the
  // next mode starts afresh.
  for (auto [mode, health] : {std::pair{1, 16100}, {2, 50000}, {3, 16100}, {5, 8050}}) {
    Run(Format("mode {}\nexpect health == {}\nmenu", mode, health));
  }
}

TEST_F(DummyDamage, HitsAreSharedOut) {
  struct Case {
    int part;
    Spread spread;
    float toEachTrunkPiece;
    std::map<int, float> toOthers;
  };
  // Each row adds up to 100. A head keeps 85, and the other 15 are split over three trunk pieces,
  // 5 each. An upper arm keeps half of its 85, 42.5, and passes the other half on. The lower arm
  // takes 85% of that, 36.125, and the remaining 6.375 joins the 15 for the trunk: 21.375 / 3 =
  // 7.125.
  const Case cases[] = {
      {T_HEAD, Spread::toLimbs, 5, {{T_HEAD, 85}}},
      {T_LEG_R_1, Spread::toLimbs, 5, {{T_LEG_R_1, 85}}},
      {T_ARM_L_0, Spread::toLimbs, 7.125f, {{T_ARM_L_0, 42.5f}, {T_ARM_L_1, 36.125f}}},
      {T_BODY_2, Spread::trunkOnly, 100.f / 3, {}},
  };
  Hover();
  // Each case is copied because looking up a part that is not in toOthers inserts it with 0, which
  // is the damage expected of it.
  for (Case test : cases) {
    // Healing first leaves each part with the damage of this one hit.
    for (const auto& part : Dummy().allPart()) part->Heal();
    EXPECT_NEAR(Dummy().DealDamage(test.part, 100, GUN, nullptr, test.spread), 100, 0.01);
    for (int type = 1; type <= BODY_PART_COUNT; ++type) {
      EXPECT_NEAR(Part(type).GetDamage(), IsTrunkType(type) ? test.toEachTrunkPiece : test.toOthers[type], 0.01)
          << "hit on " << test.part << ", part " << type;
    }
  }
}

TEST_F(DummyDamage, ATrunkHitLosesAThirdUntilOneOuterPartIsLeft) {
  Hover();
  EXPECT_NEAR(Dummy().DealDamage(T_BODY_1, 100, GUN), 67, 0.01);
  // With the inner piece of all four limbs gone the reduction ends, and the same hit now counts in
  // full instead of as 67.
  Kill({T_ARM_L_0, T_ARM_R_0, T_LEG_L_0, T_LEG_R_0});
  EXPECT_NEAR(Dummy().DealDamage(T_BODY_1, 100, GUN), 100, 0.01);
}

TEST_F(DummyDamage, ADeadLimbComesOffAndItsNeighbourTakesItsShare) {
  Hover();
  Kill({T_ARM_L_1});
  Dummy().DealDamage(T_ARM_L_0, 100, GUN);
  // With the lower arm alive this part would take 42.5. Now nothing is passed on and it keeps the
  // whole 85.
  EXPECT_NEAR(Part(T_ARM_L_0).GetDamage(), 85, 0.01);
  RunSeconds(1);
  // The dummy floats without gravity, so a drop of more than two units shows that the dead piece
  // has come loose and falls.
  EXPECT_LT(Part(T_ARM_L_1).GetPosition().y, Part(T_ARM_L_0).GetPosition().y - 2);
  EXPECT_EQ(Number("dummy.alive"), 11);
}

TEST_F(DummyDamage, TheChestHoldsOnUntilTheRestIsGone) {
  Hover();
  Kill({T_BODY_0});
  // A blow for all its health leaves this part with 1 instead of killing it.
  EXPECT_EQ(Part(T_BODY_0).GetCurrHealth(), 1);

  // From four live parts straight to two.
  Kill({T_ARM_L_0, T_ARM_L_1, T_ARM_R_0, T_ARM_R_1, T_LEG_L_0, T_LEG_L_1, T_LEG_R_0, T_LEG_R_1});
  // The hit takes away two parts at once, yet the finishing scene must wait for one more hit.
  Dummy().DealDamage(T_BODY_0, 9000, GUN, nullptr, Spread::trunkOnly);
  EXPECT_FALSE(Dummy().inFatality());
  EXPECT_EQ(Dummy().aliveParts().size(), 2);

  Dummy().DealDamage(T_BODY_0, 30, GUN, nullptr, Spread::trunkOnly);
  EXPECT_TRUE(Dummy().inFatality());
  // The two last parts move from the live list to the scene's list, and from then on a hit deals
  // 0.
  EXPECT_EQ(Dummy().fatalityParts().size(), 2);
  EXPECT_TRUE(Dummy().aliveParts().empty());
  EXPECT_EQ(Dummy().DealDamage(T_HEAD, 100, GUN), 0);
}

TEST_F(DummyDamage, AHitOnEveryPartSkipsNoneThatFollowsADeath) {
  Hover();
  // Leaves the head so weak that the 10 damage below kills it in the middle of the pass over the
  // live parts.
  Part(T_HEAD).TakeDamage(1499, GUN);
  Dummy().AllAlivePartsTakeDamage(10, MINE);
  EXPECT_TRUE(Part(T_HEAD).isDead());
  // Twelve parts are asked for 10 each. The head counts with its full 10 although it had less
  // left.
  EXPECT_EQ(Asked(MINE), 120);
}

TEST_F(DummyDamage, TheArmedOneShotStrikesOnce) {
  Hover();
  Ragdoll::m_oneShotArmed = true;
  Dummy().DealDamage(T_HEAD, 1, GUN);
  EXPECT_TRUE(Part(T_LEG_R_1).isDead());
  // The flag is static and outlives a dummy, so it must be cleared by the hit that uses it.
  EXPECT_FALSE(Ragdoll::m_oneShotArmed);
}

TEST_F(DummyDamage, AchievementsCountOnlyWhatAPartHadLeft) {
  Hover();
  Part(T_ARM_L_1).TakeDamage(5000, MINIGUN);
  Part(T_ARM_L_1).TakeDamage(5000, MINIGUN);
  Part(T_HEAD).TakeDamage(100, M_AXE);
  // The arm had 800 health, so the first blow counts 800 of its 5000 and the second, on a dead
  // part, adds nothing.
  EXPECT_EQ(AchievementRule::Of(13).Poll({}), 800);
  EXPECT_EQ(AchievementRule::Of(228).Poll({}), 100);
  EXPECT_EQ(AchievementRule::Of(220).Poll({}), 0) << "no axe came with the hit, so none is broken";
}

TEST_F(DummyDamage, BoxesOnlyFeelTheirOwnWeapons) {
  Hover();
  struct Case {
    int box, weapon;
    float taken;
  };
  // Each box is hit twice for 100, so 200 means full damage and 0 none, while ROCKET gets 150
  // through to T_BOX_4.
  for (auto [type, weapon, taken] : {Case{T_BOX_1, GUN, 200},
                                     {T_BOX_2, MONSTRO, 200},
                                     {T_BOX_2, FIREGUN, 0},
                                     {T_BOX_3, FIREGUN, 200},
                                     {T_BOX_3, MONSTRO, 0},
                                     {T_BOX_4, FIREGUN, 0},
                                     {T_BOX_4, ROCKET, 150}}) {
    RagdollPart& box = AddBox(type);
    // The call returns 0 even when the box is hurt, since the dummy itself loses nothing.
    for (int hit = 0; hit < 2; ++hit) EXPECT_EQ(Dummy().DealDamage(type, 100, weapon), 0);
    EXPECT_EQ(box.GetDamage(), taken) << "box " << type << ", weapon " << weapon;
    EXPECT_EQ(Dummy().GetTotalHealth(), Ragdoll::TOTAL_HEALTH_NORMAL_RAGDOLL);
    box.object().Destroy();
    RunFrames(1);
    EXPECT_EQ(Dummy().GetPartByType(type), nullptr);
  }
}

TEST_F(DummyDamage, ColdWeaponsCutDeeperInTheSandbox) {
  Hover(GameMode::M_SANDBOX);
  EXPECT_NEAR(Dummy().DealDamage(T_ARM_L_0, 100, AXE), 170, 0.01);
  EXPECT_NEAR(Dummy().DealDamage(T_ARM_L_0, 100, M_CENTER_SPEAR), 100, 0.01);
}

TEST_F(DummyDamage, TheSandboxRecordsOneCategoryAPlay) {
  using namespace RagdollDamageChecker;
  // One point a hit keeps the head alive through the long lists of weapons.
  const auto hitWith = [](const auto& weapons) {
    for (int weapon : weapons) Dummy().DealDamage(T_HEAD, 1, weapon);
  };
  Hover(GameMode::M_SANDBOX);
  hitWith(std::array{PERIODIC_FIRE, SPRING_L});
  EXPECT_EQ(GetDamageType(), DamageType::OTHER);
  EXPECT_FALSE(IsCurrentDamageTypeRecorded());
  // The record is complete only once the category's weapons have been used, and the earlier hits
  // of this play count towards it.
  hitWith(WeaponsOf(DamageType::OTHER).subspan(1));
  EXPECT_TRUE(IsCurrentDamageTypeRecorded());

  // GUN does not fit the category so far, so the play widens to ALL and has to earn its record
  // again.
  hitWith(std::array{GUN});
  EXPECT_EQ(GetDamageType(), DamageType::ALL);
  EXPECT_FALSE(IsCurrentDamageTypeRecorded());
  hitWith(WeaponsOf(DamageType::ALL));
  EXPECT_TRUE(IsCurrentDamageTypeRecorded());

  Run("menu\nmode 2\nplay");
  hitWith(std::array{SAW});
  EXPECT_EQ(GetDamageType(), DamageType::COLD) << "leaving in mid-play must not spoil the next";
}

class DummyDeveloper : public DummyTest {
 protected:
  DummyDeveloper() : DummyTest({.features = {"developer"}}) {}
};

TEST_F(DummyDeveloper, ATypedWordFinishesTheDummyWithACategory) {
  Hover(GameMode::M_SANDBOX);
  // The word is typed like a player's input and works here with the developer feature switched on.
  Run("type killbombs");
  EXPECT_TRUE(Dummy().inFatality());
  EXPECT_TRUE(RagdollDamageChecker::IsDamageTypeRecorded(RagdollDamageChecker::DamageType::EXPLOSIVE));
}

}  // namespace
}  // namespace zorvath
