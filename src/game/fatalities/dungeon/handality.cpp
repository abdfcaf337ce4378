/*
 * Puts the dummy back into a stored pose part by part, heals it, and then blows it apart with a
 * magic ball. Run pairs each part with its place in the pose, and Update takes the pieces through
 * assembly and healing by flags that each phase sets for the next. The end of the healing launches
 * CreateBullet, which hands the ball to UpdateBall; its hit launches Boom, and Boom leads through
 * ReturnTime to Conclude. The hand is optional throughout, and only accompanies the work with its
 * effects.
 */
#include <optional>

#include "engine/animation/animator.h"
#include "game/core/handy_functions.h"
#include "game/fatalities/fatality_scene.h"
#include "game/fatalities/fatality_text.h"
#include "game/weapons/dungeon/hand/hand.h"

namespace zorvath {
namespace {

constexpr float HEAL_RATE = 900, BALL_SPEED = 10, BALL_REACH = 0.25f, SNAP_DISTANCE = 0.05f, SNAP_ANGLE = 5;
constexpr float MIN_SPEED = 0.5f, TREMBLE = 0.01f;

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
    DECLARE_FIELDS(fields, m_magic, m_healMagic, m_magic_bullet, m_magic_hit, m_logPose, m_isLift, m_liftHeight,
                   m_liftSpeed, m_offsetBolletMove);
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
    UpdateBall();
    // Boom clears m_ragdollInPlace, so m_isRagdollTorn is needed here to keep the assembly from
    // starting over on the torn parts.
    if (!m_ragdollInPlace && !m_isRagdollTorn) UpdateAssembly();
    if (m_ragdollInPlace && !m_healStoped) UpdateHealing();
    if (m_isRagdollTorn && !m_isTilted && IsWordShown() && DropWord().InPlace()) {
      DropWord().Get<Animator>().SetTrigger("tilt");
      m_isTilted = true;
    }
  }

 private:
  // A part of the dummy on its way into the pose.
  struct Piece {
    Ref<RagdollPart> part;
    float delay;
    Ref<Object> pose, magic;
    std::optional<Vec2> beforeLift;
    bool inPlace = false;
  };

  Sequence Run() override {
    for (const auto& [name, delay] : ASSEMBLY) {
      const auto named = [&](const Ref<RagdollPart>& part) { return part->object().Name() == name; };
      // The result is dereferenced unchecked, so every name in ASSEMBLY must belong to a part of
      // the dummy. The pose needs a child of the same name, as MovePart reads its position and
      // angle.
      RagdollPart& part = **std::ranges::find_if(ragdoll().allPart(), named);
      Object& magic = Spawn(m_magic, part.Position());
      magic.SetActive(false);
      m_pieces.push_back({part, delay, m_logPose->FindChild(name), magic});
    }
    co_return;
  }

  void UpdateAssembly() {
    for (Piece& piece : m_pieces) {
      piece.magic->SetActive(true);
      piece.magic->SetPosition(piece.part->Position());
    }
    // Gives the dummy a second before the assembly starts. Run must have filled m_pieces by the
    // end of it, because all_of is true for an empty list and would pass straight on to the
    // healing.
    if (!m_isMovingToTarget) {
      m_offsetMoving -= Time::Delta();
      m_isMovingToTarget = m_offsetMoving <= 0;
      return;
    }
    ragdoll().BreakApart();
    Tremble();
    if (m_isLift && !m_allLifted) {
      m_offsetLifting -= Time::Delta();
      // Lift is not called until the 2 second pause is over; until then the parts only tremble.
      // Once the lift is done, the same frame goes on to move the parts.
      if (m_offsetLifting >= 0 || !Lift()) return;
    }
    for (Piece& piece : m_pieces) MovePart(piece);
    m_ragdollInPlace = std::ranges::all_of(m_pieces, &Piece::inPlace);
    if (m_ragdollInPlace) ActivateHealMagic();
  }

  void Tremble() {
    for (const Piece& piece : m_pieces) {
      if (piece.inPlace) continue;
      Object& limb = piece.part->object();
      limb.SetAngle(limb.Angle() + static_cast<float>(Random::Int(-1, 0)));
      const Vec2 shake{Random::Range(-TREMBLE, TREMBLE), Random::Range(-TREMBLE, TREMBLE)};
      limb.SetPosition(limb.Position() + shake);
    }
  }

  // Every part rises by m_liftHeight from where it was, and after a pause the lift is done.
  bool Lift() {
    bool up = true;
    for (Piece& piece : m_pieces) {
      // The first call only records where each part is, so that the height is measured from a
      // fixed point and not from a position that is already rising.
      if (!piece.beforeLift) {
        piece.beforeLift = piece.part->Position();
        up = false;
        continue;
      }
      Object& limb = piece.part->object();
      piece.part->rigidbody().SetKinematic(true);
      const Vec2 top = *piece.beforeLift + Vec2(0, m_liftHeight);
      limb.SetPosition(MoveTowards(limb.Position(), top, m_liftSpeed * Time::Delta()));
      // Tremble still shakes the parts each frame, but by at most 0.01 on each axis. That is
      // within the 0.05 allowed here, so a part at the top is put back in the same frame and still
      // counts as up.
      if (Distance(limb.Position(), top) < SNAP_DISTANCE) {
        limb.SetPosition(top);
      } else {
        up = false;
      }
    }
    if (!up) return false;
    m_offsetAfterLifting -= Time::Delta();
    m_allLifted = m_offsetAfterLifting <= 0;
    return m_allLifted;
  }

  // Slows as it nears the pose, and turns upright on the way, to settle into the pose's angle at the end.
  void MovePart(Piece& piece) {
    if (piece.inPlace) return;
    // The delays run side by side, counted from the first frame of this phase: armR1 sets off 1.3
    // seconds after the trunk and not after armL1.
    if (piece.delay > 0) {
      piece.delay -= Time::Delta();
      return;
    }
    Object& limb = piece.part->object();
    const Vec2 target = piece.pose->Position();
    const float angle = piece.pose->Angle();
    // Momentum left from the fall must go, and the body must be kinematic, or the simulation would
    // pull against the positions set here.
    piece.part->rigidbody().Stop();
    piece.part->rigidbody().SetKinematic(true);

    const float distance = Distance(limb.Position(), target);
    // At 60 frames a second the step is a sixtieth of the distance: 0.05 from 3 units away. Below
    // half a unit the distance counts as 0.5, a step of about 0.008, so the last stretch does not
    // slow down further.
    limb.SetPosition(
        MoveTowards(limb.Position(), target, std::max(distance, MIN_SPEED) * 60 * Time::Delta() * Time::Delta()));
    bool placed = false;
    if (Distance(limb.Position(), target) < SNAP_DISTANCE) {
      // Sets the angle along with the position, so the comparison below can find the turn finished
      // in this same frame.
      limb.SetPose(target, angle);
      placed = true;
    }
    bool turned = limb.Angle() == angle;
    if (!turned) {
      const float upright = DeltaAngle(limb.Angle(), 0);
      // A whole turn to upright at most: beyond one frame in sixty the turn would overshoot and swing for ever.
      limb.SetAngle(limb.Angle() + upright * std::min(Time::Delta() * 60, 1.f));
      // Looks at the turn that was needed before this frame's step. A part lying at 90 degrees is
      // set upright in one frame at 60 frames a second, and takes the pose's angle in the next.
      if (std::abs(upright) < SNAP_ANGLE) {
        limb.SetAngle(angle);
        turned = true;
      }
    }
    if (placed && turned) {
      piece.inPlace = true;
      HandyFunctions::StopPS(*piece.magic);
    }
  }

  void ActivateHealMagic() {
    if (m_hand) {
      m_hand->StopParticles();
      m_hand->PlayHealParticles();
    }
    m_healMagic->SetActive(true);
  }

  void UpdateHealing() {
    m_offsetHeal -= Time::Delta();
    if (m_offsetHeal > 0) return;
    bool healed = true;
    for (const Piece& piece : m_pieces) {
      RagdollPart& part = *piece.part;
      // Judged before the healing is added, so it takes one more pass, with every part found full,
      // to end the phase. The amount added is capped by the part's remaining damage.
      if (part.GetCurrHealth() >= part.GetMaxHealth()) continue;
      healed = false;
      part.AddHealth(std::min(HEAL_RATE * Time::Delta(), part.GetDamage()));
      part.UpdateDamageLevel(true);
      part.ResetBulletAndBladeBamageLvl();
    }
    if (!healed) return;
    // Must be set here, as it stops Update from coming back and launching a second ball.
    m_healStoped = true;
    Launch(CreateBullet());
    HandyFunctions::StopPS(*m_healMagic);
    if (m_hand) {
      m_hand->StopHealParticles();
      m_hand->PlayStopSFX();
    }
  }

  Sequence CreateBullet() {
    co_await Seconds(0.5f);
    co_await Seconds(1);
    ragdoll().PlayHeadEmotion(0);
    co_await Seconds(0.3f);
    // Without a hand the ball starts at the trunk itself, and so hits as soon as it is allowed to
    // move.
    m_magic_bullet->SetPosition(m_hand ? m_hand->GetRayStartPos() : ragdoll().GetPos());
    m_needCreateBullet = true;
    if (m_hand) m_hand->PlayAttackAnim();
    FatalitySound::PlayFatalitySound(FatalitySoundType::HANDALITY_MISSLE, ragdoll().audioSourceMain(), 0.3f);
  }

  void UpdateBall() {
    if (!m_needCreateBullet || m_isBoomed) return;
    Object& ball = *m_magic_bullet;
    ball.SetActive(true);
    // The ball is already visible while this runs down. At the default of 0 it moves from the
    // first frame, whereas a larger value holds it still for that long.
    m_offsetBolletMove -= Time::Delta();
    if (m_offsetBolletMove >= 0) return;
    // Taken before the move, so the hit is noticed in the frame after the ball has come within
    // 0.25.
    const float distance = Distance(ball.Position(), ragdoll().GetPos());
    ball.SetPosition(MoveTowards(ball.Position(), ragdoll().GetPos(), BALL_SPEED * Time::Delta()));
    if (distance >= BALL_REACH) return;
    m_needCreateBullet = false;
    Launch(Boom());
  }

  // The parts fan out clockwise.
  Sequence Boom() {
    m_isBoomed = true;
    m_magic_bullet->SetActive(false);
    Spawn(m_magic_hit, m_magic_bullet->Position());
    co_await NextFrame();
    Vec2 direction{0, 1};
    for (const Piece& piece : m_pieces) {
      RagdollPart& part = *piece.part;
      // Each part is turned on from the one before, starting from straight up. Twelve turns of 25
      // to 29 degrees make 300 to 348, so the fan stays short of a full circle and no two parts
      // share a direction.
      direction = Rotated(direction, static_cast<float>(Random::Int(-29, -25)));
      // The assembly left the bodies kinematic; they have to be dynamic again before an impulse
      // can throw them.
      part.rigidbody().SetKinematic(false);
      part.SetImpuls(direction);
      part.rigidbody().SetAngularVelocity(static_cast<float>(Random::Int(-500, 499)));
      part.AddHealth(-part.GetMaxHealth());
      part.SetDead(HAND, true);
      part.UpdateDamageLevel(false);
    }
    m_isRagdollTorn = true;
    m_ragdollInPlace = false;
    SetSpeed(0.25f);
    Launch(ReturnTime(0.3f));
  }

  Sequence ReturnTime(float slowFor) {
    co_await Seconds(slowFor);
    SetSpeed(1);
    co_await Seconds(1);
    Conclude();
  }

  Template m_magic, m_magic_hit;
  Ref<Object> m_healMagic, m_magic_bullet, m_logPose;
  bool m_isLift = false;
  float m_liftHeight = 1, m_liftSpeed = 2;
  float m_offsetMoving = 1, m_offsetLifting = 2, m_offsetAfterLifting = 0.5f, m_offsetHeal = 1, m_offsetBolletMove = 0;

  Ref<Hand> m_hand;
  std::vector<Piece> m_pieces;
  bool m_isMovingToTarget = false, m_allLifted = false, m_ragdollInPlace = false, m_isRagdollTorn = false;
  bool m_healStoped = false, m_needCreateBullet = false, m_isBoomed = false, m_isTilted = false;
};

}  // namespace

REGISTER_COMPONENT(Handality);

}  // namespace zorvath
