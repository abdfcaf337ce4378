#include "engine/animation/animator.h"
#include "game/core/handy_functions.h"
#include "game/core/sound/music_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float START_DISTANCE = 25, START_Y = 7, EXIT_X = 35, TURN_SPEED = 50;
constexpr float EAT_DISTANCE = 3, REACH = 0.5f, MOUTH_RADIUS = 2, HIDING_TIME = 0.1f;

// Both dragons' scene: their mother swoops in to the drums, cooks or chills the trunk, and has it for a snack.
class Dragonality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_dragon, m_speed, m_ragPosOffset);
    DECLARE_ACTIONS(fields, &Dragonality::StartHideBody, &Dragonality::StartChew);
  }

 private:
  Sequence Run() override {
    SoundManager::SetIdleSound(Get<SoundSource>(), DRAGON_DRUMS, 1, false);
    MusicController::FadeGameMusic();
    co_await LetTrunkLand();

    m_side = ragdoll().GetPos().x < 0 ? 1 : -1;
    m_dragon->SetPosition({ragdoll().GetPos().x + m_side * START_DISTANCE, START_Y});
    m_dragon->SetLocalScale({m_side, 1});
    m_dragon->SetActive(true);
    Breathe();
    After(1, [this] { SoundManager::PlaySoundWeapon(m_dragon->Get<SoundSource>(), DRAGON_ROAR, 1, false); });
    co_await Swoop();
    co_await FlyAway();
  }

  void Breathe() {
    if (FatalityManager::instance().SceneId() == DRAGON_FIRE) {
      ragdoll().StartBurn();
    } else {
      for (RagdollPart* part : Trunk()) part->StartFreez(0);
    }
  }

  // It is drawn facing left.
  Vec2 Forward() const { return m_dragon->Right() * -m_side; }
  Vec2 Mouth() const { return m_dragon->ToWorld({-3, 0}); }
  void Face(Vec2 direction) { m_dragon->SetAngle(AngleOf(direction * -m_side)); }
  void Advance() { m_dragon->SetPosition(m_dragon->Position() + Forward() * (m_speed * Time::Delta())); }

  // It aims beside the trunk at first, so that it comes in level.
  Sequence Swoop() {
    bool eating = false;
    for (float offset = m_ragPosOffset; Distance(Mouth(), ragdoll().GetPos()) >= REACH; co_await NextFrame()) {
      offset = MoveTowards(offset, 0, m_ragPosOffset * 0.25f * Time::Delta());
      const Vec2 toTrunk = ragdoll().GetPos() - m_dragon->Position();
      const float lead = std::clamp(std::abs(toTrunk.x) - 2 * EAT_DISTANCE, 0.f, offset);
      Face(toTrunk + Vec2(m_side * lead * 0.5f, 0));
      Advance();
      if (!eating && Distance(Mouth(), ragdoll().GetPos()) <= EAT_DISTANCE) {
        eating = true;
        m_dragon->Get<Animator>().SetTrigger("eat");
      }
    }
  }

  Sequence FlyAway() {
    const Vec2 exit{-m_side * EXIT_X, 0};
    while (Cross(Forward(), exit - m_dragon->Position()) * m_side < 0) {
      m_dragon->SetAngle(m_dragon->Angle() - m_side * TURN_SPEED * Time::Delta());
      Advance();
      co_await NextFrame();
    }
    Conclude();
    for (; std::abs(m_dragon->Position().x) < EXIT_X; co_await NextFrame()) Advance();
    m_dragon->SetActive(false);
  }

  void StartHideBody() {
    ragdoll().HideNumber();
    for (const auto& part : ragdoll().allPart()) {
      if (Distance(part->Position(), Mouth()) < MOUTH_RADIUS) Launch(Swallow(*part));
    }
  }

  static Sequence Swallow(RagdollPart& part) {
    part.StopBurn();
    part.StopShock();
    part.StopFreez();
    part.StopAcid();
    part.m_inWeb = false;
    co_await Seconds(HIDING_TIME);
    part.HideSprite();
  }

  void StartChew() { Launch(Chew()); }

  Sequence Chew() {
    ragdoll().BreakApart();
    Fountain(10, 2);
    for (int bite = 0; bite < 10; ++bite) {
      ScatterTrunk(0.2f);
      co_await Seconds(0.05f);
    }
    co_await Seconds(3);
    for (auto& drums = Get<SoundSource>();; co_await NextFrame()) {
      drums.SetVolume(drums.Volume() * (1 - 0.75f * Time::Delta()));
    }
  }

  Ref<Object> m_dragon;
  float m_speed = 0.5f, m_ragPosOffset = 10;
  // 1 when it comes from the right.
  float m_side = 1;
};

}  // namespace

REGISTER_COMPONENT(Dragonality);

}  // namespace zorvath
