#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

class RagdollPart;

// A grenade that bounces about until it touches a live part. That of an upgraded launcher gets angrier as it bounces.
class GranatometBullet : public Component {
 public:
  void Init(int weaponLevel) { m_weaponLvl = weaponLevel; }
  // For an animation: stops it where it lies, upright, out of reach and out of sight.
  void Disable();
  // To each part in the blast, before it falls off with distance.
  float damage() const { return m_stages.at(m_stage).damage; }

  void Declare(Fields& fields) override;
  void OnContactBegin(const Contact& contact) override;

 private:
  struct Stage {
    // How many it takes to get there.
    int bounces = 0;
    float damage = 0;
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, bounces, damage); }
  };

  void Bounce(const Contact& contact);
  void Explode(RagdollPart& part);

  std::vector<Stage> m_stages;
  float m_explotionRadius = 1.5f, m_explotionImpulse = 3;

  int m_weaponLvl = 1, m_bounces = 0;
  std::size_t m_stage = 0;
  bool m_exploded = false;
  // Its last bounce was off an axe's blade.
  bool m_hitWithAxe = false;
};

}  // namespace zorvath
