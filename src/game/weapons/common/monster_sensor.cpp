/*
 * Sets a Monstro on fire or freezes it when it enters the spray; the two sensors differ only in
 * which of these they call.
 */
#include "game/weapons/common/monster_sensor.h"

#include "engine/physics/collider.h"
#include "game/weapons/common/fire_and_frost.h"
#include "game/weapons/lab/monstro/monstro.h"

namespace zorvath {

REGISTER_COMPONENT(FireMonsterSensor);
REGISTER_COMPONENT(IceMonsterSensor);

void MonsterSensor::OnTriggerEnter(Collider& other) {
  FireAndFrost* creature = FireAndFrost::Of(other);
  if (!creature || !other.object().TryGetAbove<Monstro>()) return;
  // Asked only on entry: a Monstro that is already inside when the attack begins is not sprayed
  // until it enters again.
  if (object().GetAbove<BaseWeapon>().IsAttacking()) Spray(*creature);
}

void FireMonsterSensor::Spray(FireAndFrost& monster) const { monster.Burn(); }

void IceMonsterSensor::Spray(FireAndFrost& monster) const { monster.Freez(); }

}  // namespace zorvath
