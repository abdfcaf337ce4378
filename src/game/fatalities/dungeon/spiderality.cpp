/*
 * Runs two chains that meet in the ragdoll and the spider object. Run waits for the trunk to
 * settle, fades the mother in, triggers her "kill" animation and then brings in the web and the
 * title. The effects of the blow come through the actions bound by name in Declare: BreakRagdoll
 * bursts the trunk and hatches the brood, taking its directions from where PlaceSpider put the
 * mother, so it must come after her placing. Each small spider then wanders in an endless loop of
 * its own.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "game/core/handy_functions.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

// One of the brood. It scuttles from place to place, and now and then stands still.
class SpideralitySpider : public Component {
 public:
  void Start() override { Launch(Wander()); }

 private:
  // At 1 unit and 360 degrees a second the tightest circle has a radius of about 0.16, less than
  // REACH, so a spider cannot circle its target for ever. A slower turn or a smaller REACH could
  // break that.
  static constexpr float SPEED = 1, TURN_SPEED = 360, REACH = 0.2f, FIRST_PAUSE = 0.5f;

  Sequence Wander() {
    Vec2 target = NewTargetPos();
    float pause = FIRST_PAUSE;
    object().SetAngle(AngleOf(target - Position()));
    SetRunning(true);
    while (true) {
      while (Distance(Position(), target) > REACH) {
        const float turn = DeltaAngle(object().Angle(), AngleOf(target - Position()));
        object().SetAngle(object().Angle() + MoveTowards(0, turn, TURN_SPEED * Time::Delta()));
        object().SetPosition(Position() + object().Right() * SPEED * Time::Delta());
        co_await NextFrame();
      }
      // Either kind of target lies about 1 unit off or more, well beyond REACH, so the inner loop
      // waits at least one frame and this endless loop cannot hang the game.
      target = NewTargetPos();
      if (Random::Chance(0.5f)) {
        SetRunning(false);
        co_await Seconds(pause);
        pause = Random::Range(0.3f, 0.6f);
        SetRunning(true);
      }
    }
  }

  Vec2 NewTargetPos() const {
    const Vec2 target = Position() + Direction(static_cast<float>(Random::Int(0, 359))) * Random::Range(2, 5);
    if (Camera::Main().View().Contains(target)) return target;
    return Position() + Normalized(Vec2(Random::Range(-10, 10), 0) - Position());
  }

  void SetRunning(bool running) {
    Get<Animator>().SetBool("running", running);
    if (running) {
      SoundManager::SetIdleSound(Get<SoundSource>(), SPIDER_RUN, 0.4f);
    } else {
      Get<SoundSource>().Stop();
    }
  }
};

// The web's scene: the trunk is wrapped up for a mother spider, whose blow hatches her brood.
class Spiderality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_spider, m_web, m_spiderPref, m_particlesPref, m_light, m_showTime);
    fields.AddAction("EndAnim", this, &Spiderality::BreakRagdoll);
    DECLARE_ACTIONS(fields, &Spiderality::SlowDownTime, &Spiderality::RestoreTime, &Spiderality::PlaySFX);
  }

 private:
  static constexpr float RESTING_SPEED = 0.05f, LOW_Y = -3.4f, STRIKE_ALPHA = 0.3f;
  static constexpr int BROOD = 10;

  Sequence Run() override {
    ragdoll().m_websHold = true;
    for (RagdollPart* part : Trunk()) part->m_inWeb = true;
    DecalManager::instance().HideCenterBlood();
    // Counted from the scene's start and not awaited, so it does not depend on how far the
    // spider's entrance has come.
    After(2, HideBody);
    co_await ShowSpider();
    co_await Seconds(1);

    PlaceWeb();
    PlayShared(FatalitySoundType::SHOTGUNALITY_SHOW_TEXT);
    Announce();
    co_await FadeIn(*m_web, 0, 1, 0.2f);
  }

  static void HideBody() {
    for (RagdollPart* part : Trunk()) part->HideSprite();
    ragdoll().HideNumber();
  }

  // She fades in only while the chest lies still and low, and each such frame halves what speed it has left.
  Sequence ShowSpider() {
    bool struck = false;
    for (float alpha = 0; alpha < 1; co_await NextFrame()) {
      Body& chest = body0().rigidbody();
      // The continue still passes through the loop's NextFrame, so an unsettled chest holds the
      // fade where it is without blocking the game.
      if (chest.Position().y >= LOW_Y || Length(chest.Velocity()) >= RESTING_SPEED) continue;
      if (alpha == 0) {
        PlaceSpider();
        m_spider->SetActive(true);
      }
      chest.SetVelocity(chest.Velocity() * 0.5f);
      alpha = std::min(alpha + Time::Delta() / m_showTime, 1.f);
      // With m_showTime at 2 the blow comes after about 0.6 s of resting frames. The exchange lets
      // it fire once, though alpha stays above the mark for the rest of the fade.
      if (alpha > STRIKE_ALPHA && !std::exchange(struck, true)) m_spider->Get<Animator>().SetTrigger("kill");
      HandyFunctions::SetAlphaRecursevly(*m_spider, alpha);
    }
  }

  // `fullTime` is what a fade from 0 to 1 would take.
  static Sequence FadeIn(Object& prop, float from, float to, float fullTime) {
    prop.SetActive(true);
    for (float alpha = from; alpha < to; alpha += Time::Delta() / fullTime) {
      HandyFunctions::SetAlphaRecursevly(prop, alpha);
      co_await NextFrame();
    }
    HandyFunctions::SetAlphaRecursevly(prop, to);
  }

  void PlaceSpider() {
    const float x = body0().Position().x;
    for (Object* prop : {m_spider.get(), m_light.get()}) {
      prop->SetPosition({x, 0});
      prop->SetLocalScale({x > 0 ? -1.f : 1.f, 1});
    }
    m_light->SetActive(true);
    ragdoll().m_websHold = false;
    for (RagdollPart* part : Trunk()) part->ResetTimeInWeb();
    After(4, [this] { CreateWebParticles(); });
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), SPIDER_BREATH, 1, false);
  }

  void CreateWebParticles() const {
    for (RagdollPart* part : Trunk()) {
      for (int tuft = 0; tuft < 2; ++tuft)
        Spawn(m_particlesPref, part->Position() + Vec2(Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f)));
    }
  }

  // On the spider's side of the room, unless she fills that corner herself.
  void PlaceWeb() {
    const float x = m_spider->Position().x;
    // A spider at x = 3 puts the web at x = 6; one at x = 7 sends it across to -6.
    const float side = std::abs(x) < 5 ? Sign(x) : -Sign(x);
    m_web->SetPosition({side * 6, 0.55f});
    m_web->FindChild("threads")->SetAngle(side > 0 ? -85 : 0);
  }

  void SlowDownTime() { SetSpeed(0.25f); }
  void RestoreTime() { SetSpeed(1); }
  void PlaySFX() { SoundManager::PlaySoundWeapon(Get<SoundSource>(), SPIDER_FATALITY_HIT); }

  void BreakRagdoll() {
    Launch(SlowMotion(0.25f, 0.3f));
    ragdoll().BreakApart();
    for (int spray = 0; spray < 10; ++spray) Spray(body1().Position(), RoughlyUp(-45, 44));
    for (RagdollPart* part : Trunk()) {
      const float away = Sign(part->Position().x - m_spider->Position().x);
      // The upward part is 1 before normalizing, so each piece gets an impulse of length 0.7 that
      // rises and leans away from the spider.
      part->SetImpuls(Normalized({away * Random::Value(), 1}) * 0.7f);
      part->rigidbody().SetAngularVelocity(-away * static_cast<float>(Random::Int(500, 999)));
    }
    Launch(CreateSpiders());
  }

  Sequence CreateSpiders() {
    for (int born = 0; born < BROOD; ++born) {
      // The place is read at each birth, so the brood comes out of the pieces as they move, and
      // one piece may bear several.
      Spawn(m_spiderPref, Trunk()[Random::Index(Trunk().size())]->Position());
      co_await Seconds(Random::Range(0.01f, 0.05f));
    }
  }

  Ref<Object> m_spider, m_web, m_light;
  Template m_spiderPref, m_particlesPref;
  float m_showTime = 2;
};

}  // namespace

REGISTER_COMPONENT(Spiderality);
REGISTER_COMPONENT(SpideralitySpider);

}  // namespace zorvath
