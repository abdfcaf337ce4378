#pragma once

#include <array>
#include <deque>

#include "engine/scene/component.h"

namespace zorvath {

class BloodDecal;
class Pool;
class Ragdoll;
class RagdollPart;

// Owns the mess that weapons leave in the room: blood, scorch marks, and the shadows that a shock burns into the wall.
class DecalManager : public Component, public Single<DecalManager> {
 public:
  // Beyond this many, the oldest marks fade.
  static constexpr std::size_t MAX_DECALS = 500;

  // Blood for a hit at `position`, thrown along `aim`. `part` may be null; a box adds what it is filled with.
  // Nothing is spilt while the player builds.
  void SpawnAllBlood(const RagdollPart* part, Vec2 position, Vec2 aim, float scaleMul = 1, bool spawnDecal = true,
                     bool spawnParticles = true);
  void SpawnOnlyBloodDeal(Vec2 position, float angle, float scaleMul);
  // `partType` only matters when it is a box's.
  void SpawnBloodParticles(Vec2 position, float angle, int partType = 0);
  void SpawnAxeBlood(Vec2 position, Vec2 aim, bool clockwise);
  void SpawnExplotionDecal(Vec2 position, float scale);
  void SpawnRagdollShockDecal(const Ragdoll& ragdoll);

  // Clears the middle of the room, or all of it, for a finishing scene.
  void HideCenterBlood();
  void HideAllCenterBlood();
  void DestroyAllBlood();
  // Those that are on show and not fading.
  std::size_t DecalCount() const { return m_decalList.size(); }

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  void PlaceDecal(Pool& pool, Vec2 position, float angle, Vec2 scale, float depth);
  float NextDepth();
  void ForgetHiddenDecals();

  Template m_shockDecal;
  // For boxes 1 to 3.
  std::array<Template, 3> m_boxSplashes;
  Ref<Object> m_shockHolder;

  // Oldest first.
  std::deque<Ref<BloodDecal>> m_decalList;
  float m_bloodZPos = 1;
};

}  // namespace zorvath
