/*
 * Drops a cake on the trunk and breaks it apart. Run sets the order: it stills the chest, shows
 * the cake, waits, lets it fall and ends with the word and the voice. Update bobs the cake
 * meanwhile; both write its position, and m_flyUpDown says when the bobbing must stop.
 */
#include "engine/animation/animator.h"
#include "game/core/game_save.h"
#include "game/core/handy_functions.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

constexpr int PLATFORM_ACHIEVEMENT = 63;
constexpr float HOVER_Y = 1, BOB = 0.1f, HOVER_TIME = 3.8f, DROP_SPEED = 50, FLOOR_Y = -4.5f;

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
      // The factor works per frame, not per second: with nothing else acting, a speed of 10 is
      // down to about 0.097 after 13 frames.
      chest.SetVelocity(chest.Velocity() * 0.7f);
      if (Length(chest.Velocity()) <= 0.1f) chest.SetVelocity({0, 0});
    }

    Object& cake = m_cakeAnim->object();
    for (Object* prop : {&cake, m_cakeEffect.get()}) {
      prop->SetPosition({ragdoll().GetPos().x, HOVER_Y});
      prop->SetActive(true);
    }
    m_cakeEffect->Get<SoundSource>().Play(0.3f);
    co_await Until([this] { return m_grown; });
    co_await Seconds(HOVER_TIME);
    // Cleared before the fall, or Update would go on shifting the cake while the loop below waits
    // for it to be exactly at the landing point.
    m_flyUpDown = false;

    HandyFunctions::StopPS(*m_cakeEffect);
    m_cakeEffect->Get<Animator>().SetTrigger("hide");
    // From about y 1 to y -3 at 50 a second, the fall takes some 0.08 seconds.
    const Vec2 landing{cake.Position().x, FLOOR_Y + 1.5f};
    for (; cake.Position() != landing; co_await NextFrame()) {
      cake.SetPosition(MoveTowards(cake.Position(), landing, DROP_SPEED * Time::Delta()));
    }

    m_cakeAnim->SetTrigger("bounce");
    cake.Get<SoundSource>().Play();
    ragdoll().BreakApartWithImpulse(body0().Position() - Vec2(0, 0.3f), 2, 1);
    Fountain(5, 1.5f);
    co_await SlowMotion(0.25f, 0.5f);
    co_await Seconds(0.5f);
    DropWord();
    Say(m_name);
  }

  // Run waits for this with no time limit: until it is called, the cake keeps hovering.
  void ScaleEnded() { m_grown = true; }

  Ref<Animator> m_cakeAnim;
  Ref<Object> m_cakeEffect;
  Clip m_name;
  bool m_grown = false, m_flyUpDown = true;
  float m_bobSpeed = 0.3f;
};

}  // namespace

REGISTER_COMPONENT(Cupcakeality);

}  // namespace zorvath
