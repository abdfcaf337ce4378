/*
 * Flies a bird in from beyond the edge of the view and lets it be knocked down once. OnCreate
 * places it and pushes it across; a touch by an object tagged "Player" then kills it, and its
 * first touch of a wall after that makes the thud. The two flags keep each of these steps from
 * happening twice.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/game_save.h"
#include "game/desert/mirrored.h"

namespace zorvath {
namespace {

constexpr int STRUCK_PLATFORM_ACHIEVEMENT = 40;
constexpr float CRY_VOLUME = 0.5f;

// In heights of the view above its bottom edge: mostly far up.
float DrawHeight() {
  // A single roll picks the band: 5% fall in 2 to 4, 15% in 4 to 5 and 80% in 5 to 6.
  const float luck = Random::Value();
  if (luck < 0.05f) return Random::Range(2, 4);
  return luck < 0.2f ? Random::Range(4, 5) : Random::Range(5, 6);
}

// A vulture that crosses the sky, until the dummy knocks it down. It is drawn flying to the left.
class Bird : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_animator, m_flap, m_scream, m_thud);
    DECLARE_ACTIONS(fields, &Bird::BirdFlap);
  }

  void OnCreate() override {
    const float facing = IsMirrored() ? -1 : 1;
    object().SetLocalScale({facing, 1});
    // A tenth of the view's width outside the edge it comes from: the right one, or the left when
    // mirrored.
    object().SetPosition(Camera::Main().ViewportToWorld({facing > 0 ? 1.1f : -0.1f, DrawHeight()}));
    Get<Body>().AddForce({-facing * Random::Range(100, 150), 0});
  }

  void OnContactBegin(const Contact& contact) override {
    const Object& other = contact.other.object();
    if (!m_isDead && other.HasTag("Player")) {
      Die();
    } else if (m_isDead && other.HasTag("walls") && !std::exchange(m_hitGround, true)) {
      Get<SoundSource>().PlayOneShot(m_thud, CRY_VOLUME);
    }
  }

 private:
  void BirdFlap() {
    Get<SoundSource>().RandomizePitch();
    Get<SoundSource>().PlayOneShot(m_flap);
  }

  void Die() {
    m_isDead = true;
    m_animator->SetTrigger("dead");
    Get<Body>().SetGravityScale(1);
    GameSave::OpenSteamAchievement(STRUCK_PLATFORM_ACHIEVEMENT);
    // Must come before the scream, which goes through the same source and would be cut off too.
    Get<SoundSource>().Stop();
    Get<SoundSource>().PlayOneShot(m_scream, CRY_VOLUME);
  }

  Ref<Animator> m_animator;
  Clip m_flap, m_scream, m_thud;
  bool m_isDead = false;
  bool m_hitGround = false;
};

}  // namespace

REGISTER_COMPONENT(Bird);

}  // namespace zorvath
