/*
 * Spins the body from Start on and turns contacts with the dummy's parts into hits, until no
 * ammunition is left and the object is switched off.
 */
#include "game/weapons/lab/axe/axe.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {

REGISTER_COMPONENT(Axe);

void Axe::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_angularVelocity);
}

void Axe::Start() {
  BaseWeapon::Start();
  Get<Body>().SetAngularVelocity(m_angularVelocity);
}

void Axe::OnContactBegin(const Contact& contact) {
  RagdollPart* part = PartOf(contact.other);
  // Once S_HIDEN is set, further contacts do nothing.
  if (part && GetState() != S_HIDEN) Attack(*part, 0);
}

void Axe::Attack(RagdollPart& part, float distance) {
  Shot(part, distance, true);
  if (HaveAmmo()) return;
  ChangeState(S_HIDEN);
  object().SetActive(false);
}

}  // namespace zorvath
