/*
 * Drives a scene through frames and checks what its objects, components, templates, clones, events
 * and sequences do. Probe is a component made for these tests: it writes its lifecycle callbacks
 * to the shared calls list, which TakeCalls empties, and hands Update and OnDestroy on to
 * functions that a test may set. Spawn builds objects from YAML at once, while destruction, scene
 * loads and waits are completed by RunFrames, so their outcome is checked after it. The expected
 * frame numbers rest on 30 frames a second.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

enum class Mood { calm, angry };

class Probe : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_power, m_mood, m_friend, m_call);
    DECLARE_ACTIONS(fields, &Probe::SetPower);
  }
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("on"); }
  void Start() override { Note("start"); }
  void Update() override {
    if (m_onUpdate) m_onUpdate();
  }
  void OnDeactivate() override { Note("off"); }
  void OnDestroy() override {
    Note("destroy");
    if (m_onDestroy) m_onDestroy();
  }
  void SetPower(float power) { m_power = power; }

  float m_power = 0;
  Mood m_mood = Mood::calm;
  Ref<Probe> m_friend;
  Action m_call;
  // Left out of Declare, so a clone has the default 0 here whatever the original holds.
  int m_undeclared = 0;
  std::function<void()> m_onUpdate, m_onDestroy;

 private:
  void Note(const std::string& what) const { calls.push_back(what + ' ' + object().Name()); }
};
REGISTER_COMPONENT(Probe);

using Scene = EngineTest;

TEST_F(Scene, CallbacksFollowActivityAndDestructionGoesParentFirst) {
  Object& a = Spawn("{name: a, Probe: {}, children: {b: {Probe: {}}, c: {active: false, Probe: {}}}}");
  // The new name comes after create and on, which is why those two still say a(Clone). The child c
  // is inactive from the start and gets no callback at all.
  a.SetName("a");
  EXPECT_THAT(TakeCalls(), ElementsAre("create a(Clone)", "create b", "on a(Clone)", "on b"));
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("start a", "start b"));

  a.SetActive(false);
  a.SetActive(true);
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("off a", "off b", "on a", "on b"));

  const Ref<Object> b = a.Child("b");
  a.Destroy();
  // Destroy dooms the children at once, though b can still be read through its reference until the
  // next frame.
  EXPECT_TRUE(b->IsDoomed());
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("off a", "destroy a", "off b", "destroy b"));
  Object::Create("takes the slot");
  EXPECT_FALSE(b);
  EXPECT_THROW(b->Name(), Error);
}

TEST_F(Scene, AChildDetachedInOnDestroyLivesOn) {
  Object& parent = Spawn("{Probe: {}, children: {saved: {}, lost: {}}}");
  const Ref<Object> saved = parent.Child("saved"), lost = parent.Child("lost");
  // OnDestroy runs on the parent before its children are destroyed, so a child moved out here
  // escapes. The lambda holds its own copy of the reference.
  parent.Get<Probe>().m_onDestroy = [saved] { saved->SetParent(nullptr); };
  parent.Destroy();
  RunFrames(1);
  EXPECT_TRUE(saved && saved->IsActive());
  EXPECT_FALSE(lost);
}

TEST_F(Scene, AThrowingComponentIsReportedAndTheOthersRun) {
  int updates = 0;
  Spawn("Probe: {}").Get<Probe>().m_onUpdate = [] { Object::Named("nobody"); };
  Spawn("Probe: {}").Get<Probe>().m_onUpdate = [&updates] { ++updates; };
  RunFrames(2);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(ErrorCount(), 2);
  ExpectError("Probe on test(Clone): there is no active object \"nobody\"");
}

TEST_F(Scene, ALoadKeepsOnlySurvivorsAndAnAdditiveOneKeepsAll) {
  Content::instance().Define("scenes/room.scene.yaml", "children: {lamp: {}}");
  const Ref<Object> kept = Object::Create("kept"), dropped = Object::Create("dropped");
  kept->SurviveSceneLoads();
  World::instance().AddScene("room");
  RunFrames(1);
  EXPECT_TRUE(dropped);
  World::instance().LoadScene("room");
  RunFrames(1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(World::instance().Objects().size(), 2u);
}

TEST_F(Scene, ReparentingUnderAMirroredParentKeepsTheWorldPose) {
  Object& parent = Spawn("{position: [3, 1], angle: 30, scale: [-2, 2]}");
  Object& child = Spawn("{position: [1, 2], angle: 70}");
  // The point lies off both of the child's axes, so a flipped axis would show as a moved tip even
  // if the angle came out right.
  const Vec2 tip = child.ToWorld({1, 0.5f});
  child.SetParent(&parent);
  EXPECT_NEAR(child.Angle(), 70, 1e-3);
  EXPECT_NEAR(Distance(child.ToWorld({1, 0.5f}), tip), 0, 1e-4);
}

TEST_F(Scene, TemplatesExtendFillParametersAndReachIntoTheirBase) {
  Content::instance().Define("kit/base.yaml", R"(
    with: {power: 1}
    layer: weapon
    Probe: {m_power: $power, m_friend: arm/hand}
    children:
      arm: {children: {hand: {Probe: {m_call: SetPower($power)}}}}
      spare: {})");
  // The given power 7 replaces the base's default 1 in both places where $power stands. The key
  // arm/hand adds to the Probe of a grandchild that the base already has, and ~ removes spare.
  Object& made =
      Spawn("{extends: kit/base, with: {power: 7}, children: {arm/hand: {Probe: {m_mood: angry}}, spare: ~}}");
  Probe& hand = *made.Get<Probe>().m_friend;
  EXPECT_EQ(made.Get<Probe>().m_power, 7);
  EXPECT_EQ(hand.m_mood, Mood::angry);
  EXPECT_EQ(hand.object().GetLayer(), Layer("weapon"));
  EXPECT_EQ(made.FindChild("spare"), nullptr);
  hand.m_call.Invoke(hand.object());
  EXPECT_EQ(hand.m_power, 7);
}

// What copies of an object may show: the drawings that its file and what it extends name, and those of the objects
// that it names, beside it or from the content folder, each once.
TEST_F(Scene, AnObjectsDrawingsIncludeThoseOfTheObjectsThatItNames) {
  Content& content = Content::instance();
  for (const char* drawing : {"kit/look.svg", "kit/shots/bolt.svg", "kit/shots/spark.svg"}) {
    content.Define(drawing, "<svg/>");
  }
  content.Define("kit/base.yaml", "{with: {picture: look.svg#body}, Probe: {image: $picture, part: body}}");
  content.Define("kit/gun.yaml", "{extends: base, Probe: {shot: shots/bolt, broken: none.svg#x, spare: kit/none}}");
  content.Define("kit/shots/bolt.yaml", "{Probe: {image: bolt.svg#tip, hit: spark, blast: effects/blast.svg#ring}}");
  content.Define("kit/shots/spark.yaml", "{Probe: {image: spark.svg#dot, again: bolt.svg#tip, back: ../gun}}");
  // From gun the search goes to its base, to bolt and on to spark. As spark names gun again, the
  // search must not follow a file twice. The drawing bolt.svg, named by two files, counts once,
  // and names that lead to no file, such as none.svg and kit/none, are passed over.
  EXPECT_THAT(content.DrawingsOf("kit/gun.yaml"),
              UnorderedElementsAre("kit/look.svg", "kit/shots/bolt.svg", "kit/shots/spark.svg", "effects/blast.svg"));
  EXPECT_THAT(content.DrawingsOf("kit/none.yaml"), IsEmpty());
}

TEST_F(Scene, BrokenContentNamesItsFileAndLine) {
  for (const auto& [yaml, complaint] : std::initializer_list<std::pair<std::string, std::string>>{
           {"Porbe: {}", "unknown component"},
           {"Probe: {m_pwoer: 1}", "unknown field"},
           {"Probe: {m_power: much}", "expected a number"},
           {"Probe: {m_mood: sleepy}", "\"sleepy\" is not one"},
           {"Probe: {m_friend: nobody}", "there is no \"nobody\""},
           {"layer: attic", "there is no layer"},
           {"extends: nothing", "there is no file"},
           {"position: $where", "nothing gives"},
           {"children: {a/b: {}}", "there is no child \"a\""},
           {"angle: 2", "\"angle\" is given twice"},
           {"scale: ]", ""}}) {
    EXPECT_THAT([&] { Spawn("angle: 1\n" + yaml); }, ThrowsMessage<Error>(HasSubstr("test.yaml:2: " + complaint)));
  }
  EXPECT_THAT([] { Spawn("extends: test"); }, ThrowsMessage<Error>(HasSubstr("extends itself")));
}

TEST_F(Scene, ACloneCopiesDeclaredFieldsAndRemapsReferencesInsideIt) {
  Probe& outsider = Spawn("Probe: {}").Get<Probe>();
  Object& original = Spawn("{Probe: {m_friend: hand}, children: {hand: {Probe: {}}}}");
  original.Get<Probe>().m_power = 5;
  original.Get<Probe>().m_undeclared = 5;
  original.Child("hand").Get<Probe>().m_friend = outsider;

  Object& copy = original.Clone();
  EXPECT_EQ(copy.Get<Probe>().m_power, 5);
  EXPECT_EQ(copy.Get<Probe>().m_undeclared, 0);
  // The hand lies inside the original, so the copy points to its own hand; outsider lies outside
  // and is shared by both.
  EXPECT_EQ(copy.Get<Probe>().m_friend.get(), &copy.Child("hand").Get<Probe>());
  EXPECT_EQ(copy.Child("hand").Get<Probe>().m_friend.get(), &outsider);
}

TEST_F(Scene, ListenersMayComeAndGoWhileAnEventFires) {
  Event<int> event;
  Object &first = Object::Create("first"), &second = Object::Create("second");
  std::vector<int> heard;
  event.Subscribe(first, [&](int value) {
    // The listener takes itself away and then still uses its captures, so the event must keep a
    // running listener alive until it returns.
    event.Unsubscribe(first);
    event.Unsubscribe(second);
    event.Subscribe(second, [&heard](int later) { heard.push_back(later * 10); });
    heard.push_back(value);
  });
  event.Subscribe(second, [&heard](int) { heard.push_back(-1); });
  event.Fire(1);
  event.Fire(2);
  second.Destroy();
  RunFrames(1);
  event.Fire(3);
  // During Fire(1) the old listener of second is removed before its turn, so there is no -1, and
  // the new one does not yet hear the 1. Fire(2) reaches just the new one, 2 * 10 = 20, and
  // Fire(3) nobody, since second is destroyed.
  EXPECT_THAT(heard, ElementsAre(1, 20));
}

Sequence NoteFrames(std::vector<std::int64_t>* frames) {
  frames->push_back(Time::Frame());
  co_await Seconds(0);
  frames->push_back(Time::Frame());
  co_await Seconds(1);
  frames->push_back(Time::Frame());
  co_await RealSeconds(1);
  frames->push_back(Time::Frame());
  co_await Until([] { return Time::Frame() >= 100; });
  frames->push_back(Time::Frame());
}

// Half a second is fifteen frames; more than half a second, sixteen. At 0.55 s the two are the same.
TEST_F(Scene, AWaitForMoreThanATimeEndsInTheFirstFrameBeyondIt) {
  std::vector<std::int64_t> frames;
  // The coroutine reaches frames through the lambda object itself, not a copy of it, so the lambda
  // must have a name and live until the frames have run.
  const auto note = [&frames](Wait wait) -> Sequence {
    co_await wait;
    frames.push_back(Time::Frame());
  };
  Probe& probe = Spawn("Probe: {}").Get<Probe>();
  for (const Wait wait : {Seconds(0.5f), MoreThanSeconds(0.5f), Seconds(0.55f), MoreThanSeconds(0.55f)})
    probe.Launch(note(wait));
  RunFrames(20);
  EXPECT_THAT(frames, ElementsAre(15, 16, 17, 17));
}

TEST_F(Scene, SequencesWaitInScaledAndRealTime) {
  std::vector<std::int64_t> frames;
  Time::SetScale(0.5f);
  const Task task = Spawn("Probe: {}").Get<Probe>().Launch(NoteFrames(&frames));
  RunFrames(120);
  // Seconds(0) still waits one frame. At half speed Seconds(1) takes 60 frames, from 1 to 61,
  // while RealSeconds(1) ignores the scale and takes 30, to 91.
  EXPECT_THAT(frames, ElementsAre(0, 1, 61, 91, 100));
  EXPECT_FALSE(task.IsRunning());
}

// Whether it is left to go before the frames run, or during one, its time starts with the next frame; it goes in the
// first frame by which that time has passed.
TEST_F(Scene, AnObjectLeftToGoAfterAWhileGoesInTheFrameItsTimeIsUp) {
  for (const auto& [seconds, frames] : {std::pair{0.5f, 15}, {0.55f, 17}}) {
    SCOPED_TRACE(seconds);
    Ref<Object> before = Object::Create("before"), during = Object::Create("during");
    before->DestroyAfter(seconds);
    Probe& probe = Spawn("Probe: {}").Get<Probe>();
    probe.m_onUpdate = [&] {
      // m_power serves as a flag: it is 0 only in the first update, so the time is set once and
      // starts a frame later than that of before.
      if (std::exchange(probe.m_power, 1) == 0) during->DestroyAfter(seconds);
    };
    RunFrames(frames - 1);
    EXPECT_TRUE(before);
    RunFrames(1);
    EXPECT_FALSE(before);
    EXPECT_TRUE(during);
    RunFrames(1);
    EXPECT_FALSE(during);
    probe.object().Destroy();
  }
}

TEST_F(Scene, ASequenceEndsWithItsOwnerEvenFromInside) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& probe) { probe.StopSequences(); }, [](Probe& probe) { probe.object().SetActive(false); },
      [](Probe& probe) { probe.object().Destroy(); }, [](Probe& probe) { probe.Remove(); }};
  for (const auto& end : endings) {
    Probe& probe = Spawn("Probe: {}").Get<Probe>();
    int calls = 0;
    probe.Launch(Over(1, [&](float) {
      // The ending runs within the sequence's own step, in the third call. Left alone, Over would
      // go on calling for a second, so a count of 3 shows that it stopped there.
      if (++calls == 3) end(probe);
    }));
    RunSeconds(1);
    EXPECT_EQ(calls, 3);
  }
}

TEST_F(Scene, AFailureInsideANestedSequenceIsReported) {
  const auto outer = []() -> Sequence {
    // The frame test comes first, so the sequence is already waiting when Object::Named throws.
    // The failure must leave through co_await, so that the line below is not reached.
    co_await Until([] { return Time::Frame() > 1 && Object::Named("nobody").IsActive(); });
    ADD_FAILURE() << "ran on";
  };
  Spawn("Probe: {}").Get<Probe>().Launch(outer());
  RunFrames(3);
  ExpectError("nobody");
}

}  // namespace
}  // namespace zorvath
