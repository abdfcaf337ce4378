#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace zorvath {

class Body;

// A shape that blocks, or as a trigger only notices. It belongs to the nearest body on its object or above it, and is
// static without one. It follows its object's pose, scale and mirroring. Every kind has these fields:
//
//   {offset: [0, 0], trigger: false, friction: 0.4, bounciness: 0}
//
// Two colliders meet when their layers do and at least one has a body; solid ones also need a dynamic body. When one
// is switched off, the contact ends as if it had left; when one is destroyed, nobody is told.
class Collider : public Component, private ObjectObserver {
 public:
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset);
  bool IsTrigger() const { return m_trigger; }
  void SetTrigger(bool trigger);
  void SetFriction(float friction);
  void SetBounciness(float bounciness);

  // Null for a static collider.
  Body* GetBody() const;
  // In the world, right at once after a move, and also while the collider is off.
  Rect Bounds() const;
  bool Contains(Vec2 worldPoint) const;

  void Declare(Fields& fields) override;
  void OnFieldsChanged() override { Reshape(); }
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroy() override;

 protected:
  // A convex polygon, or a circle round its one point.
  struct Piece {
    std::vector<Vec2> points;
    float radius = 0;
  };

  // The shape before the offset; nothing when it is empty.
  virtual std::vector<Piece> Pieces() const = 0;
  void Reshape();

 private:
  friend class Body;
  friend class ContactTracker;
  friend class Solver;

  void OnMoved() override;
  void OnReparented() override { Touch(); }
  void OnLayerChanged() override;
  void Touch();
  const std::vector<Piece>& CachedPieces() const;

  void Sync();
  void PlaceStaticBody();
  void BuildFixtures();
  void DestroyFixtures();
  void Detach();
  void Refilter();

  Vec2 m_offset{};
  bool m_trigger = false;
  float m_friction = 0.4f, m_bounciness = 0;

  mutable std::vector<Piece> m_pieces;
  mutable bool m_piecesStale = true;
  // Its body's, or a static one of its own.
  b2Body* m_host = nullptr;
  Ref<Body> m_body;
  bool m_ownsHost = false;
  std::vector<b2Fixture*> m_fixtures;
  Affine m_inHost;
  // Rises each time that it is switched on, so that its contacts begin afresh.
  std::uint32_t m_life = 0;
  bool m_known = false, m_queued = false, m_shapeStale = true, m_filterStale = false, m_warnedEmpty = false;
};

// BoxCollider: {size: [1, 1]}
class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size);
  void Declare(Fields& fields) override;

 private:
  std::vector<Piece> Pieces() const override;

  Vec2 m_size{1, 1};
};

// CircleCollider: {radius: 0.5}. It stays round: the greater of the two scales counts.
class CircleCollider : public Collider {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius);
  void Declare(Fields& fields) override;

 private:
  std::vector<Piece> Pieces() const override;

  float m_radius = 0.5f;
};

// PolygonCollider: {points: [[0, 0], [1, 0], [0, 1]]}. Any outline that does not cross itself, either way round.
class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return m_points; }
  void SetPoints(std::vector<Vec2> points);
  void Declare(Fields& fields) override;

 private:
  std::vector<Piece> Pieces() const override;

  std::vector<Vec2> m_points;
};

// Two solid colliders touching, as the one whose component is told sees it.
struct Contact {
  Collider& own;
  Collider& other;
  Vec2 point;
  // From the other collider towards this one: a floor's points up.
  Vec2 normal;
  // The other's velocity less this one's; when the contact begins, as they were before the impact.
  Vec2 relativeVelocity;
};

}  // namespace zorvath
