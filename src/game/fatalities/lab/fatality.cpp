/*
 * Drives the trunk along a ray that stands opposite the one that killed, burns it on the way and
 * then breaks it. SetUp picks the row of STANCES for the killer's placement, and Take turns it
 * into the pose, push and ray length on which the coroutines rely. Run launches SlowDown, Push and
 * Grow side by side, stops the last two after two seconds and calls Break before it shows the
 * word.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/grid_element.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

// In each frame.
constexpr float IMPULSE = 0.2f, GROWTH = 0.03f;
constexpr float FASTEST = 130, BRAKING = 1.5f;
constexpr float BURN_CLOCK = -1;

// Where the second ray stands, opposite the one that killed. It lines up with the trunk along the wall.
struct Stance {
  // The trunk supplies one coordinate of the pose and across the other; length is the y scale at
  // which m_laser stops growing.
  Placement killer;
  float across, angle, length, reach;
};
constexpr Stance STANCES[] = {
    {PLACEMENT_FLOOR, 2.4f, 180, 1, 7},
    {PLACEMENT_L_WALL, 7.9f, 90, 2.3f, 17.5f},
    {PLACEMENT_R_WALL, -7.9f, 270, 2.3f, 17.5f},
    {PLACEMENT_CEILING, -2.9f, 0, 1, 7},
};

// The death ray's scene: Death himself answers with a bigger ray, which drives the trunk into the wall and burns it.
class Fatality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_laser, m_endLaser, m_animator, m_embers);
  }

  void SetUp(Object* weapon) override {
    const Object* ray = ragdoll().m_deathRay ? ragdoll().m_deathRay.get() : weapon;
    const auto* element = ray ? ray->TryGet<GridElement>() : nullptr;
    // Without a ray or a GridElement the search is for PLACEMENT_NONE, which no row has; the pose
    // then stays as it is, with no push and a target scale of 0.
    const auto* stance =
        std::ranges::find(STANCES, element ? element->GetMyPlacement() : PLACEMENT_NONE, &Stance::killer);
    if (stance != std::end(STANCES)) Take(*stance);
  }

 private:
  void Take(const Stance& stance) {
    const bool upright = stance.killer == PLACEMENT_FLOOR || stance.killer == PLACEMENT_CEILING;
    const Vec2 trunk = body1().Position();
    // With the killer on the floor and the trunk at x = 3 the pose is (3, 2.4) at 180 degrees; on
    // the left wall with y = 1 it is (7.9, 1) at 90.
    object().SetPose(upright ? Vec2(trunk.x, stance.across) : Vec2(stance.across, trunk.y), stance.angle);
    // Death is drawn for a ray that points to the right.
    object().SetLocalScale({stance.killer == PLACEMENT_L_WALL ? -1 : 1, 1});
    body1().rigidbody().SetFrozen(upright ? Freeze::x : Freeze::y);
    // Up follows the object's angle, so this has to come after SetPose.
    m_impulseVector = object().Up() * IMPULSE;
    m_targetScale = stance.length;
    m_endLaser->SetLocalPosition({0, stance.reach});
  }

  Sequence Run() override {
    FatalitySound::PlayFatalitySound(FATALITY_SHOW, Get<SoundSource>(), 1, false);
    Launch(SlowDown());
    Task push = Launch(Push());
    Task growth = Launch(Grow());
    co_await Seconds(2);

    push.Stop();
    growth.Stop();
    Break();
    ShowWord(ClearOfTrunk());
    PlayShared(FATALITY_TEXT);
    Announce();
  }

  Sequence SlowDown() {
    FatalitySound::PlayFatalitySound(FATALITY_START, Get<SoundSource>(), 1, false);
    co_await Seconds(0.2f);
    FatalitySound::SetIdleSound(Get<SoundSource>(), FATALITY_IDLE, 0.8f, false, 0.3f);
    co_await SlowMotion(0.25f, 0.5f);
    Get<SoundSource>().SetPitch(1);
  }

  Sequence Push() {
    for (co_await Seconds(0.2f);; co_await NextFrame()) {
      for (RagdollPart* part : Trunk()) part->SetImpuls(m_impulseVector);
      // Only body0 is measured, but every part is slowed by the same factor: a speed of 132 drops
      // to 88.
      if (Length(body0().rigidbody().Velocity()) <= FASTEST) continue;
      for (RagdollPart* part : Trunk()) part->rigidbody().SetVelocity(part->rigidbody().Velocity() / BRAKING);
    }
  }

  Sequence Grow() {
    // The step is per frame, not per second: from 0 to a target of 2.3 takes 77 steps, so with
    // slow frames Run may stop the growth first.
    for (co_await Seconds(0.25f); m_laser->LocalScale().y < m_targetScale; co_await NextFrame()) {
      m_laser->SetLocalScale(m_laser->LocalScale() + Vec2(0, GROWTH));
      for (RagdollPart* part : Trunk()) part->StartBurn(BURN_CLOCK);
      m_endLaser->SetActive(m_laser->LocalScale().y >= m_targetScale);
    }
  }

  void Break() {
    // Take froze body1 on one axis; this has to be lifted before the impulses below can move it
    // that way.
    body1().UnfreezPos();
    ragdoll().BreakApart();
    for (RagdollPart* part : Trunk()) part->SetImpuls({Random::Int(-1, 0), Random::Int(-1, 0)});
    m_animator->SetTrigger("endAttack");
    m_embers->Stop();
    m_endLaser->SetActive(false);
    Get<SoundSource>().Stop();
  }

  Ref<Object> m_laser, m_endLaser;
  Ref<Animator> m_animator;
  Ref<Particles> m_embers;
  Vec2 m_impulseVector{0, 0};
  float m_targetScale = 0;
};

}  // namespace

REGISTER_COMPONENT(Fatality);

}  // namespace zorvath
