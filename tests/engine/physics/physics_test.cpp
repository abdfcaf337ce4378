#include "engine/physics/physics.h"

#include <limits>

#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/joint.h"
#include "engine/physics/solver.h"
#include "play/figure.h"
#include "support/engine_test.h"

// The library counts the calls of its own search for the time of impact, and adds up the time that its timer gives
// them, though its headers do not say so.
extern B2_API int32 b2_toiCalls;
extern B2_API float b2_toiTime;

namespace zorvath {
namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// Writes down what it is told, leaving out the stays, and can act on each telling.
struct Witness : Component {
  void OnContactBegin(const Contact& contact) override {
    normal = contact.normal;
    relativeVelocity = contact.relativeVelocity;
    Note("begin ", contact.other);
  }
  void OnContactStay(const Contact& contact) override { Note("", contact.other); }
  void OnContactEnd(const Contact& contact) override { Note("end ", contact.other); }
  void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
  void OnTriggerStay(Collider& other) override { Note("", other); }
  void OnTriggerExit(Collider& other) override { Note("exit ", other); }
  void OnJointBreak(Joint& joint) override { Note("break ", joint); }
  void Note(const char* what, Component& other) {
    log += what;
    if (act) act(other.object());
  }

  std::string log;
  Vec2 normal{}, relativeVelocity{};
  std::function<void(Object& other)> act;
};

class PhysicsTest : public EngineTest {
 protected:
  // Its floor is at y = 0, its ceiling at 8 and its walls at -9 and 9.
  static Object& Room() { return Spawn(FIGURE_ROOM); }

  static Object& Figure() {
    Content::instance().Define("limb.yaml", FIGURE_LIMB);
    return Spawn(FIGURE);
  }

  static float WidestGap(Object& figure) {
    float widest = 0;
    for (Joint* joint : figure.GetAllBelow<Joint>()) widest = std::max(widest, joint->Gap());
    return widest;
  }
};

TEST_F(PhysicsTest, AKickedFigureKeepsItsJointsClosedStaysInTheRoomAndComesToRest) {
  Room();
  Object& figure = Figure();
  std::vector<Body*> parts = figure.GetAllBelow<Body>();
  std::vector<float> gaps;
  for (int frame = 0; frame < 20 * Time::FRAME_RATE; ++frame) {
    if (frame % 15 == 0) Random::Pick(parts)->AddImpulse(Direction(Random::Range(0, 360)) * 50.f);
    RunFrames(1);
    gaps.push_back(WidestGap(figure) * PIXELS_PER_UNIT);
    for (Body* part : parts) ASSERT_TRUE((Rect{{-9, 0}, {9, 8}}.Contains(part->Position()))) << "frame " << frame;
  }
  std::ranges::sort(gaps);
  const float p99 = gaps[gaps.size() * 99 / 100];
  RecordProperty("gap_p99_px", std::to_string(p99));
  RecordProperty("gap_max_px", std::to_string(gaps.back()));
  EXPECT_GT(gaps.back(), 0);
  EXPECT_LT(p99, 2);
  // A limb that hangs clear of the floor is a pendulum, and needs some drag to end its swing.
  for (Body* part : parts) part->SetAngularDrag(3);
  RunSeconds(20);
  EXPECT_TRUE(std::ranges::all_of(parts, &Body::IsAsleep));
}

// The library moves nothing by more than two units a substep: at that, at any spin, a limb stops at a wall of a
// fortieth of its way in a substep.
TEST_F(PhysicsTest, ALimbFiredAtAThinWallStopsThereAtAnySpeed) {
  Spawn("{position: [0, 3], layer: walls, BoxCollider: {size: [0.05, 6]}}");
  for (const float speed : {5.f, 50.f, 400.f}) {
    for (const float spin : {0.f, 3000.f}) {
      Object& limb = Spawn(
          Format("{{position: [-1, 3], Body: {{gravityScale: 0, velocity: [{}, 0], angularVelocity: {}}}, BoxCollider: "
                 "{{size: [0.2, 0.5]}}}}",
                 speed, spin));
      RunSeconds(0.5f);
      EXPECT_LT(limb.Position().x, 0) << "at " << speed << ", spinning at " << spin;
      limb.Destroy();
    }
  }
}

// The game answers the library's search for the time of impact where a pair lies too far apart for one, and leaves
// the rest to that search: either way the answer is the library's own.
TEST(TimeOfImpact, IsAnsweredAsTheLibrarysOwnSearchAnswers) {
  const TimeOfImpactSearch library = LIBRARY_TIME_OF_IMPACT;
  ASSERT_NE(library, nullptr);
  ASSERT_NE(library, &b2TimeOfImpact);
  b2PolygonShape limb, wall;
  limb.SetAsBox(0.1f, 0.25f);
  wall.SetAsBox(0.02f, 2);
  b2CircleShape ball;
  ball.m_radius = 0.15f;
  const b2Shape* shapes[] = {&limb, &wall, &ball};
  Generator chance(7);
  const auto sweep = [&chance] {
    b2Sweep way{.localCenter = {chance.Range(-0.05f, 0.05f), 0}, .c0 = {chance.Range(-1, 1), chance.Range(-1, 1)}};
    way.c = way.c0 + b2Vec2{chance.Range(-0.4f, 0.4f), chance.Range(-0.4f, 0.4f)};
    way.a0 = chance.Range(-7, 7);
    // Half of them only slide, where the way that the pair may close is told exactly.
    way.a = way.a0 + (chance.Value() < 0.5f ? 0 : chance.Range(-1, 1));
    return way;
  };
  int touches = 0, others = 0;
  for (int pair = 0; pair < 200000; ++pair) {
    b2TOIInput input{.sweepA = sweep(), .sweepB = sweep(), .tMax = 1};
    input.proxyA.Set(shapes[chance.Int(0, 2)], 0);
    input.proxyB.Set(shapes[chance.Int(0, 2)], 0);
    b2TOIOutput ours{}, its{};
    b2TimeOfImpact(&ours, &input);
    library(&its, &input);
    const bool touch = its.state == b2TOIOutput::e_touching;
    ASSERT_EQ(ours.state == b2TOIOutput::e_touching, touch) << "pair " << pair;
    if (touch) {
      ASSERT_EQ(ours.t, its.t) << "pair " << pair;
    }
    ++(touch ? touches : others);
  }
  EXPECT_GT(touches, 1000);
  EXPECT_GT(others, 1000);
}

// A box flies at a thin wall. While the two lie further apart than the box's way in a step, the library's world asks
// the game, which answers without the library's search; near the wall the search is asked, and stops the box there.
// The search's time is never taken, as the library's timer stands in for the clock.
TEST(TimeOfImpact, TheLibrarysWorldAsksTheGameWhichLeavesOnlyTheNearPairsToTheLibrarysSearch) {
  b2World world({0, 0});
  b2BodyDef fixed, flying;
  flying.type = b2_dynamicBody;
  flying.position = {-20, 0};
  flying.linearVelocity = {200, 0};
  b2PolygonShape wall, box;
  wall.SetAsBox(0.025f, 2);
  box.SetAsBox(0.2f, 0.2f);
  world.CreateBody(&fixed)->CreateFixture(&wall, 0);
  b2Body& body = *world.CreateBody(&flying);
  body.CreateFixture(&box, 1);
  const int before = b2_toiCalls;
  int askedApart = 0;
  for (int step = 0; step < 30; ++step) {
    const float gap = -body.GetPosition().x - 0.225f;
    const int calls = b2_toiCalls;
    world.Step(1.f / 60, 8, 3);
    // The pair is in contact, so the world asks for its time of impact, and too far apart for the search.
    if (world.GetContactCount() > 0 && gap > 2 * 200.f / 60) {
      EXPECT_EQ(b2_toiCalls, calls) << "a gap of " << gap;
      ++askedApart;
    }
  }
  EXPECT_GT(askedApart, 0);
  EXPECT_GT(b2_toiCalls, before);
  EXPECT_LT(body.GetPosition().x, 0);
  EXPECT_EQ(b2_toiTime, 0);
}

// The tracker answers a pair whose corner lies deep inside the other itself, and asks the library's exact test of the
// rest: either way the answer is the test's own, at the edge of touching too.
TEST(ShapesOverlap, AnswersAsTheLibrarysTest) {
  b2PolygonShape zone, limb, wedge;
  zone.SetAsBox(1, 0.4f);
  const b2Vec2 limbCorners[] = {{-0.1f, -0.3f}, {0, -0.35f}, {0.1f, -0.3f}, {0.12f, 0},
                                {0.1f, 0.3f},   {0, 0.35f},  {-0.1f, 0.3f}, {-0.12f, 0}};
  limb.Set(limbCorners, 8);
  const b2Vec2 wedgeCorners[] = {{0, 0}, {0.3f, 0}, {0, 0.05f}};
  wedge.Set(wedgeCorners, 3);
  b2CircleShape ball, dot;
  ball.m_radius = 0.15f;
  dot.m_radius = 0.004f;
  b2EdgeShape edge;
  edge.SetTwoSided({-0.5f, 0}, {0.5f, 0});
  const b2Shape* shapes[] = {&zone, &limb, &wedge, &ball, &dot, &edge};
  Generator chance(11);
  int overlaps = 0, apart = 0;
  for (int pair = 0; pair < 200000; ++pair) {
    const b2Shape& a = *shapes[chance.Int(0, 5)];
    const b2Shape& b = *shapes[chance.Int(0, 5)];
    b2Transform poseA({chance.Range(-1, 1), chance.Range(-1, 1)}, b2Rot(chance.Range(-7, 7)));
    b2Transform poseB({chance.Range(-1, 1), chance.Range(-1, 1)}, b2Rot(chance.Range(-7, 7)));
    // Half of them are moved to the edge of touching: a hair apart, or their cores a little into each other.
    if (pair % 2 == 0) {
      b2DistanceInput input{.transformA = poseA, .transformB = poseB, .useRadii = false};
      input.proxyA.Set(&a, 0);
      input.proxyB.Set(&b, 0);
      b2SimplexCache cache{};
      b2DistanceOutput cores{};
      b2Distance(&cores, &cache, &input);
      if (cores.distance > 0) {
        const float gap = a.m_radius + b.m_radius + chance.Range(-0.05f, 0.01f);
        poseB.p += ((gap - cores.distance) / cores.distance) * (cores.pointB - cores.pointA);
      }
    }
    const bool overlap = b2TestOverlap(&a, 0, &b, 0, poseA, poseB);
    ASSERT_EQ(ShapesOverlap(a, poseA, b, poseB), overlap) << "pair " << pair;
    ++(overlap ? overlaps : apart);
  }
  EXPECT_GT(overlaps, 10000);
  EXPECT_GT(apart, 10000);
}

TEST_F(PhysicsTest, AFigureThatIsRescaledEveryFrameStaysJoined) {
  Room();
  Object& figure = Figure();
  for (int frame = 0; frame <= 60; ++frame) {
    for (Object* part : figure.Children()) part->SetLocalScale(1 + static_cast<float>(frame) / 60);
    RunFrames(1);
  }
  RunSeconds(1);
  EXPECT_LT(WidestGap(figure), 0.02f);
  EXPECT_NEAR(Distance(figure.Child("chest").Position(), figure.Child("belly").Position()), 0.7f, 0.05f);
}

TEST_F(PhysicsTest, AnyCallbackMayTakeAnythingApart) {
  const std::function<void(Object&)> acts[] = {
      [](Object& victim) { victim.Destroy(); },
      [](Object& victim) { victim.SetActive(!victim.IsSwitchedOn()); },
      [](Object& victim) { victim.SetParent(nullptr); },
      [](Object& victim) { victim.SetLocalScale(Random::Range(-1, 1)); },
      [](Object& victim) { victim.Add<FixedJoint>().SetBreakForce(1); },
      [](Object& victim) { Random::Pick(victim.Components())->Remove(); },
      [](Object& victim) { Random::Pick(victim.Components())->SetEnabled(false); },
      [](Object& victim) {
        Physics::RaycastAll(victim.Position(), {1, 0}, 5);
      },
  };
  Room();
  Spawn("{position: [0, 1], BoxCollider: {size: [3, 1], trigger: true}}");
  int calls = 0;
  for (int round = 0; round < 30; ++round) {
    std::vector<Ref<Object>> victims;
    Figure().ForSubtree([&victims](Object& object) { victims.emplace_back(object); });
    for (const Ref<Object>& victim : victims) {
      victim->Add<Witness>().act = [&](Object&) {
        ++calls;
        const Ref<Object> other = Random::Pick(victims);
        if (other && !other->Components().empty()) Random::Pick(acts)(*other);
      };
    }
    RunSeconds(1);
    for (const Ref<Object>& victim : victims) {
      if (victim) victim->Destroy();
    }
    RunFrames(1);
    ASSERT_EQ(Physics::BodyCount(), 0);
  }
  EXPECT_GT(calls, 300);
}

TEST_F(PhysicsTest, WhatWouldAbortTheLibraryIsRefused) {
  Room();
  Object& box = Spawn("{position: [0, 1], Body: {}, BoxCollider: {}, HingeJoint: {enabled: false}}");
  Body& body = box.Get<Body>();
  body.AddForce({NOT_A_NUMBER, 0});
  ExpectError("refused its force");
  body.SetVelocity({0, 1e30f});
  ExpectError("refused its velocity");
  body.SetMass(NOT_A_NUMBER);
  ExpectError("refused its mass");
  box.Get<Joint>().Connect(&body);
  ExpectError("to itself");
  EXPECT_FALSE(Physics::Raycast({0, 0}, {NOT_A_NUMBER, 0}, 1));
  ExpectError("query");
  EXPECT_TRUE(Physics::LinecastCrossings({0, 0}, {NOT_A_NUMBER, 1}).empty());
  ExpectError("query");
  EXPECT_TRUE(Physics::LinecastCrossings({NOT_A_NUMBER, 0}, {0, 1}).empty());
  ExpectError("query");

  for (const char* empty : {"BoxCollider: {size: [0, 1]}", "CircleCollider: {radius: 0}", "scale: 0, BoxCollider: {}",
                            "PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}"}) {
    Spawn(Format("{{position: [5, 5], Body: {{}}, {}}}", empty));
    EXPECT_TRUE(Physics::OverlapCircle({5, 5}, 1).empty()) << empty;
  }
  RunSeconds(1);
  EXPECT_NEAR(box.Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, AContactCarriesTheSpeedFromBeforeTheImpactAndReachesTheBody) {
  Object& room = Room();
  Object& ball = Spawn("{position: [0, 2], Body: {velocity: [0, -20]}, children: {shape: {CircleCollider: {}}}}");
  Witness& witness = ball.Add<Witness>();
  RunSeconds(2);
  EXPECT_EQ(witness.log, "begin ");
  EXPECT_NEAR(witness.relativeVelocity.y, 20.7f, 0.3f);
  EXPECT_NEAR(witness.normal.y, 1, 1e-3f);

  ASSERT_TRUE(ball.Get<Body>().IsAsleep());
  Physics::SetLayersCollide(ball.GetLayer(), room.GetLayer(), false);
  RunSeconds(1);
  EXPECT_EQ(witness.log, "begin end ");
  EXPECT_LT(ball.Position().y, -2);
}

TEST_F(PhysicsTest, ATriggerNoticesKinematicBodiesAndFastOnesAndStartsAfreshWhenSwitched) {
  Object& gate = Spawn("BoxCollider: {size: [0.2, 4], trigger: true}");
  Witness& witness = gate.Add<Witness>();
  Object& probe = Spawn("{Body: {type: kinematic}, CircleCollider: {radius: 0.1}}");
  RunFrames(2);
  gate.SetActive(false);
  gate.SetActive(true);
  RunFrames(2);
  probe.SetPosition({-1.5f, 0});
  RunFrames(2);
  EXPECT_EQ(std::exchange(witness.log, {}), "enter exit enter exit ");

  probe.Get<Body>().SetVelocity({50, 0});
  RunFrames(4);
  EXPECT_EQ(witness.log, "enter exit ");
}

// A trigger without a body meets the colliders of bodies alone, fixed ones too, and not those without a body.
TEST_F(PhysicsTest, ATriggerWithoutABodyNoticesAFixedBodyButNoColliderWithoutOne) {
  Object& gate = Spawn("BoxCollider: {size: [1, 4], trigger: true}");
  Witness& witness = gate.Add<Witness>();
  Spawn("CircleCollider: {radius: 0.2}");
  Object& post = Spawn("{position: [0.3, 1], Body: {type: fixed}, CircleCollider: {radius: 0.2}}");
  RunFrames(2);
  post.SetPosition({3, 1});
  RunFrames(2);
  EXPECT_EQ(witness.log, "enter exit ");
}

// Between substeps a fast body goes through a few triggers one by one, as above, and asks the tree once there are many.
TEST_F(PhysicsTest, AFastBodyMeetsAThinTriggerAmongManyTriggers) {
  for (int i = 0; i < 70; ++i) {
    Spawn(Format("{{position: [{}, 3], BoxCollider: {{size: [0.5, 0.5], trigger: true}}}}", i - 40));
  }
  Object& gate = Spawn("BoxCollider: {size: [0.2, 4], trigger: true}");
  Witness& witness = gate.Add<Witness>();
  Object& probe = Spawn("{position: [-1.5, 0], Body: {type: kinematic}, CircleCollider: {radius: 0.1}}");
  RunFrames(2);
  probe.Get<Body>().SetVelocity({50, 0});
  RunFrames(4);
  EXPECT_EQ(witness.log, "enter exit ");
}

TEST_F(PhysicsTest, AFastTriggerMeetsAThinWall) {
  Spawn("BoxCollider: {size: [0.2, 4]}");
  Object& probe = Spawn("{position: [-1.5, 0], Body: {type: kinematic}, CircleCollider: {radius: 0.1, trigger: true}}");
  Witness& witness = probe.Add<Witness>();
  RunFrames(2);
  probe.Get<Body>().SetVelocity({50, 0});
  RunFrames(4);
  EXPECT_EQ(witness.log, "enter exit ");
}

TEST_F(PhysicsTest, EachAxisFreezesByItself) {
  const std::pair<Freeze, std::array<bool, 3>> cases[] = {{Freeze::x, {false, true, true}},
                                                          {Freeze::y, {true, false, true}},
                                                          {Freeze::position, {false, false, true}},
                                                          {Freeze::x | Freeze::rotation, {false, true, false}},
                                                          {Freeze::all, {false, false, false}}};
  for (const auto& [freeze, expected] : cases) {
    Object& box = Spawn("{layer: ragdoll, Body: {}, BoxCollider: {}}");
    box.Get<Body>().SetFrozen(freeze);
    box.Get<Body>().AddForceAt({100, 0}, {0, 1});
    RunSeconds(0.5f);
    const auto moved = [](float amount) { return std::abs(amount) > 0.01f; };
    EXPECT_EQ((std::array{moved(box.Position().x), moved(box.Position().y), moved(box.Angle())}), expected)
        << static_cast<int>(freeze);
  }
}

TEST_F(PhysicsTest, AForceActsForOneWholeStepAndDrawingLiesBetweenSteps) {
  Object& box = Spawn("{Body: {mass: 2, gravityScale: 0}, BoxCollider: {}}");
  box.Get<Body>().AddForce({600, 0});
  RunFrames(2);
  EXPECT_NEAR(box.Get<Body>().Velocity().x, 6, 1e-3f);

  Time::SetScale(0.1f);
  RunFrames(2);
  for (int frame = 0; frame < 10; ++frame) {
    const float drawnBefore = box.DrawMatrix().origin.x;
    RunFrames(1);
    EXPECT_NEAR(box.DrawMatrix().origin.x - drawnBefore, 6 * 0.1f * Time::FRAME, 1e-3f);
  }
}

TEST_F(PhysicsTest, EveryKindOfJointHoldsItsWay) {
  const std::pair<const char*, Vec2> cases[] = {
      {"FixedJoint: {}", {1, 0}},
      {"HingeJoint: {anchor: [-1, 0]}", {0, -1}},
      {"HingeJoint: {anchor: [-1, 0], limits: [-30, 0]}", Direction(-30)},
      {"HingeJoint: {anchor: [-1, 0], limits: [0, 90], motorSpeed: 90, motorTorque: 100}", {0, 1}},
      {"DistanceJoint: {distance: 2, rope: true}", {0, -2}},
      {"SpringJoint: {distance: 1, frequency: 1}", {0, -1.25f}},
      {"SliderJoint: {angle: 0}", {1, 0}},
      {"TargetJoint: {}", {1, 0}},
  };
  for (const auto& [joint, rest] : cases) {
    Object& bob =
        Spawn(Format("{{position: [1, 0], layer: ragdoll, Body: {{drag: 3}}, BoxCollider: {{}}, {}}}", joint));
    RunSeconds(6);
    EXPECT_LT(Distance(bob.Position(), rest), 0.05f) << joint;
  }
}

TEST_F(PhysicsTest, AJointBreaksUnderItsForceAndLetsGoOfADestroyedBody) {
  Object& hook = Spawn("{Body: {type: kinematic}}");
  Object& weak = Spawn("{Body: {mass: 2}, HingeJoint: {breakForce: 15}}");
  Object& strong = Spawn("{Body: {mass: 2}, HingeJoint: {breakForce: 25}}");
  Witness& witness = weak.Add<Witness>();
  strong.Get<Joint>().Connect(&hook.Get<Body>());
  RunSeconds(1);
  EXPECT_EQ(witness.log, "break ");
  EXPECT_FALSE(weak.TryGet<Joint>());
  EXPECT_NEAR(strong.Position().y, 0, 0.01f);

  hook.Destroy();
  RunSeconds(1);
  EXPECT_LT(strong.Position().y, -2);
}

TEST_F(PhysicsTest, RaysSeeMirroredConcaveShapesAtOnceAndTheOneThatHoldsTheOrigin) {
  Object& cup = Spawn("PolygonCollider: {points: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]]}");
  Object& mist = Spawn("{position: [-1.5, 5], CircleCollider: {trigger: true}}");
  Spawn("{position: [-1.5, 3], layer: Ignore Raycast, BoxCollider: {}}");
  cup.SetLocalScale({-1, 1});

  const std::vector<RayHit> hits = Physics::RaycastAll({-1.5f, 5}, {0, -1}, 20);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(&hits[0].collider->object(), &mist);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_NEAR(hits[1].point.y, 1, 1e-4f);
  EXPECT_NEAR(hits[1].normal.y, 1, 1e-4f);
  EXPECT_EQ(cup.Get<Collider>().Bounds(), (Rect{{-3, 0}, {0, 2}}));
  EXPECT_TRUE(Physics::Raycast({-0.5f, 1.5f}, {}, 2));
  EXPECT_FALSE(Physics::Raycast({-1.5f, 1.5f}, {}, 2));

  // What leaves the mist meets only the cup; a line that stays inside the cup meets nothing.
  const std::vector<RayHit> crossings = Physics::LinecastCrossings({-1.5f, 5}, {-1.5f, -15});
  ASSERT_EQ(crossings.size(), 1u);
  EXPECT_EQ(&crossings[0].collider->object(), &cup);
  EXPECT_NEAR(crossings[0].point.y, 1, 1e-4f);
  EXPECT_TRUE(Physics::LinecastCrossings({-0.5f, 1.5f}, {-0.5f, 1.2f}).empty());
}

bool SameCrossings(const std::vector<RayHit>& a, const std::vector<RayHit>& b) {
  return std::ranges::equal(a, b, [](const RayHit& x, const RayHit& y) {
    return x.collider == y.collider && x.point == y.point && x.normal == y.normal && x.distance == y.distance;
  });
}

// A sieve stands for LinecastCrossings over many lines at once, to the last bit, down to lines that graze its box.
TEST_F(PhysicsTest, ASieveFindsWhatEachLineInsideItsBoxWouldFind) {
  const LayerMask walls{Layer("walls")};
  Spawn("{position: [2, 1], angle: 30, layer: walls, BoxCollider: {size: [2, 0.5]}}");
  Spawn("{position: [-3, -2], layer: walls, Body: {gravityScale: 0}, CircleCollider: {radius: 0.7}}");
  Spawn("{position: [0, -4], layer: walls, CircleCollider: {trigger: true}}");
  Spawn(
      "{position: [-4, 3], layer: walls, PolygonCollider: {points: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [0, 1]]}}");
  Spawn("{position: [4, -3], BoxCollider: {}}");
  RunFrames(1);

  // Lines from anywhere, some of them into the shapes' edges or out of them, in boxes that hold them tightly, as a
  // cloud's do.
  Generator chance(11);
  const auto near = [&chance](Vec2 place, float spread) {
    return place + Vec2{chance.Range(-spread, spread), chance.Range(-spread, spread)};
  };
  const std::vector<Vec2> edges{{1, 1.5f}, {-3.7f, -2}, {-4, 3.5f}, {-1, 4}, {0.5f, -4}, {3, 0}};
  int clear = 0, crossed = 0;
  for (int round = 0; round < 400; ++round) {
    const Vec2 centre{chance.Range(-7, 7), chance.Range(-6, 6)};
    std::vector<std::pair<Vec2, Vec2>> lines;
    for (int line = 0; line < 12; ++line) {
      const Vec2 from = near(centre, round % 2 ? 0.5f : 3), edge = near(edges[chance.Int(0, 5)], 0.3f);
      if (round % 3 == 0 && line % 3 == 0) {
        lines.emplace_back(from, edge);
      } else if (round % 3 == 1 && line % 3 == 0) {
        lines.emplace_back(edge, near(edge, 2));
      } else {
        lines.emplace_back(from, near(from, 1));
      }
    }
    Rect box{lines[0].first, lines[0].first};
    for (const auto& [from, to] : lines) box = box.Including(from).Including(to);

    const Physics::LineSieve sieve(box, walls);
    clear += sieve.IsClear();
    for (const auto& [from, to] : lines) {
      const std::vector<RayHit> expected = Physics::LinecastCrossings(from, to, walls);
      ASSERT_TRUE(SameCrossings(sieve.Crossings(from, to), expected)) << round;
      ASSERT_TRUE(expected.empty() || !sieve.IsClear()) << round;
      crossed += !expected.empty();
    }
  }
  EXPECT_GT(clear, 40);
  EXPECT_GT(crossed, 200);
}

// The first ray that meets something carries over the moves that wait, and then the fixtures found before are stale.
TEST_F(PhysicsTest, ASieveMadeWhileMovesWaitSeesThemOnceARayCarriesThemOver) {
  const LayerMask walls{Layer("walls")};
  Spawn("{position: [0, 0], layer: walls, BoxCollider: {}}");
  Object& post = Spawn("{position: [20, 0], layer: walls, BoxCollider: {}}");
  ASSERT_TRUE(Physics::Raycast({20, 5}, {0, -1}, 10, walls));
  post.SetPosition({3, 0});

  const Physics::LineSieve sieve({{-2, -2}, {5, 2}}, walls);
  EXPECT_EQ(sieve.Crossings({-1.5f, 0}, {0, 0}).size(), 1u);
  const std::vector<RayHit> expected = Physics::LinecastCrossings({1.5f, 0}, {3, 0}, walls);
  ASSERT_EQ(expected.size(), 1u);
  EXPECT_EQ(&expected[0].collider->object(), &post);
  EXPECT_TRUE(SameCrossings(sieve.Crossings({1.5f, 0}, {3, 0}), expected));
}

// A line cast on a few layers looks only at what stands on them, and must see each change to them at once.
TEST_F(PhysicsTest, RaysOnALayerSeeItsCollidersComeGoMoveAndChangeLayer) {
  const LayerMask walls{Layer("walls")};
  Object& post = Spawn("{position: [3, 0], layer: ragdoll, BoxCollider: {}}");
  const auto distance = [&walls] {
    const std::optional<RayHit> hit = Physics::Raycast({0, 0}, {1, 0}, 10, walls);
    return hit ? hit->distance : -1;
  };
  EXPECT_EQ(distance(), -1);
  post.SetLayer(Layer("walls"));
  EXPECT_NEAR(distance(), 2.5f, 1e-4f);
  post.SetPosition({5, 0});
  EXPECT_NEAR(distance(), 4.5f, 1e-4f);
  post.SetActive(false);
  EXPECT_EQ(distance(), -1);
  post.SetActive(true);
  EXPECT_NEAR(distance(), 4.5f, 1e-4f);

  Spawn("{position: [2, 0], layer: walls, CircleCollider: {}}");
  EXPECT_NEAR(distance(), 1.5f, 1e-4f);
  post.Destroy();
  RunFrames(1);
  EXPECT_EQ(Physics::RaycastAll({0, 0}, {1, 0}, 10, walls).size(), 1u);
}

}  // namespace
}  // namespace zorvath
