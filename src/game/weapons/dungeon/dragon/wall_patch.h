#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/weapons/dungeon/dragon/dragon_type.h"

namespace zorvath {

class RagdollPart;

// What a dragon's breath leaves on a wall: it hurts the parts that touch it a few times, and goes away with age or
// under the other element. Its x axis points into the room.
class WallPatch : public Component {
 public:
  // Lays one on the room's wall, floor or roof on the side that the face struck looks away from, unless a weapon or
  // a patch is in the way. A patch of the other element gives way.
  static void CreateParticlesOnWall(Vec2 point, Vec2 normal, DragonType type, const Template& patch, float damage);
  static int WallParts() { return static_cast<int>(m_particlesOnWalls.size()); }
  static void DestroyAll();

  DragonType type() const { return m_type; }
  bool isDisappearing() const { return m_isDisappearing; }

  void Declare(Fields& fields) override;
  void OnActivate() override { m_particlesOnWalls.push_back(this); }
  void OnDeactivate() override { std::erase(m_particlesOnWalls, this); }
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  explicit WallPatch(DragonType type) : m_type(type) {}

  // It must go on to destroy its object.
  virtual void Disappear() = 0;
  // The part has been hurt. After the last hit the patch is destroyed.
  virtual void OnHit(RagdollPart& part, bool last) = 0;

 private:
  static bool MakeRoom(const Rect& box, DragonType type);
  void StartDisappear();

  static inline std::vector<WallPatch*> m_particlesOnWalls;

  // Its life, and the pause after a hit, in seconds.
  float m_maxTimeWork = 10, m_delay = 0;
  int m_maxActivationCount = 2;

  DragonType m_type;
  float m_damage = 0, m_currentTimeWork = 0, m_nextHitTime = 0;
  int m_currentActivationCount = 0;
  bool m_isDisappearing = false;
};

}  // namespace zorvath
