#pragma once

#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"

namespace zorvath {

class mArbalet;
class RagdollPart;
class Sprite;
class Trail;

// The arbalest's bolt, whose origin is its tip. It points where it flies, and stays in the wall or the part that it
// hits.
class ArbaletBolt : public Component {
 public:
  // Sends it off along its x axis.
  void Init(mArbalet& arbalet, float force);

  void Declare(Fields& fields) override;
  void PhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;

 private:
  void Stick(Vec2 tip);
  void HitWall(Vec2 point);
  void HitPart(RagdollPart& part, Vec2 point);

  Ref<Trail> m_trail;
  Ref<Sprite> m_crack;
  std::vector<SpriteImage> m_cracks;

  Ref<mArbalet> m_arbalet;
  bool m_stuck = false;
};

}  // namespace zorvath
