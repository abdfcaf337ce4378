// What lives in the main menu's backdrop. Nothing calls these: they run by themselves.

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/user_interface.h"
#include "game/core/sound/sound_manager.h"

namespace zorvath {
namespace {

// A balloon on a rope. A tap on any of them pops them all; the rope then falls, lies a while and fades.
class MainMenuBaloon : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_rope, m_popFx, m_ropeHideSpeed); }
  void Start() override { Get<Body>().AddForce({Random::Int(-3, 2), 0}); }

  void Update() override {
    if (!m_poped && IsAnyBalloonTapped()) Pop();
  }

 private:
  static constexpr float ROPE_LIES_SECONDS = 5;

  static bool IsAnyBalloonTapped() {
    const Input& input = Input::instance();
    if (!input.MousePressed() || UserInterface::instance().IsPointerOverControl()) return false;
    return !Physics::OverlapPoint(Camera::Main().ScreenToWorld(input.Pointer()), LayerMask{"ragdoll"}).empty();
  }

  void Pop() {
    m_poped = true;
    m_popFx.Instantiate(Position());
    for (Sprite* sprite : object().GetAllBelow<Sprite>()) sprite->SetEnabled(false);
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), WeaponSoundType::HM_BALOON_POP);
    Launch(LetGo());
    Launch(FadeRope());
  }

  // Not at once: the other balloons have yet to find the tap on this one.
  Sequence LetGo() {
    co_await NextFrame();
    Get<Body>().SetEnabled(false);
  }

  // The rope lies from the pop on.
  Sequence FadeRope() {
    co_await Seconds(ROPE_LIES_SECONDS);
    co_await Over(1 / m_ropeHideSpeed, [this](float faded) {
      for (Sprite* piece : m_rope->GetAllBelow<Sprite>()) piece->SetAlpha(1 - faded);
    });
    m_rope->Destroy();
    object().Destroy();
  }

  Ref<Object> m_rope;
  Template m_popFx;
  float m_ropeHideSpeed = 2;  // alpha a second
  bool m_poped = false;
};

// The woodworm, which does its turn every few seconds.
class MainMenuBug : public Component {
 public:
  void Update() override {
    m_time -= Time::Delta();
    if (m_time >= 0) return;
    m_time = static_cast<float>(Random::Int(SHORTEST_REST, LONGEST_REST));
    Get<Animator>().SetTrigger("trig");
  }

 private:
  static constexpr int SHORTEST_REST = 5, LONGEST_REST = 9;

  float m_time = SHORTEST_REST;
};

}  // namespace

REGISTER_COMPONENT(MainMenuBaloon);
REGISTER_COMPONENT(MainMenuBug);

}  // namespace zorvath
