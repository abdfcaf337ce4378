/*
 * Keeps one loaded fish on the weapon and replaces it while there is ammo. The fish itself calls
 * Reload when it bites; that moves it to the launched list and leaves the place empty, so
 * PhysicsStep can make the next one in the S_SHOT state. Going back to building clears the
 * launched fish and makes sure that a loaded one is there.
 */
#include "game/weapons/dungeon/fish/fish_generator.h"

#include "game/weapons/dungeon/fish/fish_collider.h"

namespace zorvath {

REGISTER_COMPONENT(mFishGenerator);

void mFishGenerator::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_fish, m_explode);
}

void mFishGenerator::ChangeDirection() {
  // This is used as an angle in degrees, which a new fish takes over too.
  m_rotationSpeed += 90;
  if (m_currentFish) m_currentFish->Aim(m_rotationSpeed);
}

void mFishGenerator::CreateFish() {
  m_currentFish = m_fish.Instantiate(Child("radius_renderer").Position(), &object()).Get<mFishCollider>();
  m_currentFish->object().SetName("dungeonFish");
  m_currentFish->Init(*this, m_explode);
  m_currentFish->Aim(m_rotationSpeed);
}

void mFishGenerator::PhysicsStep() {
  BaseWeapon::PhysicsStep();
  // A fish that has not bitten yet stays, so no second one is made on top of it.
  if (GetState() != S_SHOT || !HaveAmmo() || m_currentFish) return;
  CreateFish();
  m_currentFish->ShowArrow(false);
}

void mFishGenerator::Reload() {
  m_launchedFishes.push_back(std::exchange(m_currentFish, nullptr));
  --m_ammo;
  ChangeState(S_AIM);
}

void mFishGenerator::ResetForPlayMode() {
  if (m_currentFish) m_currentFish->ShowArrow(false);
}

void mFishGenerator::ResetForBuildingMode() {
  for (const Ref<mFishCollider>& fish : std::exchange(m_launchedFishes, {})) {
    // Fish that blew up or faded away have already destroyed themselves, and their entries are
    // empty.
    if (fish) fish->object().Destroy();
  }
  if (!m_currentFish) CreateFish();
  m_currentFish->ShowArrow(true);
}

}  // namespace zorvath
