/*
 * Puts burns, frost, acid, shocks, wounds, webs and knocks on single parts of the dummy and checks
 * the damage, the state flags and the pictures that follow. A typical test readies the dummy with
 * Hover or Drop, starts an effect on a part, lets game time run and then reads the part or its
 * child sprites. Pictures are compared by name, after at least a frame has run to bring them up to
 * date. TestPatch stands in for a web patch on the floor.
 */
#include "dummy_test.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "game/ragdoll/part_looks.h"
#include "game/ragdoll/weapon_traits.h"

namespace zorvath {
namespace {

class TestPatch : public Component, public WebPatch {
 public:
  // Marking the part as held is the whole of its work. The test that counts patches relies on this
  // flag being set as soon as a patch is made.
  void Init(RagdollPart& part) override { part.m_connectedToWallByWeb = true; }
};
// Registration lets the YAML text "TestPatch: {}" create the component by its name.
REGISTER_COMPONENT(TestPatch);

class DummyEffects : public DummyTest {
 protected:
  // The path "." stands for the part itself, so one helper reads both the part's picture and those
  // of its overlays.
  static const std::string& Picture(int type, std::string_view child = ".") {
    return Part(type).Child(child).Get<Sprite>().GetImage().Name();
  }
};

TEST_F(DummyEffects, EachTicksForItsTime) {
  struct Case {
    // A pointer to a member function lets one loop start all four effects.
    void (RagdollPart::*start)(float);
    float initTime;
    int damageId;
    float total;
  };
  Hover();
  // The rows run one after another on the same head. Damage is summed by its own id, so each total
  // belongs to one effect: six ticks of 1.2 make 7.2 for ice, and six of 1.5 make 9 for acid.
  for (auto [start, initTime, damageId, total] : {Case{&RagdollPart::StartBurn, 2.7f, PERIODIC_FIRE, 1.5f},
                                                  {&RagdollPart::StartFreez, 0, PERIODIC_ICE, 6 * 1.2f},
                                                  {&RagdollPart::StartAcid, 1, PERIODIC_ACID, 6 * 1.5f},
                                                  {&RagdollPart::StartShock, 0.5f, PERIODIC_SHOCK, 2}}) {
    (Part(T_HEAD).*start)(initTime);
    RunSeconds(6);
    EXPECT_NEAR(Asked(damageId), total, 0.01) << damageId;
  }
}

TEST_F(DummyEffects, ABurnIsLengthenedButNeverShortenedAndAShockNeither) {
  Hover();
  RagdollPart& head = Part(T_HEAD);
  // The argument is where the effect's clock starts, so 0 gives the longest effect and a larger
  // number leaves less of it.
  head.StartBurn(0);
  head.StartShock(1.5f);
  RunSeconds(1);
  // One second in, each effect is asked for again with the opposite length. The burn must ignore
  // the shorter request, and the shock must ignore the longer one and be over by 2.5 seconds.
  head.StartBurn(2.7f);
  head.StartShock(0);
  RunSeconds(1.5f);
  EXPECT_TRUE(head.IsInBurn());
  EXPECT_FALSE(head.inShock());
  // The full burn asked for at 2.5 seconds does replace what is left, so the head still burns at 5
  // seconds.
  head.StartBurn(0);
  RunSeconds(2.5f);
  EXPECT_TRUE(head.IsInBurn());
}

TEST_F(DummyEffects, TheAcidsOverlayFadesWhenItEndsButNeverQuiteAway) {
  Hover();
  const Sprite& overlay = Part(T_HEAD).Child("poison").Get<Sprite>();
  Part(T_HEAD).StartAcid(2.5f);
  RunSeconds(1);
  EXPECT_FALSE(Part(T_HEAD).IsInPoison());
  EXPECT_LT(overlay.Alpha(), 0.6f);
  RunSeconds(2);
  // The fade stops short of zero, with a remainder of at most one time step.
  EXPECT_GT(overlay.Alpha(), 0);
  EXPECT_LE(overlay.Alpha(), Time::STEP);
}

TEST_F(DummyEffects, FrostLocksTheJointsAndFireThawsThem) {
  Hover();
  const HingeJoint& shoulder = Part(T_ARM_L_0).Get<HingeJoint>();
  // Pushes the lower part of the arm and returns how far the shoulder turned in 0.3 seconds: under
  // 3 when locked, over 10 when free.
  const auto swing = [&] {
    const float before = shoulder.Angle();
    Part(T_ARM_L_1).SetImpuls({-3, 0});
    RunSeconds(0.3f);
    return std::abs(shoulder.Angle() - before);
  };
  // The head is hit but the shoulder is measured, so the frost has to reach joints beyond the part
  // that was struck.
  Dummy().DealDamage(T_HEAD, 1, ICEGUN);
  EXPECT_LT(swing(), 3);

  Dummy().AllAlivePartsStartBurn();
  RunSeconds(1.7f);
  EXPECT_FALSE(Dummy().IsFrozen());
  EXPECT_GT(swing(), 10);
}

// The dummy asks its parts only while some part may be frozen, so the count of frozen parts must follow every change.
TEST_F(DummyEffects, TheDummyIsFrozenWhileAnyLivePartIs) {
  Hover();
  Part(T_HEAD).StopFreez();
  EXPECT_FALSE(Dummy().IsFrozen()) << "thawing a part that was not frozen";
  // Freezing the same part twice must count once. Counted twice, the leg would leave one behind
  // after its single thaw, and the dummy would still seem frozen at the end.
  Part(T_LEG_L_1).StartFreez(0);
  Part(T_LEG_L_1).StartFreez(0);
  Part(T_HEAD).StartFreez(0);
  EXPECT_TRUE(Dummy().IsFrozen());
  Part(T_LEG_L_1).StopFreez();
  EXPECT_TRUE(Dummy().IsFrozen()) << "the head is still frozen";
  Part(T_HEAD).StopFreez();
  EXPECT_FALSE(Dummy().IsFrozen());

  Part(T_ARM_R_1).StartFreez(0);
  Part(T_ARM_R_1).SetDead(0, false);
  EXPECT_FALSE(Dummy().IsFrozen()) << "only live parts count";
  // Death has already taken this part out of the count. If thawing it took it out again, the count
  // would be -1, and freezing the head would bring it to 0 instead of 1.
  Part(T_ARM_R_1).StopFreez();
  Part(T_HEAD).StartFreez(0);
  EXPECT_TRUE(Dummy().IsFrozen());
}

TEST_F(DummyEffects, LightningThatComesFromNoCoilIsAtFullStrength) {
  Hover();
  // The source is a plain object without a coil. The shock reaches the leg from the head and ends
  // between 2.8 and 3.2 seconds.
  Dummy().DealDamage(T_HEAD, 1, LIGHTNING, &Object::Create("not a coil"));
  RunSeconds(2.8f);
  EXPECT_TRUE(Part(T_LEG_R_1).inShock());
  EXPECT_TRUE(Picture(T_LEG_R_1).starts_with("shock"));
  RunSeconds(0.4f);
  EXPECT_FALSE(Dummy().inShock());
  EXPECT_EQ(Picture(T_LEG_R_1), "hurt0");
}

TEST_F(DummyEffects, WoundsShowInStages) {
  struct Case {
    float damage;
    int weapon;
    const char *part, *holes, *cuts;
  };
  Hover();
  // Damage adds up on one leg: 10, 80, 480, then 880. Gun hits move the bullet overlay on and the
  // saw moves the blade overlay, while each overlay keeps its stage when the other kind of weapon
  // strikes.
  for (auto [damage, weapon, part, holes, cuts] : {Case{10, GUN, "hurt0", "", ""},
                                                   {70, MINIGUN, "hurt1", "bullets1", ""},
                                                   {400, SAW, "hurt2", "bullets1", "blades2"},
                                                   {400, SHOTGUN, "hurt3", "bullets2", "blades2"}}) {
    Part(T_LEG_L_1).TakeDamage(damage, weapon);
    RunFrames(1);
    EXPECT_EQ(Picture(T_LEG_L_1), part);
    EXPECT_EQ(Picture(T_LEG_L_1, "bullets"), holes);
    EXPECT_EQ(Picture(T_LEG_L_1, "blades"), cuts);
  }
  Part(T_LEG_L_1).Heal();
  // The level worked out from health is back to 0, while the level last shown stays at 3.
  EXPECT_EQ(Part(T_LEG_L_1).UpdateDamageLevel(false), 0);
  EXPECT_EQ(Part(T_LEG_L_1).damageLvl(), 3) << "healing alone does not mend the picture";
}

TEST_F(DummyEffects, OnlyAnUnhurtHeadPullsFaces) {
  Hover();
  RunUntil([] { return Picture(T_HEAD) != "hurt0"; }, "an idle face", 5);
  Dummy().DealDamage(T_HEAD, 100, GUN);
  RunFrames(1);
  EXPECT_EQ(Picture(T_HEAD), "hurt1");
}

TEST_F(DummyEffects, AWebGrowsHoldsAndWearsOffUnlessASceneKeepsIt) {
  Hover();
  RagdollPart& head = Part(T_HEAD);
  // Setting the flag is enough to start the web growing. It is not yet full at 0.9 seconds.
  head.m_inWeb = true;
  RunSeconds(0.9f);
  EXPECT_FALSE(head.inFullWeb());
  // With the hold on, the full web outlasts six seconds. Once it is off, 4.4 seconds are enough
  // for the web to go and its sprite to fade to zero.
  Dummy().m_websHold = true;
  RunSeconds(6);
  EXPECT_TRUE(head.inFullWeb());
  EXPECT_EQ(Picture(T_HEAD, "web"), "web3");

  Dummy().m_websHold = false;
  RunSeconds(4.4f);
  EXPECT_FALSE(head.m_inWeb);
  EXPECT_EQ(head.Child("web").Get<Sprite>().Alpha(), 0);
}

TEST_F(DummyEffects, AWebbedPartSticksToTheFloorOnce) {
  Drop();
  Content::instance().Define("patch.yaml", "TestPatch: {}");
  Fields fields;
  // Declare fills the list of the dummy's fields, through which the patch template is swapped by
  // name for the one defined above.
  Dummy().Declare(fields);
  *fields.Find("m_webOnWall")->As<Template>() = Template("patch");
  Part(T_LEG_L_1).m_inWeb = true;
  RunSeconds(3);

  const auto& objects = World::instance().Objects();
  // The part lies on the floor for three seconds, so a patch made at every touch would show up
  // here as a higher count.
  EXPECT_EQ(std::ranges::count(objects, "patch(Clone)", &Object::Name), 1);
  EXPECT_NEAR(Object::Named("patch(Clone)").Angle(), 90, 1);
}

// A knock bleeds the way the part goes on once the wall has had its say, whatever the face it struck.
TEST_F(DummyEffects, AKnockBleedsAlongThePartsVelocity) {
  Hover();
  RagdollPart& hand = Part(T_ARM_L_1);
  Collider& wall = Object::WithTag("walls").front()->Get<Collider>();
  // The part moves up while the contact's normal and its speed both point along x. A stain at 90
  // therefore follows the part's velocity, and one at 0 would follow the contact.
  hand.rigidbody().SetVelocity({0, 4});
  hand.OnContactBegin(Contact{hand.Get<Collider>(), wall, hand.GetPosition(), {1, 0}, {6, 0}});
  EXPECT_GT(Asked(WALLS_WEAPONS), 0);
  const Object* newest = nullptr;
  for (const Object* stain : Object::Find("DecalManager")->Child("blood_holder").Children()) {
    // The last active stain in child order is taken as the newest. Inactive ones are passed over.
    if (stain->IsActive()) newest = stain;
  }
  ASSERT_TRUE(newest);
  EXPECT_NEAR(newest->Angle(), 90, 0.01f);
}

}  // namespace
}  // namespace zorvath
