/*
 * Runs the bomb's attack as one coroutine that waits on two flags. While Search moves the aim over
 * the dummy, Run waits for the AttackEnded action to set m_ready; Dive then turns the bomb,
 * launches it and waits for the trigger to set m_hit. Boom swaps the bomb for the explosion and
 * starts Flash beside it, which breaks the dummy apart and throws the trunk. The letters blow up
 * last, before the announcer speaks.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr Vec2 HOVER_POSITION{0, 3};
// In each frame.
constexpr float AIM_SPEED = 0.2f, TURN = 1, FLASH_STEP = 0.1f;
constexpr float AIM_TOLERANCE = 0.1f, TURN_TOLERANCE = 2, AIM_PAUSE = 0.2f;
// Unlike the steps above, this is a physics velocity, so it does not depend on the frame rate.
constexpr float ROCKET_SPEED = 5;
constexpr float BRIGHT_FLASH = 0.9f;
constexpr int LETTERS = 9;

// The barrel's scene: a bomb sniffs the trunk out, dives on it, and leaves a mushroom cloud and a title that blows up.
class Bombality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_rocket, m_aimPref, m_explosion, m_nuclearExplosion);
    DECLARE_ACTIONS(fields, &Bombality::AttackEnded);
  }

  // Only the chest counts, since the dive is aimed at it; belly and hips are ignored. Once set,
  // the flag stays set.
  void OnTriggerEnter(Collider& other) override { m_hit = m_hit || TrunkPartOf(other) == &body0(); }

 private:
  Sequence Run() override {
    object().SetPosition(HOVER_POSITION);
    const Ref<Object> aim = Spawn(m_aimPref, {0, 0});
    Task search = Launch(Search(aim));
    After(0.15f, [this] { Play(BOMBALITY_SEARCH); });
    co_await Until([this] { return m_ready; });

    // After does not hold Run up, so this sounds while the bomb is already turning.
    After(0.2f, [this] { Play(BOMBALITY_FIND, 0.8f); });
    co_await Dive();

    // Search has no end of its own and has followed the chest through the dive, so it is stopped
    // before its aim is hidden.
    search.Stop();
    aim->SetActive(false);
    const Ref<Object> blast = Boom();
    co_await Seconds(1);

    for (const char* part : {"boom_floor", "boom_middle"}) blast->Child(part).Get<Particles>().Stop();
    After(0.2f, [blast] { blast->Child("boom_mushrom").Get<Particles>().Stop(); });
    co_await ExplodeLetters(ShowWord());
    Announce();
  }

  void AttackEnded() { m_ready = true; }

  // It tries the head first, and then keeps to the trunk, pausing at each arrival; it locks on as it first gets there.
  static Sequence Search(Ref<Object> aim) {
    co_await Track(aim, ragdoll().GetPartByType(T_HEAD));
    co_await Seconds(AIM_PAUSE);
    co_await Track(aim, body0());
    aim->Get<Animator>().SetTrigger("onTarget");
    // The pause comes first because Track returns without waiting a frame when the aim is already
    // in place; without it the loop would spin within one frame.
    for (;; co_await Track(aim, body0())) co_await Seconds(AIM_PAUSE);
  }

  static Sequence Track(Ref<Object> aim, Ref<RagdollPart> target) {
    // The target is read again each frame, so a moving part is followed. MoveTowards does not
    // overshoot, so a step wider than the tolerance still arrives: from 0.55 away the distance
    // goes 0.35, 0.15, 0.
    while (Distance(aim->Position(), target->Position()) > AIM_TOLERANCE) {
      aim->SetPosition(MoveTowards(aim->Position(), target->Position(), AIM_SPEED));
      co_await NextFrame();
    }
  }

  // It turns a degree a frame towards the trunk, the short way or the long, as its angle lies below the target's or
  // not, reading its own angle from 0 to 360.
  Sequence Dive() {
    const Vec2 direction = Position() - body0().Position();
    // The bomb's nose points down at angle 0, hence the 90. From (0, 3) with the chest at (3, 0),
    // the direction (-3, 3) lies at 135 and the target is 45; starting at 0, the turn ends at 43,
    // within the tolerance.
    const float target = AngleOf(direction) - 90;
    const auto angle = [this] { return Repeat(object().Angle(), 360); };
    if (angle() < target) {
      for (; std::abs(target - angle()) > TURN_TOLERANCE; co_await NextFrame()) object().SetAngle(angle() + TURN);
    } else {
      // Taking 360 off lets the angle meet a negative target. For -45, a bomb starting at 0 reads
      // 359 after one step, which counts as -1, and stops at 317, which counts as -43.
      for (; std::abs(target - (angle() - 360)) > TURN_TOLERANCE; co_await NextFrame())
        object().SetAngle(angle() - TURN);
    }
    // Fixed from the direction measured before the turn; the flight does not steer after the
    // chest.
    const Vec2 heading = -Normalized(direction);
    m_rocket->SetTrigger("attack");
    Get<Body>().SetVelocity(heading * ROCKET_SPEED);
    Get<Collider>().SetEnabled(true);
    Play(BOMBALITY_FLY);
    co_await Until([this] { return m_hit; });
    Get<Body>().Stop();
  }

  Object& Boom() {
    m_rocket->object().SetActive(false);
    Get<Collider>().SetEnabled(false);
    Object& blast = Spawn(m_nuclearExplosion, body0().Position());
    Launch(Flash(blast.Child("flash").Get<Sprite>()));
    Play(BOMBALITY_BOOM);
    Play(BOMBALITY_BOOM_2);
    return blast;
  }

  static Sequence Flash(Ref<Sprite> flash) {
    // The joints go first, so that the blows below throw the pieces separately.
    ragdoll().BreakApart();
    // Rising by 0.1 a frame takes about ten frames from nothing, but no longer than 0.3 seconds.
    // Only frames at 0.9 or brighter push the trunk, so the throw begins behind the glare.
    for (const float end = Time::Now() + 0.3f; flash->Alpha() < 1 && Time::Now() <= end; co_await NextFrame()) {
      flash->SetAlpha(MoveTowards(flash->Alpha(), 1, FLASH_STEP));
      if (flash->Alpha() < BRIGHT_FLASH) continue;
      for (RagdollPart* part : Trunk()) part->SetImpuls({EitherWay(), Random::Range(1, 1.5f)});
    }
    for (; flash->Alpha() > 0; co_await NextFrame()) flash->SetAlpha(MoveTowards(flash->Alpha(), 0, FLASH_STEP));
    co_await SlowMotion(0.25f, 0.5f);
  }

  // The word needs children named 0 to 8. Nine waits of 0.15 put the end, and so the announcer,
  // 1.35 seconds after the first burst.
  Sequence ExplodeLetters(Ref<Object> word) {
    for (int letter = 0; letter < LETTERS; ++letter) {
      Spawn(m_explosion, word->Child(std::to_string(letter)).Position());
      FatalitySound::PlayFatalitySound(letter % 2 == 0 ? BOMBALITY_TEXT_BOOM_2 : BOMBALITY_TEXT_BOOM_1,
                                       word->Get<SoundSource>());
      co_await Seconds(0.15f);
    }
  }

  Ref<Animator> m_rocket;
  Template m_aimPref, m_explosion, m_nuclearExplosion;
  bool m_ready = false, m_hit = false;
};

}  // namespace

REGISTER_COMPONENT(Bombality);

}  // namespace zorvath
