#include "game/weapons/dungeon/ballista/ballista.h"

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "game/core/game.h"
#include "game/ragdoll/ragdoll.h"
#include "game/weapons/dungeon/ballista/ballista_bullet.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// It deals no damage: the links of its rope are the proof.
INSTANTIATE_TEST_SUITE_P(
    Ballista, PlacedWeapon,
    testing::Values(WeaponCase{.type = BALLISTA, .zone = "left", .at = {-9.6f, -2}, .acts = "bodies > 25"},
                    WeaponCase{.type = BALLISTA, .zone = "ceiling", .at = {4, 4}, .acts = "bodies > 25"}));

class BallistaTest : public WeaponTest {
 protected:
  Ref<BallistaBullet> Fire() {
    Run("play\nmove-dummy -3 -2.8");
    RunUntil([] { return Object::Find("ballistaBullet") != nullptr; }, "the shot");
    return Object::Named("ballistaBullet").Get<BallistaBullet>();
  }
  // Also keeps the round from ending.
  void Tug(int seconds) {
    for (int i = 0; i < seconds; ++i) Run("push-dummy 12 6\nhit 6 1 6\nseconds 1");
  }

  Ballista& m_ballista = Place(BALLISTA, "left", {-9.6f, -2}).Get<Ballista>();
};

TEST_F(BallistaTest, TethersTheDummyUntilTheRopeBreaksAndOnlyThenCountsTheShot) {
  const Ref<BallistaBullet> harpoon = Fire();
  RunSeconds(1);
  Tug(18);
  EXPECT_LT(Game::instance().GetRagdoll()->GetPos().x, 3);
  EXPECT_EQ(m_ballista.ammo(), m_ballista.maxAmmo());

  RunUntil([&] { return harpoon->isBroken(); }, "the break");
  EXPECT_EQ(m_ballista.ammo(), m_ballista.maxAmmo() - 1);
  Tug(4);
  EXPECT_FALSE(harpoon);
  Run("stop");
  EXPECT_EQ(m_ballista.ammo(), m_ballista.maxAmmo());
}

// 300 on the spike, and a tenth of it on every element of the rope, which is then the spike alone. The first links,
// which it pulls out at once, slow it a little; 300 alone could not make it so fast.
TEST_F(BallistaTest, TheHarpoonLeavesWithElevenTenthsOfTheLaunchForce) {
  const Ref<BallistaBullet> harpoon = Fire();
  RunFrames(1);
  const Body& spike = *harpoon->rope().front();
  EXPECT_GT(Length(spike.Velocity()), 300 / spike.Mass() * Time::STEP);
  EXPECT_LT(Length(spike.Velocity()), 330 / spike.Mass() * Time::STEP);
}

// The joints of the rope's links that hold on to the ballista, by kind: a pin holds a link by its own origin.
struct Holds {
  int sliders = 0, pins = 0, others = 0;
};

bool IsPin(const Joint& joint) { return dynamic_cast<const HingeJoint*>(&joint) && joint.Anchor() == Vec2{}; }

Holds HoldsOnBallista(const BallistaBullet& harpoon, const Ballista& ballista) {
  Holds holds;
  for (const Ref<Body>& element : harpoon.rope()) {
    for (const Joint* joint : element->object().GetAll<Joint>()) {
      if (joint->Connected() != &ballista.ropeAnchor()) continue;
      ++(dynamic_cast<const SliderJoint*>(joint) ? holds.sliders : IsPin(*joint) ? holds.pins : holds.others);
    }
  }
  return holds;
}

TEST_F(BallistaTest, TheLinksSlideOutAlongTheChuteAndThoseStillInItArePinnedOnceTheRopeIsOut) {
  const Ref<BallistaBullet> harpoon = Fire();
  const Object& exit = m_ballista.ropeAnchor().object();
  RunUntil([&] { return harpoon->rope().size() > 4; }, "some rope");
  EXPECT_GT(HoldsOnBallista(*harpoon, m_ballista).sliders, 0);
  for (std::size_t i = 1; i < harpoon->rope().size(); ++i) {
    const Object& link = harpoon->rope()[i]->object();
    // It is let go at the step after the one that carried it past 1.1.
    const bool inChute = Length(exit.ToLocal(link.Position())) <= 1.1f + 15 * Time::STEP;
    const auto* slider = link.TryGet<SliderJoint>();
    EXPECT_TRUE(inChute || !slider) << "link " << i;
    EXPECT_TRUE(!slider || slider->Connected() == &m_ballista.ropeAnchor()) << "link " << i;
  }

  RunUntil([&] { return harpoon->rope().size() == 1 + 9 * 4; }, "the whole rope");
  const Holds tied = HoldsOnBallista(*harpoon, m_ballista);
  EXPECT_EQ(tied.sliders, 0);
  EXPECT_EQ(tied.others, 2) << "the knot, and the full length";
  // Those still in the chute are pinned where they are, the one that came out last among them.
  int inChute = 0;
  for (std::size_t i = 1; i < harpoon->rope().size(); ++i) {
    const Object& link = harpoon->rope()[i]->object();
    if (Length(exit.ToLocal(link.Position())) >= 1.1f) continue;
    ++inChute;
    EXPECT_TRUE(std::ranges::any_of(
        link.GetAll<Joint>(),
        [&](const Joint* joint) { return IsPin(*joint) && joint->Connected() == &m_ballista.ropeAnchor(); }))
        << "link " << i;
  }
  EXPECT_GT(inChute, 1);
  EXPECT_GE(tied.pins, inChute);

  RunUntil([&] { return harpoon->isBroken(); }, "the break");
  const Holds broken = HoldsOnBallista(*harpoon, m_ballista);
  EXPECT_EQ(broken.sliders + broken.pins + broken.others, 0);
}

TEST_F(BallistaTest, AHarpoonStuckInAWallCatchesAPartThatComesBy) {
  const Ref<BallistaBullet> harpoon = Fire();
  Run("move-dummy 6 3");
  const Body& spike = *harpoon->rope().front();
  RunUntil([&] { return spike.Type() == BodyType::fixed; }, "the wall");
  ASSERT_FALSE(harpoon->object().TryGet<FixedJoint>());
  Game::instance().GetRagdoll()->SetPosition(spike.Position() + Vec2(-0.6f, 0.8f));
  RunUntil([&] { return harpoon->object().TryGet<FixedJoint>() != nullptr; }, "a part on the spike");
}

TEST_F(BallistaTest, ARebuiltRopeHasItsFullLengthAtOnce) {
  const Ref<BallistaBullet> harpoon = Fire();
  RunFrames(3);
  harpoon->CreateRope();
  EXPECT_EQ(harpoon->rope().size(), 1 + 9 * 4);
  RunSeconds(1);
  EXPECT_LT(Distance(harpoon->Position(), m_ballista.GetCenterPos()), 9.5f);
}

}  // namespace
}  // namespace zorvath
