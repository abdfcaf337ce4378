#pragma once

#include "engine/scene/component.h"
#include "game/handmode/hm_weapon_type.h"
#include "game/ragdoll/camera/outline.h"

namespace zorvath {

class SoundSource;

// A weapon of the hand mode: the player holds it under a finger, and pays for every attack. An override of Declare,
// Start or Update calls the base's first.
class HM_BaseWeapon : public Component, public Outlined {
 public:
  // In the world: the mouse or the first finger, or where it last was.
  static Vec2 PointerInWorld();
  static int TouchCount();
  // Whether the pointer is in the room, and the picker is closed.
  static bool isCanAttack();

  HM_WeaponType type() const { return m_type; }
  // The weapon whose finishing scene its kills end in.
  virtual WeaponType KillsAs() const { return HandModeToPlacementWeaponId(m_type); }
  int price() const { return m_price; }
  float priceOffset() const { return m_priceOffset; }
  float weaponSizeY() const { return m_weaponSizeY; }
  // Its own, or the first under it; null without one.
  SoundSource* audioSource() const;
  // Where other weapons aim.
  virtual Vec2 GetPosition() const { return m_aimObj ? m_aimObj->Position() : Position(); }
  // What its price floats over, raised by the price offset.
  virtual Vec2 PriceAnchor() const { return Position(); }
  Object* outlineObj() const override { return m_objForOutline.get(); }

  // False while the hand waits for it to come back; it then shows no price.
  virtual bool isReady() const { return true; }
  bool IsCanBeBought() const;
  void Buy() const;

  void Declare(Fields& fields) override;
  void Update() override;

 protected:
  // A finger hides what is under it, so weapons are held this far from it.
  static constexpr float MOBILE_OFFSET = 2;

  // The first finger, or where it was last down. A hovering mouse is no finger.
  Vec2 FingerPoint();
  // That point, moved towards the middle of the screen.
  Vec2 BesideFinger();
  // Leaves this one in the room, and puts a new one of its type in the hand.
  Object& HandOverToFreshOne();

  HM_WeaponType m_type = HM_WeaponType::NONE;
  int m_price = 50;
  float m_damage = 120;
  float m_attackDelay = 0.2f;
  // Seconds since the last attack.
  float m_currAttackDelay = 0;
  Ref<Object> m_aimObj;

 private:
  // A hidden child with its silhouette.
  Ref<Object> m_objForOutline;
  // Its height in a formation, and the height of the price label over it.
  float m_weaponSizeY = 0.4f, m_priceOffset = 0.5f;
  std::optional<Vec2> m_prevTouchPos;
};

// On or above a body that a balloon can be tied to.
class HM_IsCanBeHold : public Component {};

}  // namespace zorvath
