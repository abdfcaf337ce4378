/*
 * Shows a circling skull once the trunk reaches the trigger, then drops a sword through the trunk
 * and flies it back to the skull. Run is empty: trigger contacts, the BladeAttack action and flags
 * read by Update move the scene on. BladeAttack starts the fade-in, the end of the fade starts the
 * fall, and passing the trunk's height starts the return. The break comes separately, from the
 * blade's own trigger, and its coroutine concludes the scene.
 */
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "game/core/sound/music_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

// GRIP is a point in the head's own space, so the sword's goal moves along as the head circles.
const Vec2 HEAD_CENTRE{0, -0.5f}, GRIP{-3.5f, -0.25f};
constexpr float CIRCLE_RADIUS = 0.5f, CIRCLE_SPEED = 90, SWORD_Y = 3, GRIP_ANGLE = 325, TURN_SPEED = 200;
constexpr float FADE_SPEED = 2, FALL_SPEED = 20, FALL_ACCELERATION = 10;

// The crank gun's scene: a yelling skull calls down its great sword.
class MMinigunality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_head, m_sword, m_particles);
    DECLARE_ACTIONS(fields, &MMinigunality::BladeAttack);
  }

  // The trunk has come down to the scene's trigger by the floor.
  void OnTriggerEnter(Collider& other) override {
    // The trunk has several pieces that can enter in turn; the flag lets the first one start the
    // scene and ignores the rest.
    if (m_disgraced || !TrunkPartOf(other)) return;
    m_disgraced = true;
    m_head->SetActive(true);
    MusicController::FadeGameMusic();
    Play(FatalitySoundType::MINIGUNALITY_YELL);
  }

  void Update() override {
    Circle();
    // The fall is handled before the fade-in, so the frame that completes the fade still places
    // the sword at SWORD_Y and the fall begins with the next update.
    if (m_swordFallingDown) FallAndReturn();
    if (m_needShowSword) ShowSword();
  }

  // The blade has met a piece of the trunk.
  void BreakBody() {
    // The blade may meet several pieces, but the body is broken and the ending launched once.
    if (std::exchange(m_bodyBreak, true)) return;
    ragdoll().BreakApart();
    // Gives -1 or 0, drawn anew at each call: a piece goes up and to the left or straight up, and
    // its torque is chosen independently of that.
    const auto leftOrNot = [] { return static_cast<float>(Random::Int(-1, 0)); };
    for (RagdollPart* part : Trunk()) {
      part->SetImpuls({0.75f * leftOrNot(), 0.75f});
      part->rigidbody().AddTorque(1.5f * leftOrNot());
    }
    m_particles->SetPosition(ragdoll().GetPos() + Vec2(0, 0.5f));
    m_particles->SetActive(true);
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), GUILLOTINE_ATTACK, 0.6f);
    Launch(CreateText());
  }

 private:
  Sequence Run() override { co_return; }

  // Round and round its centre, missing a frame at the end of each lap.
  void Circle() {
    m_angle += CIRCLE_SPEED * Time::Delta();
    // A lap takes 4 seconds at 90 degrees a second. When m_angle reaches 360, the floor gives 1
    // against a count of 0, so this frame raises the count and leaves the head where it was.
    if (m_circleCount >= static_cast<int>(std::floor(m_angle / 360))) {
      m_head->SetPosition(HEAD_CENTRE + Direction(m_angle) * CIRCLE_RADIUS);
    } else {
      ++m_circleCount;
    }
  }

  void BladeAttack() { m_needShowSword = true; }

  // It fades in over the trunk and then falls.
  void ShowSword() {
    Object& sword = *m_sword;
    m_swordShowOffset -= Time::Delta();
    if (m_swordShowOffset < 0) {
      sword.SetActive(true);
      auto& sprite = sword.Get<Sprite>();
      if (sprite.Alpha() + FADE_SPEED * Time::Delta() > 1) {
        sprite.SetAlpha(1);
        m_swordFallingDown = true;
        m_needShowSword = false;
        sword.Child("trail").SetActive(true);
      } else {
        sprite.SetAlpha(sprite.Alpha() + FADE_SPEED * Time::Delta());
      }
    }
    // Set on each call, so the sword keeps above the trunk if that drifts sideways during the
    // fade. Once falling, it keeps its last x.
    sword.SetPosition({ragdoll().GetPos().x, SWORD_Y});
  }

  // Down, faster and faster, through the trunk's height; then a pause, and back into the skull's grip.
  void FallAndReturn() {
    Object& sword = *m_sword;
    if (m_moveToBody) {
      sword.SetPosition(sword.Position() - Vec2(0, m_fallSpeed * Time::Delta()));
      m_fallSpeed += FALL_ACCELERATION * Time::Delta();
      if (sword.Position().y < ragdoll().GetPos().y) {
        m_moveToBody = false;
        m_flyToHead = true;
        sword.Child("trail").SetActive(false);
      }
    }
    if (!m_flyToHead) return;
    m_flyOffset -= Time::Delta();
    if (m_flyOffset >= 0) return;
    // Covers a share of the remaining gap, about a twelfth at 60 frames a second, so the sword
    // slows as it nears the grip and goes on following it afterwards.
    sword.SetPosition(sword.Position() + (m_head->ToWorld(GRIP) - sword.Position()) * (5 * Time::Delta()));
    if (sword.Angle() == GRIP_ANGLE) return;
    sword.SetAngle(sword.Angle() - TURN_SPEED * Time::Delta());
    // Snapping to the exact angle is what lets the equality test above end the turning; steps of
    // TURN_SPEED would hardly land on it by themselves.
    if (std::abs(DeltaAngle(sword.Angle(), GRIP_ANGLE)) < 5) sword.SetAngle(GRIP_ANGLE);
  }

  Sequence CreateText() {
    co_await SlowMotion(0.25f, 0.5f);
    co_await Seconds(2);
    Conclude();
  }

  Ref<Object> m_head, m_sword, m_particles;
  float m_angle = 0, m_fallSpeed = FALL_SPEED, m_swordShowOffset = 0, m_flyOffset = 0.5f;
  int m_circleCount = 0;
  bool m_disgraced = false, m_needShowSword = false, m_swordFallingDown = false, m_moveToBody = true;
  bool m_flyToHead = false, m_bodyBreak = false;
};

// The sword's blade.
class MMinigunalitySword : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (FatalityScene::TrunkPartOf(other)) object().GetAbove<MMinigunality>().BreakBody();
  }
};

}  // namespace

REGISTER_COMPONENT(MMinigunality);
REGISTER_COMPONENT(MMinigunalitySword);

}  // namespace zorvath
