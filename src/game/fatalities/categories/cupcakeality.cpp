#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/game_save.h"
#include "game/core/handy_functions.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

constexpr int PLATFORM_ACHIEVEMENT = 63;
constexpr float HOVER_Y = 1, BOB = 0.1f, HOVER_TIME = 3.8f, DROP_SPEED = 50;

// The reward for using every weapon: a heavenly cupcake. It is very heavy.
class Cupcakeality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_cakeAnim, m_cakeEffect, m_name);
    DECLARE_ACTIONS(fields, &Cupcakeality::ScaleEnded);
  }

  // It bobs up and down about its height until it drops.
  void Update() override {
    if (!m_flyUpDown) return;
    Object& cake = m_cakeAnim->object();
    if (cake.Position().y > HOVER_Y + BOB) {
      m_bobSpeed = -m_bobSpeed;
    } else if (cake.Position().y < HOVER_Y - BOB) {
      m_bobSpeed = std::abs(m_bobSpeed);
    }
    cake.SetPosition(cake.Position() + Vec2(0, m_bobSpeed * Time::Delta()));
  }

 private:
  Sequence Run() override {
    GameSave::OpenSteamAchievement(PLATFORM_ACHIEVEMENT);
    CountCategoryScene();
    co_await LetTrunkLand();
    // Braked hard, and stopped dead once it is slow.
    for (Body& chest = body0().rigidbody(); Length(chest.Velocity()) > 0.1f; co_await NextFrame()) {
      chest.SetVelocity(chest.Velocity() * 0.7f);
      if (Length(chest.Velocity()) <= 0.1f) chest.SetVelocity({0, 0});
    }

    Object& cake = m_cakeAnim->object();
    for (Object* prop : {&cake, m_cakeEffect.get()}) {
      prop->SetPosition({ragdoll().GetPos().x, HOVER_Y});
      prop->SetActive(true);
    }
    m_cakeEffect->Get<SoundSource>().Play(0.3f);
  }

  // The end of the cake's growing in: it hovers so long from the next frame on, and drops.
  void ScaleEnded() {
    if (!std::exchange(m_grown, true)) Launch(Drop());
  }

  // It falls as a body, hurled down, and lands on whatever it lands on.
  Sequence Drop() {
    co_await Seconds(HOVER_TIME);
    auto& cake = m_cakeAnim->Get<Body>();
    cake.SetKinematic(false);
    cake.SetVelocity({0, -DROP_SPEED});
    m_flyUpDown = false;
    HandyFunctions::StopPS(*m_cakeEffect);
    m_cakeEffect->Get<Animator>().SetTrigger("hide");
  }

 public:
  // The cake has met a part of the dummy, the first time.
  void CakeOnFloor() {
    if (m_landed) return;
    m_landed = true;
    m_cakeAnim->SetTrigger("bounce");
    m_cakeAnim->Get<SoundSource>().Play();
    ragdoll().BreakApartWithImpulse(body0().Position() - Vec2(0, 0.3f), 2, 1);
    Fountain(5, 1.5f);
    Launch(SlowTime());
  }

 private:
  Sequence SlowTime() {
    co_await SlowMotion(0.25f, 0.5f);
    co_await Seconds(0.5f);
    DropWord();
    Say(m_name);
  }

  Ref<Animator> m_cakeAnim;
  Ref<Object> m_cakeEffect;
  Clip m_name;
  bool m_grown = false, m_flyUpDown = true, m_landed = false;
  float m_bobSpeed = 0.3f;
};

// Under the cake: tells the scene when the falling cake meets the dummy.
class CupcakealitySensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (m_done || !other.TryGet<RagdollPart>()) return;
    m_done = true;
    if (auto* scene = object().TryGetAbove<Cupcakeality>()) scene->CakeOnFloor();
  }

 private:
  bool m_done = false;
};

}  // namespace

REGISTER_COMPONENT(Cupcakeality);
REGISTER_COMPONENT(CupcakealitySensor);

}  // namespace zorvath
