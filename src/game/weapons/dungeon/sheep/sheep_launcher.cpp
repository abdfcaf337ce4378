/*
 * Keeps one sheep waiting at the door and launches it when a part is in reach. In S_SHOT without a
 * sheep, Update opens the door, and the CreateSheep action then puts the next one there; Attack
 * sends it off, spends the ammunition and returns to aiming.
 */
#include "game/weapons/dungeon/sheep/sheep_launcher.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/core/sound/weapon_sound.h"
#include "game/weapons/dungeon/sheep/sheep.h"

namespace zorvath {
namespace {

constexpr float DOOR_VOLUME = 0.9f;

}  // namespace

REGISTER_COMPONENT(SheepLauncher);

void SheepLauncher::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_sheepPref, m_animator);
  DECLARE_ACTIONS(fields, &SheepLauncher::CreateSheep);
}

void SheepLauncher::Start() {
  BaseWeapon::Start();
  WeaponSound::PlaySheepDoor(audioSource(), DOOR_VOLUME);
}

void SheepLauncher::PlayMode() {
  BaseWeapon::PlayMode();
  m_delay = m_attackDelay;
}

void SheepLauncher::Update() {
  // m_inCreateSheep keeps the door from being triggered again every frame while it opens.
  if (GetState() != S_SHOT || m_currentSheep || m_inCreateSheep || !HaveAmmo()) return;
  m_inCreateSheep = true;
  m_animator->SetTrigger("open");
  WeaponSound::PlaySheepDoor(audioSource(), DOOR_VOLUME);
}

void SheepLauncher::CreateSheep() {
  m_inCreateSheep = false;
  if (m_currentSheep) return;
  m_currentSheep = m_sheepPref.Instantiate(Child("radius_renderer").Position(), &object()).Get<Sheep>();
}

// Without a sheep that is ready it stays in S_SHOT, and is asked again.
void SheepLauncher::Attack(RagdollPart& part, float) {
  if (!m_currentSheep || !m_currentSheep->isReady() || m_currentSheep->IsDoomed()) return;
  m_currentSheep->Attack(part);
  m_launchedSheeps.push_back(std::exchange(m_currentSheep, nullptr));
  --m_ammo;
  ChangeState(S_AIM);
}

void SheepLauncher::ResetForBuildingMode() {
  // Those that have already blown up are empty references here.
  for (const Ref<Sheep>& sheep : std::exchange(m_launchedSheeps, {})) {
    if (sheep) sheep->object().Destroy();
  }
  m_animator->Restart();
  // Keeps a sheep that still waits, and also clears m_inCreateSheep, which a door cut off while
  // opening would leave set.
  CreateSheep();
}

}  // namespace zorvath
