/*
 * Remembers whether its object is in the water, and passes changes on.
 */
#include "game/weapons/environment/water/swimmer.h"

#include "engine/physics/body.h"

namespace zorvath {

REGISTER_COMPONENT(Swimmer);

void Swimmer::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_splash, m_splashesOnExit, m_drag, m_buoyancy); }

void Swimmer::SetInWater(bool inWater) {
  // Water repeats this call every physics step, so listeners must hear only real changes.
  if (std::exchange(m_inWater, inWater) == inWater) return;
  if (Body* body = TryGet<Body>(); body && m_drag) body->SetDrag(inWater ? *m_drag : 0);
  waterChanged.Fire(inWater);
}

}  // namespace zorvath
