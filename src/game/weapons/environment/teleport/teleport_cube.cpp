/*
 * Caps the cube's speed at each update, counts its trips through Teleportable's leaving event, and
 * turns its first touch of a living part into an explosion that hurts the whole dummy.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/functions.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleportable.h"

namespace zorvath {

// A cube that tumbles from mouth to mouth until it meets the dummy and blows up. No weapon launches one.
class TeleportCube : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_explosion, m_maxSpeed, m_damageRadius, m_impulse, m_damage);
  }

  void OnCreate() override {
    Get<Teleportable>().leaving.Subscribe(*this, [](const Passage&) { Achievement31::Progress(); });
  }

  void Update() override { Get<Body>().SetVelocity(ClampLength(Get<Body>().Velocity(), m_maxSpeed)); }

  void OnContactBegin(const Contact& contact) override {
    const RagdollPart* part = LivePartOf(contact.other);
    // Several parts can touch the cube before it is gone. Once it is doomed, further contacts are
    // ignored, so it explodes and does its damage once.
    if (!part || IsDoomed()) return;
    Ragdoll& ragdoll = part->GetRagdoll();
    Object& explosion = m_explosion.Instantiate(Position());
    Functions::ExplotionDamageAndImpulse(ragdoll, Position(), m_damageRadius, m_impulse, m_damage, TELEPORT, nullptr);
    // Asked after the damage is dealt, since this very blast may have killed the dummy. The
    // explosion then moves to the layer of the finishing scene.
    if (ragdoll.isDead()) explosion.SetLayerOfSubtree("fatality");
    SoundManager::PlayTeleportCubeExplosion(1);
    object().Destroy();
  }

 private:
  Template m_explosion;
  float m_maxSpeed = 10, m_damageRadius = 1.5f, m_impulse = 5, m_damage = 10;
};

REGISTER_COMPONENT(TeleportCube);

}  // namespace zorvath
