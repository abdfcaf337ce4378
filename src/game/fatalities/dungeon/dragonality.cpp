/*
 * Brings a dragon in to the fallen trunk, lets it bite and carries it off to the far side of the
 * room. Run only places the dragon and starts the drums; the flight begins when a trunk part
 * enters the trigger, and Update then drives each phase by its own flag. The bite runs beside the
 * flight: Eat starts the animation, and the registered actions hide what is in the mouth, chew the
 * rest and allow another bite. The end of the chewing starts the fading of the drums, while
 * Conclude comes from the flight away.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/core/handy_functions.h"
#include "game/core/sound/music_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float START_DISTANCE = 25, START_Y = 7, EXIT_X = 35, TURN_SPEED = 50;
constexpr float EAT_DISTANCE = 3, REACH = 0.5f, HIDING_TIME = 0.1f, ROAR_DELAY = 1;
// The aim beside the trunk closes in this share of its first offset each second.
constexpr float AIM_CLOSING = 0.25f;
constexpr float DRUMS_FADE = 0.75f;
constexpr int SPLASHES = 10, BITES = 10;
constexpr float SPLASH_SCATTER = 0.3f, SPLASH_SCALE = 2, BITE_IMPULSE = 0.2f, BITE_INTERVAL = 0.05f, CHEWED = 3;

// Both dragons' scene: their mother swoops in to the drums, cooks or chills the trunk, and has it for a snack.
class Dragonality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_dragon, m_mouth, m_breath, m_speed, m_ragPosOffset);
    DECLARE_ACTIONS(fields, &Dragonality::StartHideBody, &Dragonality::StartChew, &Dragonality::EndAnim);
  }

  // The trunk has come down to the scene's trigger by the floor.
  void OnTriggerEnter(Collider& other) override {
    // Several trunk parts can enter the trigger, but only the first may choose the side and start
    // the approach.
    if (m_onFloor || !TrunkPartOf(other)) return;
    m_onFloor = true;
    m_flyingToRagdoll = true;
    // The dragon comes over the wider part of the room. A trunk at x -3 gives side 1, so the
    // dragon starts at x 22 and flies left; m_side then stays fixed, as the mirroring, the
    // steering and the exit all depend on it.
    m_side = ragdoll().GetPos().x < 0 ? 1 : -1;
    m_dragon->SetPosition({ragdoll().GetPos().x + m_side * START_DISTANCE, START_Y});
    m_dragon->SetLocalScale({m_side, 1});
    m_breath->SetActive(true);
    Breathe();
    After(ROAR_DELAY, [this] { SoundManager::PlaySoundWeapon(m_dragon->Get<SoundSource>(), DRAGON_ROAR, 1, false); });
  }

  void Update() override {
    if (m_flyingToRagdoll) FlyToRagdoll();
    if (m_flyingAway) FlyAway();
    if (m_hidingBody) HideSwallowed();
    if (m_decDrumsVolume) {
      // Takes a share of what is left, so the volume falls quickly at first and then ever more
      // slowly: after one second it is near 0.47, after two near 0.22.
      m_drumsVolume -= m_drumsVolume * DRUMS_FADE * Time::Delta();
      Get<SoundSource>().SetVolume(m_drumsVolume);
    }
  }

 private:
  Sequence Run() override {
    m_dragon->SetPosition({ragdoll().GetPos().x + START_DISTANCE, START_Y});
    m_dragon->SetActive(true);
    m_currRagPosOffset = m_ragPosOffset;
    SoundManager::SetIdleSound(Get<SoundSource>(), DRAGON_DRUMS, 1, false);
    MusicController::FadeGameMusic();
    co_return;
  }

  // The fire takes the whole body; the frost takes only what still lives of it, which in a finishing scene is nothing.
  void Breathe() {
    if (FatalityManager::instance().SceneId() == DRAGON_FIRE) {
      ragdoll().StartBurn();
    } else {
      ragdoll().FreezAllParts(0, false);
    }
  }

  // It is drawn facing left.
  Vec2 Forward() const { return m_dragon->Right() * -m_side; }
  Vec2 Mouth() const { return m_dragon->ToWorld({-3, 0}); }
  void Advance() { m_dragon->SetPosition(m_dragon->Position() + Forward() * (m_speed * Time::Delta())); }

  void Eat() {
    m_eating = true;
    m_dragon->Get<Animator>().SetTrigger("eat");
  }

  void EndAnim() { m_eating = false; }

  // It aims beside the trunk at first, so that it comes in level.
  void FlyToRagdoll() {
    // With the default offset of 10 this takes off 2.5 a second, so the aim reaches the trunk
    // itself after 4 seconds. The value runs on below zero, which is why the next line clamps it.
    m_currRagPosOffset -= m_ragPosOffset * Time::Delta() * AIM_CLOSING;
    const float beside = std::max(m_currRagPosOffset, 0.f) * m_side;
    const Vec2 trunk = ragdoll().GetPos();
    const Vec2 direction = Normalized(trunk + Vec2(beside, 0) - m_dragon->Position());
    // The art faces left, so from the right (side 1) the angle is that of the reversed direction.
    // From the left the mirrored scale already turns the art, and the direction is used as it is.
    m_dragon->SetAngle(AngleOf(direction * -m_side));
    m_dragon->SetPosition(m_dragon->Position() + direction * (m_speed * Time::Delta()));
    const float toMouth = Distance(Mouth(), trunk);
    // Measured from the mouth, though the steering moves the dragon's origin. The bite starts at 3
    // so that the animation is under way by the time the mouth is within 0.5; m_eating keeps the
    // trigger from being set again every frame.
    if (!m_eating && toMouth <= EAT_DISTANCE) Eat();
    if (toMouth < REACH) {
      m_flyingToRagdoll = false;
      m_flyingAway = true;
      m_needRotate = true;
    }
  }

  // It turns until it heads for the far side, and goes.
  void FlyAway() {
    const Vec2 exit{-m_side * EXIT_X, 0};
    if (m_needRotate) {
      // The sign of the cross product tells on which side of the heading the exit lies. From the
      // right, a dragon diving along (-0.9, -0.4) with the exit straight to its left gets a
      // negative value and turns clockwise, until the value reaches zero or changes sign. It keeps
      // advancing meanwhile, so the turn is an arc.
      if (Cross(Forward(), exit - m_dragon->Position()) * m_side < 0) {
        m_dragon->SetAngle(m_dragon->Angle() - m_side * TURN_SPEED * Time::Delta());
      } else {
        m_needRotate = false;
        Conclude();
      }
    }
    Advance();
    if (Distance(m_dragon->Position(), exit) < REACH) {
      m_flyingAway = false;
      m_dragon->SetActive(false);
    }
  }

  // Takes the parts inside the mouth's bounds at this one moment; parts that drift in later are
  // not added.
  void StartHideBody() {
    const Rect mouth = m_mouth->Bounds();
    for (const auto& part : ragdoll().allPart()) {
      if (mouth.Contains(part->Position())) m_partInMouth.push_back(part);
    }
    m_hidingBody = true;
    ragdoll().HideNumber();
  }

  // What the jaws took fades out within HIDING_TIME.
  void HideSwallowed() {
    bool gone = false;
    for (const Ref<RagdollPart>& part : m_partInMouth) {
      if (!part) continue;
      // Ends the effects once for each part, while the fade below runs every frame.
      if (std::ranges::find(m_quenched, part) == m_quenched.end()) {
        m_quenched.push_back(part);
        part->StopBurn();
        part->StopShock();
        part->StopFreez();
        part->StopAcid();
        part->m_inWeb = false;
      }
      for (Sprite* sprite : part->object().GetAllBelow<Sprite>()) {
        // Sprites that were already invisible must not count as gone, or they would end the fade
        // in its first frame.
        if (sprite->Alpha() <= 0) continue;
        sprite->SetAlpha(sprite->Alpha() - Time::Delta() / HIDING_TIME);
        gone = gone || sprite->Alpha() <= 0;
      }
    }
    // The first sprite to reach zero ends the fade for all. One that started at alpha 0.5 gets
    // there in 0.05 seconds, and the rest are then set to 0 at once.
    if (!gone) return;
    m_hidingBody = false;
    for (const Ref<RagdollPart>& part : m_partInMouth) {
      if (part) HandyFunctions::SetAlphaRecursevly(part->object(), 0);
    }
  }

  void StartChew() { Launch(Chew()); }

  Sequence Chew() {
    ragdoll().BreakApart();
    for (int splash = 0; splash < SPLASHES; ++splash) {
      const Vec2 scatter{Random::Range(-SPLASH_SCATTER, SPLASH_SCATTER),
                         Random::Range(-SPLASH_SCATTER, SPLASH_SCATTER)};
      DecalManager::instance().SpawnAllBlood(nullptr, ragdoll().GetPos() + scatter, {0, 1}, SPLASH_SCALE);
    }
    // Ten pushes 0.05 seconds apart shake the pieces for about half a second, after the joints
    // have been broken above.
    for (int bite = 0; bite < BITES; ++bite) {
      ScatterTrunk(BITE_IMPULSE);
      co_await Seconds(BITE_INTERVAL);
    }
    co_await Seconds(CHEWED);
    m_decDrumsVolume = true;
  }

  Ref<Object> m_dragon, m_breath;
  Ref<Collider> m_mouth;
  float m_speed = 0.5f, m_ragPosOffset = 10, m_currRagPosOffset = 0;
  // 1 when it comes from the right.
  float m_side = 1;
  bool m_onFloor = false, m_flyingToRagdoll = false, m_flyingAway = false, m_needRotate = false;
  bool m_eating = false, m_hidingBody = false, m_decDrumsVolume = false;
  float m_drumsVolume = 1;
  std::vector<Ref<RagdollPart>> m_partInMouth, m_quenched;
};

}  // namespace

REGISTER_COMPONENT(Dragonality);

}  // namespace zorvath
