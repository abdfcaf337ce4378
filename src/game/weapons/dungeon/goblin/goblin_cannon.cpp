#include "game/weapons/dungeon/goblin/goblin_cannon.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/core/sound/sound_manager.h"
#include "game/weapons/dungeon/goblin/goblin.h"

namespace zorvath {
namespace {

// Turns of a cog for one of the barrel, the other way.
constexpr float COG_RATIO = 2;

}  // namespace

REGISTER_COMPONENT(GoblinCannon);

void GoblinCannon::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_goblinPref, m_animator, m_goblinArt, m_cogs);
  DECLARE_ACTIONS(fields, &GoblinCannon::CreateGoblin);
}

void GoblinCannon::PlayMode() {
  BaseWeapon::PlayMode();
  ChangeState(S_SHOT);
}

void GoblinCannon::Update() {
  UpdateReload();
  UpdateGoblinInCannon();
  UpdateCog();
}

// The head in the muzzle never shows upside down.
void GoblinCannon::UpdateGoblinInCannon() {
  const float z = Repeat(m_weaponObj->Angle(), 360);
  m_goblinArt->SetLocalScale({1, z > 90 && z < 270 ? -1.f : 1.f});
}

// The cogs follow the barrel's turn from frame to frame; a turn past 0 adds whole turns.
void GoblinCannon::UpdateCog() {
  const float z = Repeat(m_weaponObj->Angle(), 360);
  for (const Ref<Object>& cog : m_cogs) cog->Rotate((m_prevAngle - z) * COG_RATIO);
  m_prevAngle = z;
}

// The next goblin climbs in just in time for its shot.
void GoblinCannon::UpdateReload() {
  if (m_reloadedGoblin || !HaveAmmo() || GetState() != S_AIM) return;
  if (m_attackDelay - m_delay > m_animator->LengthOf("m_cannon_load")) return;
  m_reloadedGoblin = true;
  m_animator->SetTrigger("reload");
}

void GoblinCannon::Attack(RagdollPart&, float) {
  m_animator->SetTrigger("attack");
  ChangeState(S_AIM);
  m_reloadedGoblin = false;
  --m_ammo;
}

void GoblinCannon::CreateGoblin() {
  m_goblin = m_goblinPref.Instantiate().Get<Goblin>();
  m_goblin->object().SetName("goblin");
  m_goblin->FireFrom(*m_weaponObj, m_damage);
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::GOBLIN_CANNON);
}

void GoblinCannon::ResetForBuildingMode() {
  m_animator->Restart();
  m_reloadedGoblin = true;
  for (const Ref<Object>& cog : m_cogs) cog->SetLocalAngle(0);
}

}  // namespace zorvath
