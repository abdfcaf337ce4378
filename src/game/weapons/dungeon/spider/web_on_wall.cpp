#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/game_mode.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/ragdoll/weapon_traits.h"

namespace zorvath {
namespace {

// The patch points away from its surface.
constexpr float ON_ROOF = 270, ON_FLOOR = 90, ANGLE_TOLERANCE = 1;
constexpr float FADE_TIME = 0.25f, SNAP_VOLUME = 0.4f;

}  // namespace

// Sticks a webbed part to the surface that it has struck, until the patch tears or wears out, or the web is gone.
class WebOnWall : public Component, public WebPatch {
 public:
  void Init(RagdollPart& part) override {
    m_part = part;
    m_ragdoll = part.GetRagdoll();
    m_joint->Connect(&part.rigidbody());
    part.m_connectedToWallByWeb = true;
    // Hanging from the roof, the patch bears the whole dummy and a throw's pull; on a wall a strike can tear it off.
    if (Faces(ON_ROOF)) m_joint->SetBreakForce(m_roofBreakForce);
    Count(1);
    if (GameMode::IsHandMode()) {
      if (Faces(ON_ROOF)) Achievement245::Complete();
      if (Faces(ON_FLOOR) && m_ragdoll->IsInWater() && !part.IsBoxPartType()) Achievement246::Complete();
    }
    SoundManager::PlayWebOnWallStick(1);
    Launch(Hold());
  }

  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_time, m_roofBreakForce, m_joint, m_sprt, m_particles);
  }

 private:
  Sequence Hold() {
    for (; m_time >= 0 && m_joint && m_part && m_part->m_inWeb; m_time -= Time::Delta()) co_await NextFrame();
    Tear();
    co_await Over(FADE_TIME, [this](float share) { m_sprt->SetAlpha(1 - share); });
    if (m_part) m_part->m_connectedToWallByWeb = false;
    object().Destroy();
  }

  // Only a joint that the physics broke bursts; one that wore out or lost its web just lets go.
  void Tear() {
    const bool torn = !m_joint;
    if (m_joint) m_joint->Remove();
    Count(-1);
    if (!torn) return;
    m_particles->SetParent(nullptr);
    m_particles->SetActive(true);
    if (m_part && m_part->lastDamageType() == M_TESLA) Achievement203::Progress();
    SoundManager::PlayWebOnWallBroke(SNAP_VOLUME);
  }

  void Count(int change) const {
    if (!m_ragdoll) return;
    m_ragdoll->m_inWebOnWall += change;
    if (Faces(ON_ROOF)) m_ragdoll->m_inWebOnRoof += change;
  }

  bool Faces(float angle) const { return std::abs(DeltaAngle(object().Angle(), angle)) < ANGLE_TOLERANCE; }

  // The seconds that it still lasts.
  float m_time = 3;
  // The load that it bears on the roof; on a wall or the floor the joint's own breakForce holds.
  float m_roofBreakForce = 15000;
  Ref<HingeJoint> m_joint;
  Ref<Sprite> m_sprt;
  Ref<Object> m_particles;

  Ref<RagdollPart> m_part;
  Ref<Ragdoll> m_ragdoll;
};

REGISTER_COMPONENT(WebOnWall);

}  // namespace zorvath
