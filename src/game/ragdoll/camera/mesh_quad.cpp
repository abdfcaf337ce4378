/*
 * Gives picture and quad the same box, centred on the object, so they coincide.
 */
#include "game/ragdoll/camera/mesh_quad.h"

namespace zorvath {

REGISTER_COMPONENT(MeshQuad);

void MeshQuad::Show(std::shared_ptr<Texture> picture, Vec2 size) {
  const Rect box = Rect::Around({0, 0}, size);
  SetImage({std::move(picture), box});
  SetQuad(box);
}

}  // namespace zorvath
