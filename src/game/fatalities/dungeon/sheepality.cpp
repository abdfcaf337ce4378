#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float BLEAT_GAP = 12, BUTT_REACH = 2, BOOM_GAP = 2.1f;
constexpr float BUTT_ANGLE = 5, BUTT_TURN_SPEED = 50;

// The sheep launcher's scene: two rams charge from either side, and meet where the trunk lies.
class Sheepality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_sheepL, m_sheepR, m_boom, m_explotion, m_speed);
  }

 private:
  Sequence Run() override {
    // The chest slides to rest, braked before each look at its speed.
    co_await LetTrunkLand();
    Body& chest = body0().rigidbody();
    const auto braked = [&chest] {
      chest.SetVelocity(chest.Velocity() * 0.9f);
      return Length(chest.Velocity());
    };
    while (braked() > 0.2f) co_await NextFrame();
    PlaceSheeps();
    // Each frame the sheep run, the left one butts the chest once it is near, and they bleat and then blow up by
    // how near they are to each other.
    for (bool hit = false, bleated = false;; co_await NextFrame()) {
      for (Object* sheep : Sheep()) {
        sheep->SetPosition(sheep->Position() + sheep->Right() * (sheep->LocalScale().x * m_speed * Time::Delta()));
      }
      if (!hit && Distance(body0().Position(), m_sheepL->Position()) < BUTT_REACH) {
        hit = true;
        for (Object* sheep : Sheep()) sheep->Get<Animator>().SetTrigger("hit");
        Launch(SlowMotion(0.25f, 0.75f));
      }
      if (hit) Tilt();
      const float gap = Distance(m_sheepL->Position(), m_sheepR->Position());
      if (!bleated && gap < BLEAT_GAP) {
        bleated = true;
        SoundManager::PlaySoundWeapon(m_sheepR->Get<SoundSource>(), M_SHEEPALITY_MEE);
      }
      if (gap < BOOM_GAP) break;
    }

    Boom();
    co_await Seconds(2);
    Conclude();
  }

  std::array<Object*, 2> Sheep() const { return {m_sheepR.get(), m_sheepL.get()}; }
  static float Heading(const Object& sheep) { return Sign(sheep.LocalScale().x); }

  // Both start equally far from the trunk, and out of sight.
  void PlaceSheeps() {
    const Rect view = Camera::Main().View();
    const Vec2 meeting = body0().Position() + Vec2(0, 0.4f);
    const float distance = std::max(meeting.x - view.min.x, view.max.x - meeting.x) + 1;
    for (Object* sheep : Sheep()) {
      sheep->SetActive(true);
      sheep->SetPosition(meeting - Vec2(Heading(*sheep) * distance, 0));
      SoundManager::PlaySoundWeapon(sheep->Get<SoundSource>(), M_SHEEPALITY_RUN);
    }
  }

  // The heads go down, each toward the other.
  void Tilt() {
    m_angle = MoveTowards(m_angle, BUTT_ANGLE, BUTT_TURN_SPEED * Time::Delta());
    for (Object* sheep : Sheep()) sheep->SetAngle(Heading(*sheep) * m_angle);
  }

  void Boom() {
    const Vec2 centre = m_sheepL->ToWorld({1, 0});
    m_boom->SetPosition(centre);
    m_boom->SetActive(true);
    for (int extra = 0; extra < 4; ++extra) Spawn(m_explotion, centre + Vec2(Random::Range(-0.5f, 0.5f), 0));
    for (Object* sheep : Sheep()) sheep->SetActive(false);
    ragdoll().BreakApart();
    for (RagdollPart* part : Trunk()) {
      part->SetImpuls(RoughlyUp(-45, 44) * 2.f);
      part->rigidbody().AddTorque(Random::Range(-20, 20));
    }
  }

  Ref<Object> m_sheepL, m_sheepR, m_boom;
  Template m_explotion;
  float m_speed = 1, m_angle = 0;
};

}  // namespace

REGISTER_COMPONENT(Sheepality);

}  // namespace zorvath
