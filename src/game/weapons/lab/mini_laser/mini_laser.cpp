/*
 * Gives a tripwire pair its look, sound and burn. Play mode aims and animates both connected ends,
 * but the main one alone shows the line and starts its hum. PartEntered and PartLeft keep the
 * request to attack, and once the ammo is gone Update fades the line out.
 */
#include "game/weapons/lab/mini_laser/mini_laser.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/geometry.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/beams.h"

namespace zorvath {
namespace {

constexpr float IDLE_VOLUME = 0.1f;

}  // namespace

REGISTER_COMPONENT(MiniLaser);

void MiniLaser::Declare(Fields& fields) {
  Tripwire::Declare(fields);
  DECLARE_FIELDS(fields, m_anim, m_img, m_burn, m_fadeTime);
}

void MiniLaser::Update() {
  Tripwire::Update();
  if (GetState() == S_IDLE_BUILDING_MODE && GetConnectedPart()) SetHeading(*m_weaponObj, Span());
  if (HaveAmmo()) return;
  m_anim->SetBool("attack", false);
  if (m_img->IsActive()) FadeLine();
}

void MiniLaser::FadeLine() {
  Get<SoundSource>().Stop();
  // The height starts at 1 and loses its share each frame: with a fade time of 2, half a second
  // takes away 0.25. At zero or below the line is switched off, which also ends the calls from
  // Update.
  const Vec2 scale = m_img->LocalScale() - Vec2(0, Time::Delta() / m_fadeTime);
  m_img->SetLocalScale(scale);
  m_img->SetActive(scale.y > 0);
}

void MiniLaser::PartEntered(RagdollPart& part) {
  if (GetState() != S_SHOT) return;
  m_needAttack = true;
  m_lastPart = part;
}

void MiniLaser::OnShot(RagdollPart& part, float /*distance*/) {
  m_burn->object().SetPosition(NearestPointOnLine(GetCenterPos(), GetCenterPos() + Span(), part.GetPosition(), true));
  m_burn->Play();
  Achievement101::Progress(m_ray);
}

void MiniLaser::ResetForPlayMode() {
  Tripwire::ResetForPlayMode();
  if (!GetConnectedPart()) return;
  SetHeading(*m_weaponObj, Span());
  m_anim->SetBool("attack", true);
  // The pair shares one line, so the second end stops here; otherwise the line and hum would be
  // doubled and the pair counted twice.
  if (!IsMain()) return;

  m_img->SetActive(true);
  // The height of 1 also undoes the fade of the last play.
  m_img->SetLocalScale({Length(Span()), 1});
  SoundManager::SetIdleSound(Get<SoundSource>(), WeaponSoundType::LASER_WALL_IDLE, IDLE_VOLUME, false);
  if (IsBlockSide(GetPlacement()) || IsBlockSide(GetConnectedPart()->GetPlacement())) {
    Achievement103::IncMinilasersCount();
  }
}

void MiniLaser::ResetForBuildingMode() {
  Tripwire::ResetForBuildingMode();
  m_anim->Restart();
  m_img->SetActive(false);
  Get<SoundSource>().Stop();
}

}  // namespace zorvath
