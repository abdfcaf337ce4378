/*
 * Passes a displacement to the lens's material and switches the sprite to match; while
 * m_usePublicDis is set, AfterUpdate writes the animated value over the one set before it.
 */
#include "game/weapons/lab/blackhole/blackhole_mesh.h"

#include "engine/render/sprite.h"

namespace zorvath {

REGISTER_COMPONENT(BlackholeMesh);

void BlackholeMesh::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_publicDis, m_usePublicDis); }

void BlackholeMesh::SetDisplacement(float displacement) {
  auto& lens = Get<Sprite>();
  // Drawing it costs a copy of the screen.
  lens.SetEnabled(displacement != 0);
  lens.material().Set("_mul", displacement);
}

void BlackholeMesh::AfterUpdate() {
  if (m_usePublicDis) SetDisplacement(m_publicDis);
}

}  // namespace zorvath
