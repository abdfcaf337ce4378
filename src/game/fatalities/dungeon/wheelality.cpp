#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "game/core/handy_functions.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/gui/skins/skin_manager.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr int CABINET_FADE_FRAMES = 50, LIGHT_FADE_FRAMES = 20;
constexpr float PULL_GAIN = 45, TURN_GAIN = 120, UPRIGHT_DEGREES = 10, REACH = 0.3f;

// The wheel's scene: a spell draws the trunk into an iron maiden, who turns out to be a juice press.
class Wheelality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_blood, m_mainAnim, m_body, m_lights, m_magic, m_dragSpeed, amplitude, frequency);
    DECLARE_FIELDS(fields, m_wheelalityBlood, m_wheelalityPool, m_seamBlood);
  }

 private:
  Sequence Run() override {
    object().SetPosition({0, -1.9f});
    for (RagdollPart* part : Trunk()) part->SetGravityScale(0);
    SetBloodColor();
    // The cabinet stands still until it has faded in.
    m_mainAnim->SetEnabled(false);
    Launch(ShowCabinet());
    auto& spell = m_magic->Get<SoundSource>();
    SoundManager::SetIdleSound(spell, WHEEL_MAGIC, 0.7f, false);
    while (!DragBody()) co_await NextFrame();

    // Only the chest is held; the belly and the hips hang on from it, weightless.
    Body& chest = body0().rigidbody();
    chest.Stop();
    chest.SetType(BodyType::fixed);
    m_mainAnim->SetTrigger("closing");
    m_magic->Stop();
    spell.Stop();
    SoundManager::PlaySoundWeapon(spell, WHEEL_MAGIC_END);
    co_await Seconds(0.6f);

    m_blood->SetActive(true);
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), WHEEL_BLOOD, 1, false);
    Launch(FadeIn(*m_lights, LIGHT_FADE_FRAMES));
    co_await Seconds(2);
    Conclude();
  }

  // The worn skin's own blood: its drops from the tap, the splashes from the seam and the pool.
  void SetBloodColor() {
    const SpriteImage drop = m_wheelalityBlood.Current().at(0);
    m_blood->Child("tap").Get<Particles>().SetImages({drop, drop});
    m_blood->Child("seam").Get<Particles>().SetImages(m_seamBlood.Current());
    m_blood->Child("pool").Get<Sprite>().SetImage(m_wheelalityPool.Current().at(0));
  }

  Sequence ShowCabinet() {
    co_await FadeIn(*m_body, CABINET_FADE_FRAMES);
    m_mainAnim->SetEnabled(true);
  }

  static Sequence FadeIn(Object& prop, int frames) {
    prop.SetActive(true);
    for (int frame = 0; frame < frames; ++frame) {
      HandyFunctions::SetAlphaRecursevly(prop, static_cast<float>(frame) / static_cast<float>(frames));
      co_await NextFrame();
    }
    HandyFunctions::SetAlphaRecursevly(prop, 1);
  }

  // One frame of the wobbling pull, which takes two seconds to reach its full strength. True once the chest stands
  // upright in the cabinet.
  bool DragBody() {
    Body& chest = body0().rigidbody();
    const Vec2 offset = m_body->Position() - chest.Position();
    const Vec2 pull = Length(offset) < 2 ? Normalized(offset) * 2.f : offset;
    m_elapsedTime += Time::Delta();
    const Vec2 wobble = Vec2(1, 1) * amplitude * std::sin(m_elapsedTime * frequency);
    chest.SetVelocity((pull * m_dragSpeed + wobble) * Time::Delta() * PULL_GAIN * m_speedMul);
    m_speedMul = std::min(m_speedMul + Time::Delta() * 0.5f, 1.f);
    m_magic->object().SetPosition(chest.Position() - chest.object().Up() * 0.2f);

    const float tilt = DeltaAngle(chest.object().Angle(), 0);
    const bool upright = std::abs(tilt) <= UPRIGHT_DEGREES;
    chest.SetAngularVelocity(upright ? 0 : tilt * TURN_GAIN * Time::Delta());
    return upright && Length(offset) < REACH;
  }

  Ref<Object> m_blood, m_body, m_lights;
  SkinPictures m_wheelalityBlood, m_wheelalityPool, m_seamBlood;
  Ref<Animator> m_mainAnim;
  Ref<Particles> m_magic;
  float m_dragSpeed = 2, amplitude = 5, frequency = 1;
  float m_elapsedTime = 0, m_speedMul = 0;
};

// On the cabinet: its doors slam at the moment its animation says.
class MaidenAnimation : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_ACTIONS(fields, &MaidenAnimation::PlayCloseDoor); }

 private:
  void PlayCloseDoor() { SoundManager::PlaySoundWeapon(Get<SoundSource>(), WHEEL_DOOR_CLOSED); }
};

}  // namespace

REGISTER_COMPONENT(Wheelality);
REGISTER_COMPONENT(MaidenAnimation);

}  // namespace zorvath
