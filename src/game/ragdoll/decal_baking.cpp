/*
 * Flattens child decals by rendering them and then destroying them, so that one picture stands in
 * for many objects. In both combiners the render must come before the children go.
 */
#include "game/ragdoll/decal_baking.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace zorvath {
namespace {

Rect ViewBox() { return Rect::Around({}, Camera::Main().View().Size()); }

// They are out of sight at once, and gone at the end of the frame.
void DestroyChildren(const Object& parent) {
  for (Object* child : parent.Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

}  // namespace

REGISTER_COMPONENT(BloodMesh);
REGISTER_COMPONENT(Combiner);
REGISTER_COMPONENT(Combiner2);

void BloodMesh::OnCreate() { Get<Mesh>().SetQuad(ViewBox()); }

void Combiner::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_camera); }

void Combiner::Screen() {
  m_camera->Render();
  // Read back into a texture of its own, so that the camera's next render does not alter it.
  const auto picture = Texture::FromPicture(m_camera->Target()->Read());
  DestroyChildren(object());

  Object& screen = Object::Create("screen", &object());
  screen.SetLayer("decals");
  Sprite& sprite = screen.Add<Sprite>();
  sprite.SetSortingLayer("decals");
  sprite.SetImage({picture, ViewBox()});
}

void Combiner2::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_camera1, m_camera2); }

Sequence Combiner2::Bake() {
  co_await NextFrame();
  m_camera1->Render();
  DestroyChildren(object());
  // The children now live on only in the first camera's target. The second camera copies that, and
  // the first then renders the copy, ending with a picture that no longer needs them.
  m_camera2->Render();
  m_camera1->Render();
}

}  // namespace zorvath
