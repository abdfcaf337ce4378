/*
 * Walks a rat in from the side farther from the trunk, holds the trunk in its mouth while it
 * chews, then breaks the trunk and walks the rat off. Run does the walking; Bite, EndChew and
 * EndEat, declared as actions, carry the meal between the two walks. They meet in two flags:
 * m_bodyInMouth makes Update hold the trunk, and m_ate lets Run go on.
 */
#include "engine/animation/animator.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float START_X = 13, WALK_Y = -1.8f, BITE_DISTANCE = 2.6f, GONE_X = 20;

// The static hook's scene: a giant rat tries the trunk, chews it over, and does not care for it.
class MMaceality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_mouseAnim, m_posInMouth, m_speed);
    DECLARE_ACTIONS(fields, &MMaceality::Bite, &MMaceality::SpawnBlood, &MMaceality::EndChew, &MMaceality::EndEat,
                    &MMaceality::PlayFootstepSound);
  }

  void Update() override {
    // While held, body0 is put back at the mouth on each update and its speed cleared, so that
    // physics gathers no motion that would pull it away.
    if (!m_bodyInMouth) return;
    body0().object().SetPosition(m_posInMouth->Position());
    body0().ResetSpeed();
  }

 private:
  Sequence Run() override {
    // Nothing brakes it: the rat waits for the trunk to lie still on the floor.
    co_await LetTrunkLand();
    co_await Until([] { return Length(body0().rigidbody().Velocity()) < 0.2f; });
    Object& rat = m_mouseAnim->object();
    // With the trunk at x = 4, side is -1: the rat starts at -13, walks right and stops just past
    // 1.4, 2.6 short of the trunk. The same side later takes it on past 20.
    const float side = ragdoll().GetPos().x > 0 ? -1 : 1;
    const auto walk = [&] { rat.SetPosition(rat.Position() - Vec2(side * m_speed * Time::Delta(), 0)); };
    rat.SetPosition({side * START_X, WALK_Y});
    rat.SetLocalScale({side, 1});
    rat.SetActive(true);
    for (; (rat.Position().x - body0().Position().x) * side >= BITE_DISTANCE; co_await NextFrame()) walk();

    m_mouseAnim->SetTrigger("eat");
    co_await Until([this] { return m_ate; });
    for (; std::abs(rat.Position().x) <= GONE_X; co_await NextFrame()) walk();
    rat.SetActive(false);
  }

  static void SprayAround(int count) {
    for (int spray = 0; spray < count; ++spray) Spray(body0().Position(), RoughlyUp(0, 359));
  }

  void Bite() {
    m_bodyInMouth = true;
    for (RagdollPart* part : Trunk()) part->SetGravityScale(0);
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), M_RAT_BITE);
  }

  void SpawnBlood() { SprayAround(3); }

  void EndChew() {
    // Were this flag left up, Update would drag body0 back to the mouth and wipe out the impulse
    // given below.
    m_bodyInMouth = false;
    for (RagdollPart* part : Trunk()) part->SetGravityScale(1);
    ragdoll().BreakApart();
    for (RagdollPart* part : Trunk()) {
      part->SetImpuls(RoughlyUp(0, 359));
      part->rigidbody().SetAngularVelocity(static_cast<float>(Random::Int(50, 99)));
    }
    SprayAround(5);
    Conclude();
  }

  void EndEat() { m_ate = true; }
  void PlayFootstepSound() { SoundManager::PlaySoundWeapon(Get<SoundSource>(), M_RAT_FOOTSTEP); }

  Ref<Animator> m_mouseAnim;
  Ref<Object> m_posInMouth;
  float m_speed = 1;
  bool m_bodyInMouth = false, m_ate = false;
};

}  // namespace

REGISTER_COMPONENT(MMaceality);

}  // namespace zorvath
