#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/physics/joint.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float FLOOR_Y = -4.3f;
// Over the kebab, under the top bar; unless the trunk was caught hanging high, when it goes under the trunk.
constexpr Vec2 WORD_OVER_KEBAB{0, 2.9f};
constexpr float WORD_REACH = 1.1f, TRUNK_PIECE_REACH = 0.6f;
constexpr Vec2 SPIKE_FORCE{0, 2300};
// The drag rises by DRAG_RISE a second of game time.
constexpr float MAX_TIME_TO_KINEMATIC = 5, FIRST_DRAG = 200, DRAG_RISE = 100;

// The skewer: takes the first piece of the trunk that it meets along with it.
class FirealityHitSensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    RagdollPart* part = FatalityScene::TrunkPartOf(other);
    if (!part || Get<HingeJoint>().IsEnabled()) return;
    Get<HingeJoint>().Connect(&part->rigidbody());
    Get<HingeJoint>().SetEnabled(true);
    FatalityScene::ragdoll().UnfreezForFireFatality();
    part->FreezRotation();
  }
};

// The flamethrower's scene: a skewer shoots out of a grill, and the burning trunk ends up on top of a kebab.
class Fireality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_collider);
    DECLARE_ACTIONS(fields, &Fireality::SlowNow);
  }

  void SetUp(Object*) override {
    body1().FreezPos();
    object().SetPosition({ragdoll().GetPos().x, FLOOR_Y});
  }

 private:
  Sequence Run() override {
    m_collider->AddForce(SPIKE_FORCE);
    FatalitySound::SetIdleSound(Get<SoundSource>(), FIREALITY_IDLE);
    Play(FIREALITY_SPIKE);
    co_await Seconds(1);
    ShowWord(WordClearOfKebab());
    co_await Seconds(0.75f);
    PlayShared(FIREALITY_SHOW);
    Announce();
  }

  static Vec2 WordClearOfKebab() {
    const auto [lowest, highest] =
        std::ranges::minmax(Trunk(), {}, [](const RagdollPart* piece) { return piece->Position().y; });
    if (highest->Position().y + TRUNK_PIECE_REACH < WORD_OVER_KEBAB.y - WORD_REACH) return WORD_OVER_KEBAB;
    return {0, lowest->Position().y - TRUNK_PIECE_REACH - WORD_REACH};
  }

  void SlowNow() { Launch(Brake()); }

  // A countdown from the frame after the cue; the spike stops in the first frame past its time.
  Sequence Brake() {
    for (float timeLeft = MAX_TIME_TO_KINEMATIC; timeLeft >= -Time::ROUNDING;) {
      co_await NextFrame();
      m_collider->SetDrag((MAX_TIME_TO_KINEMATIC - timeLeft) * DRAG_RISE + FIRST_DRAG);
      timeLeft -= Time::Delta();
    }
    m_collider->Stop();
    m_collider->SetKinematic(true);
  }

  Ref<Body> m_collider;
};

}  // namespace

REGISTER_COMPONENT(Fireality);
REGISTER_COMPONENT(FirealityHitSensor);

}  // namespace zorvath
