#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "game/core/sound/music_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

const Vec2 HEAD_CENTRE{0, -0.5f}, GRIP{-3.5f, -0.25f};
constexpr float CIRCLE_RADIUS = 0.5f, CIRCLE_SPEED = 90, SWORD_Y = 3, GRIP_ANGLE = 325, TURN_SPEED = 200;
constexpr float FADE_TIME = 0.5f, FALL_SPEED = 20, FALL_ACCELERATION = 10;

// The crank gun's scene: a yelling skull calls down its great sword.
class MMinigunality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_head, m_sword, m_particles);
    DECLARE_ACTIONS(fields, &MMinigunality::BladeAttack);
  }

  void Update() override {
    m_angle += CIRCLE_SPEED * Time::Delta();
    m_head->SetPosition(HEAD_CENTRE + Direction(m_angle) * CIRCLE_RADIUS);
  }

 private:
  Sequence Run() override {
    co_await LetTrunkLand();
    m_head->SetActive(true);
    MusicController::FadeGameMusic();
    Play(FatalitySoundType::MINIGUNALITY_YELL);
  }

  void BladeAttack() { Launch(SwingSword()); }

  Sequence SwingSword() {
    Object& sword = *m_sword;
    sword.SetActive(true);
    for (float time = 0; time < FADE_TIME; time += Time::Delta()) {
      sword.Get<Sprite>().SetAlpha(time / FADE_TIME);
      sword.SetPosition({ragdoll().GetPos().x, SWORD_Y});
      co_await NextFrame();
    }
    sword.Get<Sprite>().SetAlpha(1);
    Object& trail = *sword.FindChild("trail");
    trail.SetActive(true);
    for (float speed = FALL_SPEED; sword.Position().y >= ragdoll().GetPos().y; co_await NextFrame()) {
      sword.SetPosition(sword.Position() - Vec2(0, speed * Time::Delta()));
      speed += FALL_ACCELERATION * Time::Delta();
    }
    trail.SetActive(false);
    Launch(BreakBody());
    co_await Seconds(0.5f);

    for (float angle = 360;; co_await NextFrame()) {
      sword.SetPosition(Lerp(sword.Position(), m_head->ToWorld(GRIP), 5 * Time::Delta()));
      angle = MoveTowards(angle, GRIP_ANGLE, TURN_SPEED * Time::Delta());
      sword.SetAngle(angle);
    }
  }

  Sequence BreakBody() {
    ragdoll().BreakApart();
    const auto leftOrNot = [] { return static_cast<float>(Random::Int(-1, 1)); };
    for (RagdollPart* part : Trunk()) {
      part->SetImpuls({0.75f * leftOrNot(), 0.75f});
      part->rigidbody().AddTorque(1.5f * leftOrNot());
    }
    m_particles->SetPosition(ragdoll().GetPos() + Vec2(0, 0.5f));
    m_particles->SetActive(true);
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), GUILLOTINE_ATTACK, 0.6f);
    co_await SlowMotion(0.25f, 0.5f);
    co_await Seconds(2);
    Conclude();
  }

  Ref<Object> m_head, m_sword, m_particles;
  float m_angle = 0;
};

}  // namespace

REGISTER_COMPONENT(MMinigunality);

}  // namespace zorvath
