#include "engine/animation/animator.h"
#include "engine/audio/clip.h"
#include "engine/audio/sound_source.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/sound/sound_manager.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/dragon/dragon_breath.h"
#include "game/weapons/dungeon/dragon/wall_patch.h"

namespace zorvath {

// A dragon's head that breathes fire or frost for as long as the player keeps paying.
class HM_Dragon : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_breath, m_headAnim, m_breathEndAudio);
  }

  void Update() override {
    HM_BaseRangedWeapon::Update();
    Achievement285::Update(WallPatch::WallParts());
  }

 private:
  // Of a formation, only one is heard.
  static inline Ref<HM_Dragon> m_heard;

  void Attack() override {
    if (!IsCanBeBought()) return StopAttack();
    Buy();
    if (!m_breath->particlesOn()) StartBreath();
    HM_BaseRangedWeapon::Attack();
    Ragdoll& ragdoll = m_target->GetRagdoll();
    if (m_type == HM_WeaponType::FIRE_DRAGON && !m_target->IsBoxPartType()) ragdoll.AllAlivePartsStartBurn();
    ragdoll.DealDamage(m_target->GetPartType(), m_damage, HandModeToPlacementWeaponId(m_type));
  }

  void StartBreath() {
    m_breath->m_leavesPatches = true;
    ShowBreath(true);
    if (m_heard) return;
    m_heard = *this;
    audioSource()->Play();
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::FIRE_DRAGON_START_ATTACK);
  }

  void StopAttack() override {
    ShowBreath(false);
    if (m_heard.get() != this) return;
    m_heard = nullptr;
    audioSource()->Stop();
    audioSource()->PlayOneShot(m_breathEndAudio, 0.7f);
  }

  void ShowBreath(bool on) {
    m_breath->m_needFindDelayTime = on;
    m_breath->ParticlesOn(on);
    m_headAnim->SetBool("isAttacking", on);
  }

  Ref<DragonBreath> m_breath;
  Ref<Animator> m_headAnim;
  Clip m_breathEndAudio;
};

REGISTER_COMPONENT(HM_Dragon);

}  // namespace zorvath
