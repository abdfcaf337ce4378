#pragma once

#include <vector>

#include "game/grid/base_weapon.h"

namespace zorvath {

class Animator;
class HandRay;
class Particles;

// A sorcerer's hand that pours magic over the dummy: a run of quick, small hits, shown as wavy rays.
class Hand : public BaseWeapon {
 public:
  // -- For its finishing scene, which may also change its rotation speed until the next play

  void PlayAttackAnim();
  void PlayParticles();
  void StopParticles();
  void PlayHealParticles();
  void StopHealParticles();
  // The sound comes a moment later.
  void PlaySFX();
  void PlayStopSFX();
  Vec2 GetRayStartPos() const { return m_rayStartPos->Position(); }

  // A hit outside its attack cycle, for a HandBullet.
  void DealDamage(RagdollPart& part, Vec2 direction);
  // Adds m_rayCount plain rays to the template's.
  void CreateRay();

  const std::vector<Ref<HandRay>>& rays() const { return m_rays; }
  // The shares of a ray's length up to which its waves grow, and from which they shrink.
  float startFadeOffset() const { return m_startFadeOffset; }
  float endFadeOffset() const { return m_endFadeOffset; }
  // How many hands are sounding. Each further one is quieter.
  static int idleSounds() { return m_countIdleSounds; }

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { SetSounding(false); }

 private:
  void OnShot(RagdollPart& part, float distance) override;
  void StopAttaking() override;
  void ResetForPlayMode() override;
  void ResetForBuildingMode() override;
  void BeginRun();
  void CreateBullet();
  void UpdateRays();
  void UpdateSound();
  void SetSounding(bool sounding);

  static inline int m_countIdleSounds = 0;

  Ref<Animator> m_handAnim;
  // At the palm while it attacks and while it heals, and on the target.
  Ref<Particles> m_particles, m_healParticles, m_hitParticles;
  Ref<Object> m_rayStartPos;
  std::vector<Ref<HandRay>> m_rays;
  int m_rayCount = 1;
  float m_startFadeOffset = 1, m_endFadeOffset = 1;

  Ref<RagdollPart> m_targetPart;
  float m_originalRotationSpeed = 1, m_rayAlpha = 0, m_soundDelay = 0;
  bool m_inRun = false, m_isSoundPlaying = false;
};

}  // namespace zorvath
