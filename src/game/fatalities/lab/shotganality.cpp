/*
 * Plays a scene in which the trunk is thrown up, shot AMMO times, and then laughed at by a dog.
 * Run is a coroutine that sets the pace by waiting between steps, while Update turns the gun
 * towards m_target, so Run and ShootAtDog steer the gun just by changing that reference. Player
 * input in Update feeds only the achievement. The shot at the dog starts from LookAtDog, a
 * declared action that launches ShootAtDog as a sequence of its own.
 */
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/achievements/hooks.h"
#include "game/fatalities/fatality_scene.h"
#include "game/gamepad/my_input_manager.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr int AMMO = 3, DOG_BLEEDING_FRAMES = 10;
constexpr Vec2 THROW{0.75f, 3};
// The gun stops following a trunk that has come this far to its own side.
constexpr float TOO_NEAR = 6;

// The shotgun's scene: the trunk is thrown up like a clay pigeon and shot three times. Then the hunter's dog laughs.
class Shotganality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_gun, m_dog, m_bulletHole);
    DECLARE_ACTIONS(fields, &Shotganality::LookAtDog);
  }

  void Update() override {
    // m_target is empty until Run sets it, so the gun stays as it is before that. The factor
    // m_direction folds both sides into one test: a trunk that starts at x = 4 gives -1, and the
    // gun stops following once the trunk is left of x = -6.
    if (m_target && body0().Position().x * m_direction <= TOO_NEAR) {
      const float toTarget = AngleOf(m_target->Position() - m_gun->Position());
      // Unmirrored, the gun points left and needs the extra half turn; mirrored, it points right
      // and takes the angle as it is.
      m_gun->object().SetAngle(m_direction > 0 ? toTarget + 180 : toTarget);
    }
    const Input& input = Input::instance();
    const bool padFires = MyInputManager::instance().currentInput() == InputType::GAMEPAD && input.Held(PadButton::A);
    const bool pressed =
        input.MousePressed() && Get<Collider>().Bounds().Contains(Camera::Main().ScreenToWorld(input.Pointer()));
    if (padFires || pressed) Achievement75::Progress();
  }

 private:
  Sequence Run() override {
    for (RagdollPart* part : Trunk()) part->rigidbody().SetVelocity({0, 0});
    m_direction = body0().Position().x > 0 ? -1 : 1;
    m_target = body0().object();
    SetSpeed(0.4f);
    // Old speed is cleared above and the throw waits one frame, so the impulse starts from a trunk
    // at rest.
    Launch(SetImpulsTo());
    co_await Seconds(0.1f);

    Object& gun = m_gun->object();
    gun.SetPosition(gun.Position() * Vec2(m_direction, 1));
    gun.SetLocalScale({m_direction, 1});
    gun.SetActive(true);
    PlayOn(*m_gun, SHOTGUNALITY_SHOW);
    // The count goes down inside the body, so three shots light the children named "2", "1" and
    // "0".
    for (int ammo = AMMO; ammo > 0;) {
      co_await Seconds(0.3f);
      Shoot();
      // Marked with the shots still left.
      Spawn(m_bulletHole, body0().Position()).Child(std::to_string(--ammo)).SetActive(true);
    }
    co_await Seconds(0.3f);

    m_dog->object().SetActive(true);
    PlayOn(*m_dog, SHOTGUNALITY_SHOW_DOG);
    FatalitySound::SetIdleSound(m_dog->Get<SoundSource>(), SHOTGUNALITY_DOG_HIHI, 0.6f);
    SetSpeed(1);
    co_await Seconds(1);

    PlayShared(SHOTGUNALITY_SHOW_TEXT);
    ShowWord(ClearOfTrunk());
    Announce();
  }

  static Sequence SetImpulsTo() {
    co_await NextFrame();
    // Aims at the room's middle, then stretches the throw upwards: a trunk at (3, -4) gives (-0.6,
    // 0.8), and THROW turns that into (-0.45, 2.4).
    const Vec2 impulse = Normalized(-body0().Position()) * THROW;
    for (RagdollPart* part : Trunk()) part->SetImpuls(impulse);
  }

  static void PlayOn(const Component& actor, FatalitySoundType sound) {
    FatalitySound::PlayFatalitySound(sound, actor.Get<SoundSource>());
  }

  void Shoot() {
    m_gun->SetTrigger("shoot");
    PlayOn(*m_gun, SHOTGUNALITY_SHOOT);
  }

  void LookAtDog() { Launch(ShootAtDog()); }

  Sequence ShootAtDog() {
    co_await NextFrame();
    // Set a frame before the shot, so that Update can turn the gun to the dog first.
    m_target = m_dog->Child("targetForGun");
    co_await NextFrame();
    Shoot();
    co_await NextFrame();
    m_dog->SetTrigger("shoot");
    // Ends the laugh that Run started as the dog's idle sound.
    m_dog->Get<SoundSource>().Stop();
    Achievement75::Progress();
    Launch(BleedDog(m_dog->Child("dog/wound")));
    co_await Seconds(0.7f);
    PlayOn(*m_gun, SHOTGUNALITY_LAUGH_EVIL);
  }

  // Stains on the wall, without the dummy's flying sawdust.
  static Sequence BleedDog(Ref<Object> wound) {
    for (int frame = 0; frame < DOG_BLEEDING_FRAMES; ++frame) {
      Bleed(wound->Position(), {0, 0}, Splash::decal, Random::Range(0.8f, 1));
      co_await NextFrame();
    }
  }

  // The gun is drawn on the right, pointing left.
  Ref<Animator> m_gun, m_dog;
  Template m_bulletHole;
  Ref<Object> m_target;
  float m_direction = 1;
};

}  // namespace

REGISTER_COMPONENT(Shotganality);

}  // namespace zorvath
