#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/core/sound/sound_manager.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {

// Slaps what is in reach. It costs nothing, and does no damage of its own.
class HM_FreeHand : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_slapFX);
  }

  void Update() override {
    const Vec2 before = Position();
    HM_BaseRangedWeapon::Update();
    if (m_needUpdatePosAndAim) object().SetPose(Time::Scale() > 0 ? BesideFinger() : before, 0);
    if (std::exchange(m_slaps, false)) Slap();
  }

 private:
  static constexpr float BOX_PUSH_SHARE = 0.5f;

  // The slap waits until the hand stands in its own place, and not where an aimed weapon would.
  void Attack() override { m_slaps = true; }

  void Slap() {
    Get<Animator>().SetTrigger("hit");
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::SLAP, 0.7f);
    const Vec2 way = m_target->GetPosition() - Position();
    if (Length(way) >= m_attackRange) return;
    m_target->SetImpuls(Normalized(way) * (m_damageImpulse * (m_target->IsBoxPartType() ? BOX_PUSH_SHARE : 1)));
    m_slapFX.Instantiate(Position());
  }

  Template m_slapFX;
  bool m_slaps = false;
};

REGISTER_COMPONENT(HM_FreeHand);

}  // namespace zorvath
