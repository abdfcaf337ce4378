#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/dungeon/scene_throws.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float FIREBALL_SPEED = 7, REACH = 0.1f;

// The dungeon block's scene: the block's secret is a dragon, who roasts the floating trunk with four fireballs.
class MSecretality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_headAnim, m_fireballPref, m_fireballPos, m_boom);
  }

  // What comes too near the dragon sticks in its breath.
  void OnTriggerStay(Collider& other) override {
    RagdollPart* part = other.TryGet<RagdollPart>();
    if (!part) return;
    Body& body = part->rigidbody();
    body.SetVelocity(body.Velocity() * 0.5f);
    body.SetAngularVelocity(body.AngularVelocity() * 0.5f);
    part->StartBurn(0);
  }

 private:
  Sequence Run() override {
    object().SetPosition({0, -2});
    // One toss for the three, most of which the float then takes back.
    const Vec2 toss = RoughlyUp(-20, 19) * 1.7f;
    for (RagdollPart* part : Trunk()) part->SetImpuls(toss);
    ragdoll().SetGravityScale2(0.2f, true);

    const std::array targets{&body0(), &body0(), &body1(), &body2()};
    for (RagdollPart* target : targets) {
      co_await Seconds(0.3f);
      m_headAnim->SetBool("fire", true);
      SoundManager::PlaySoundWeapon(Get<SoundSource>(), FIRE_DRAGON_START_ATTACK, 0.7f);
      Launch(FlyFireball(*target));
    }
    co_await Seconds(0.5f);
    m_headAnim->SetBool("fire", false);
  }

  Sequence FlyFireball(RagdollPart& target) {
    Object& fireball = Spawn(m_fireballPref, m_fireballPos->Position());
    const Object& head = *m_headAnim->object().FindChild("head");
    // Into the mouth first, and out of it at the target from the next frame.
    while (!FlyTowards(fireball, head.ToWorld({1, 0}), false)) co_await NextFrame();
    co_await NextFrame();
    while (!FlyTowards(fireball, target.Position(), true)) co_await NextFrame();

    Spawn(m_boom, fireball.Position());
    target.StartBurn(0);
    if (ragdoll().isBreaked()) {
      target.SetImpuls(fireball.Right() * 0.5f);
      target.SetGravityScale(1);
    } else {
      Launch(Break());
    }
    fireball.Destroy();
  }

  // True once it is there.
  static bool FlyTowards(Object& fireball, Vec2 goal, bool turning) {
    if (turning) fireball.SetAngle(AngleOf(goal - fireball.Position()));
    Vec2 position = fireball.Position();
    const bool there = scene_throws::StepTowards(position, goal, FIREBALL_SPEED * Time::Delta(), REACH);
    fireball.SetPosition(position);
    return there;
  }

  Sequence Break() {
    ragdoll().BreakApart();
    ScatterTrunk(0.5f);
    for (RagdollPart* part : Trunk()) part->SetGravityScale(0.5f);
    co_await SlowMotion(0.25f, 0.3f);
    co_await Seconds(1);
    Conclude();
  }

  Ref<Animator> m_headAnim;
  Ref<Object> m_fireballPos;
  Template m_fireballPref, m_boom;
};

}  // namespace

REGISTER_COMPONENT(MSecretality);

}  // namespace zorvath
