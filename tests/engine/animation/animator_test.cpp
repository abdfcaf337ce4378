/*
 * Runs a small object tree whose animator moves a child and calls back into a component at the
 * root, which logs each event with its frame. The tests steer the state machine through triggers,
 * parameters or Play, run a set number of frames and compare the pose and the log. The expected
 * numbers rest on 30 frames to a second.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using testing::ElementsAre;

class Bell : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_ACTIONS(fields, &Bell::Ring); }
  void Ring(int note) { m_rung.emplace_back(note, Time::Frame()); }

  std::vector<std::pair<int, int>> m_rung;
};
REGISTER_COMPONENT(Bell);

class Animation : public EngineTest {
 protected:
  // Declared before the references below, which are initialised in this order and point into the
  // tree that it spawns.
  Object& m_root = Spawn(R"(
    Bell: {}
    children:
      art:
        Animator:
          parameters: {fire: trigger, mood: 0, charge: 0}
          on: {fire: shoot}
          states:
            idle: {on: {mood == 1 and not fire: wave, mood > 1: aim}}
            shoot:
              ease: linear
              tracks: {arm: {x: {0: 0, 1: 3}, order: {0: 1, 0.5: 2}, alpha: 0.5}}
              events: {0: Ring(1), 1: Ring(2)}
              next: idle
            wave: {loop: true, length: 1, events: {0: Ring(3), 0.5: Ring(4)}}
            aim: {scrub: charge, tracks: {arm: {angle: {0: 0, 2 linear: 90}}}}
        children:
          arm: {position: [7, 0], Sprite: {order: 9}})");
  Animator& m_animator = m_root.Child("art").Get<Animator>();
  Object& m_arm = m_root.Child("art/arm");
  std::vector<std::pair<int, int>>& m_rung = m_root.Get<Bell>().m_rung;
};

TEST_F(Animation, AClipPlaysRaisesItsEventsAndGivesTheTemplatesPoseBack) {
  m_animator.SetTrigger("fire");
  RunFrames(20);
  // 20 of 30 frames along a linear track from 0 to 3 gives 2. Order has already stepped to 2, as
  // its second key lies at 0.5.
  EXPECT_NEAR(m_arm.LocalPosition().x, 2, 0.01);
  EXPECT_EQ(m_arm.Get<Sprite>().Order(), 2);
  EXPECT_EQ(m_arm.Get<Sprite>().Alpha(), 0.5f);
  RunFrames(40);
  EXPECT_THAT(m_rung, ElementsAre(std::pair{1, 1}, std::pair{2, 30}));
  EXPECT_TRUE(m_animator.IsIn("idle"));
  EXPECT_EQ(m_arm.LocalPosition().x, 7);
  EXPECT_EQ(m_arm.Get<Sprite>().Order(), 9);
  EXPECT_EQ(m_arm.Get<Sprite>().Alpha(), 1);
}

TEST_F(Animation, ALoopRaisesEachEventOnceALapAtAnySpeed) {
  m_animator.SetInt("mood", 1);
  RunFrames(50);
  // A lap lasts 30 frames, so the event at 0.5 comes on frames 15 and 45.
  EXPECT_THAT(m_rung, ElementsAre(std::pair{3, 1}, std::pair{4, 15}, std::pair{3, 30}, std::pair{4, 45}));
  m_rung.clear();
  // One frame at speed 90 covers 90 / 30 = 3 laps, and two events a lap make 6.
  m_animator.SetSpeed(90);
  RunFrames(1);
  EXPECT_EQ(m_rung.size(), 6u);
}

TEST_F(Animation, AParameterScrubs) {
  m_animator.SetInt("mood", 2);
  m_animator.SetFloat("charge", 0.5f);
  RunFrames(5);
  // Charge is a share of the clip: 0.5 of its length of 2 is time 1, halfway to 90 degrees.
  EXPECT_NEAR(m_arm.LocalAngle(), 45, 0.01);
}

TEST_F(Animation, OnlyARealTimeAnimatorRunsDuringAPause) {
  Time::SetScale(0);
  m_animator.Play("shoot", 0.5f);
  RunFrames(30);
  EXPECT_NEAR(m_animator.NormalizedTime(), 0.5f, 1e-4);
  m_animator.SetRealTime(true);
  // Half the clip is left, which takes 15 frames; the sixteenth is a margin.
  RunFrames(16);
  EXPECT_TRUE(m_animator.IsIn("idle"));
}

TEST_F(Animation, DeactivatingStartsOverAndADestroyedTargetIsLeftAlone) {
  m_animator.Play("shoot");
  // The playing clip has a track for this object. m_arm dangles once it is destroyed, so nothing
  // below may use it.
  m_arm.Destroy();
  RunFrames(3);
  m_root.SetActive(false);
  m_root.SetActive(true);
  EXPECT_TRUE(m_animator.IsIn("idle"));
}

TEST_F(Animation, TheCheckFindsWhatReachesNothing) {
  for (const std::string state : {"tracks: {leg: {x: 1}}", "tracks: {.: {wingspan: 1}}", "events: {0: Sing}",
                                  "tracks: {.: {x: far}}", "tracks: {.: {image: nothing.svg#here}}"}) {
    // Spawned inactive, so that the faulty state is met by Validate rather than by playing it.
    Object& sleeper = Spawn("{active: false, Sprite: {}, Animator: {states: {only: {" + state + "}}}}");
    EXPECT_THROW(sleeper.Get<Animator>().Validate(), Error) << state;
  }
}

}  // namespace
}  // namespace zorvath
