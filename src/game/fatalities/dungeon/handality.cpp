#include "engine/animation/animator.h"
#include "game/core/handy_functions.h"
#include "game/fatalities/fatality_scene.h"
#include "game/fatalities/fatality_text.h"
#include "game/weapons/dungeon/hand/hand.h"

namespace zorvath {
namespace {

constexpr float HEAL_RATE = 900, BALL_SPEED = 10, SNAP_DISTANCE = 0.05f, SNAP_ANGLE = 5, MIN_SPEED = 0.5f;

struct PartDelay {
  std::string_view name;
  float seconds;
};

// The order in which the dummy is put together.
constexpr PartDelay ASSEMBLY[]{{"body0", 0},    {"body1", 0},    {"body2", 0},    {"head", 0.2f},
                               {"legL0", 0.5f}, {"legR0", 0.6f}, {"armL0", 0.7f}, {"armR0", 0.8f},
                               {"legL1", 1},    {"legR1", 1.1f}, {"armL1", 1.2f}, {"armR1", 1.3f}};

// The hand's scene: it lovingly puts the dummy together again and heals it, only to blow it up once more.
class Handality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_magic, m_healMagic, m_magic_bullet, m_magic_hit, m_logPose, m_liftHeight, m_liftSpeed);
  }

  void SetUp(Object* weapon) override {
    m_hand = weapon ? weapon->TryGet<Hand>() : nullptr;
    if (!m_hand) return;
    m_hand->PlayParticles();
    m_hand->SetRotationSpeed(8);
    m_hand->PlayAttackAnim();
    m_hand->PlaySFX();
    weapon->SetLayerOfSubtree(object().GetLayer());
  }

  void Update() override {
    if (m_hand) m_hand->FollowAsFireWeapon(body1());
  }

 private:
  Sequence Run() override {
    for (const auto& [name, delay] : ASSEMBLY) {
      const auto named = [&](const Ref<RagdollPart>& part) { return part->object().Name() == name; };
      m_parts.push_back(*std::ranges::find_if(ragdoll().allPart(), named));
      Launch(Assemble(*m_parts.back(), delay));
    }
    After(1, [] { ragdoll().BreakApart(); });
    co_await Until([this] { return m_inPlace == m_parts.size(); });

    co_await Heal();
    co_await Seconds(1.5f);
    ragdoll().PlayHeadEmotion(0);
    co_await Seconds(0.3f);
    co_await ShootBall();

    Boom();
    co_await SlowMotion(0.25f, 0.3f);
    co_await Seconds(1);
    FatalityText& word = DropWord();
    Announce();
    while (!word.InPlace()) co_await NextFrame();
    word.Get<Animator>().SetTrigger("tilt");
  }

  Sequence Assemble(RagdollPart& part, float delay) {
    Object& limb = part.object();
    Object& magic = Spawn(m_magic, limb.Position());
    magic.SetParent(&limb);
    co_await Seconds(1);

    part.rigidbody().Stop();
    part.rigidbody().SetKinematic(true);
    const Vec2 lifted = limb.Position() + Vec2(0, m_liftHeight);
    for (; Distance(limb.Position(), lifted) > SNAP_DISTANCE; co_await NextFrame()) {
      limb.SetPosition(MoveTowards(limb.Position(), lifted, m_liftSpeed * Time::Delta()));
    }
    for (float waited = 0; waited < delay; waited += Time::Delta()) {
      limb.SetPosition(limb.Position() + Random::InCircle(0.01f));
      co_await NextFrame();
    }

    const Object& pose = *m_logPose->FindChild(limb.Name());
    while (!Approach(limb, pose)) co_await NextFrame();
    limb.SetPosition(pose.Position());
    limb.SetAngle(pose.Angle());
    HandyFunctions::StopPS(magic);
    ++m_inPlace;
  }

  // True when it is near enough to snap into the pose.
  static bool Approach(Object& limb, const Object& pose) {
    const float distance = Distance(limb.Position(), pose.Position());
    const float turn = DeltaAngle(limb.Angle(), pose.Angle());
    limb.SetPosition(MoveTowards(limb.Position(), pose.Position(), 2 * std::max(distance, MIN_SPEED) * Time::Delta()));
    limb.SetAngle(limb.Angle() + turn * Clamp01(Time::Delta() * 6));
    return distance < SNAP_DISTANCE && std::abs(turn) < SNAP_ANGLE;
  }

  Sequence Heal() {
    if (m_hand) {
      m_hand->StopParticles();
      m_hand->PlayHealParticles();
    }
    m_healMagic->SetActive(true);
    co_await Seconds(1);
    const auto hurt = [](const Ref<RagdollPart>& part) { return part->GetDamage() > 0.01f; };
    for (; std::ranges::any_of(m_parts, hurt); co_await NextFrame()) {
      for (const auto& part : m_parts) {
        part->AddHealth(std::min(HEAL_RATE * Time::Delta(), part->GetDamage()));
        part->UpdateDamageLevel(true);
        part->ResetBulletAndBladeBamageLvl();
      }
    }
    HandyFunctions::StopPS(*m_healMagic);
    if (m_hand) {
      m_hand->StopHealParticles();
      m_hand->PlayStopSFX();
    }
  }

  Sequence ShootBall() {
    Object& ball = *m_magic_bullet;
    ball.SetPosition(m_hand ? m_hand->GetRayStartPos() : ragdoll().GetPos());
    ball.SetActive(true);
    if (m_hand) m_hand->PlayAttackAnim();
    FatalitySound::PlayFatalitySound(FatalitySoundType::HANDALITY_MISSLE, ragdoll().audioSourceMain(), 0.3f);
    for (; Distance(ball.Position(), ragdoll().GetPos()) >= 0.25f; co_await NextFrame()) {
      ball.SetPosition(MoveTowards(ball.Position(), ragdoll().GetPos(), BALL_SPEED * Time::Delta()));
    }
    ball.SetActive(false);
    Spawn(m_magic_hit, ball.Position());
  }

  // The parts fan out clockwise.
  void Boom() {
    Vec2 direction{0, 1};
    for (const auto& part : m_parts) {
      direction = Rotated(direction, Random::Range(-29, -25));
      part->rigidbody().SetKinematic(false);
      part->SetImpuls(direction);
      part->rigidbody().SetAngularVelocity(Random::Range(-500, 500));
      part->AddHealth(-part->GetMaxHealth());
      part->SetDead(HAND, true);
      part->UpdateDamageLevel(false);
    }
  }

  Template m_magic, m_magic_hit;
  Ref<Object> m_healMagic, m_magic_bullet, m_logPose;
  float m_liftHeight = 1, m_liftSpeed = 2;

  Ref<Hand> m_hand;
  std::vector<Ref<RagdollPart>> m_parts;
  std::size_t m_inPlace = 0;
};

}  // namespace

REGISTER_COMPONENT(Handality);

}  // namespace zorvath
