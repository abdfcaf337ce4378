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
  static constexpr float END_VOLUME = 0.7f, LOOP_DELAY = 0.2f;

  void Attack() override {
    if (!IsCanBeBought()) return RunOutOfMoney();
    Buy();
    if (!m_breath->particlesOn()) StartBreath();
    HM_BaseRangedWeapon::Attack();
    Ragdoll& ragdoll = m_target->GetRagdoll();
    if (m_type == HM_WeaponType::FIRE_DRAGON && !m_target->IsBoxPartType()) ragdoll.AllAlivePartsStartBurn();
    ragdoll.DealDamage(m_target->GetPartType(), m_damage, HandModeToPlacementWeaponId(m_type));
  }

  // The breath sounds its end only once in a dragon's life for want of money, and dies away once the player lets go.
  void RunOutOfMoney() {
    if (SoundSource* source = audioSource(); source->IsPlaying() && std::exchange(m_lastSound, false)) {
      source->Stop();
      source->PlayOneShot(m_breathEndAudio, END_VOLUME);
    }
    if (m_inAttack) StopAttack();
  }

  void StartBreath() {
    m_breath->m_leavesPatches = true;
    ShowBreath(true);
    if (m_heard) return;
    m_heard = *this;
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::FIRE_DRAGON_START_ATTACK);
    audioSource()->Play(LOOP_DELAY);
  }

  void StopAttack() override {
    ShowBreath(false);
    if (m_heard.get() != this) return;
    m_heard = nullptr;
    audioSource()->Stop();
    audioSource()->PlayOneShot(m_breathEndAudio, END_VOLUME);
  }

  void ShowBreath(bool on) {
    m_breath->m_needFindDelayTime = on;
    m_breath->ParticlesOn(on);
    m_headAnim->SetBool("isAttacking", on);
  }

  Ref<DragonBreath> m_breath;
  Ref<Animator> m_headAnim;
  Clip m_breathEndAudio;
  // Until the end sound for want of money has played.
  bool m_lastSound = true;
};

REGISTER_COMPONENT(HM_Dragon);

}  // namespace zorvath
