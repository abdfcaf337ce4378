/*
 * Turns hidden silhouettes into one picture and leaves it on a quad in the room. The Show methods
 * choose the silhouettes, and Photograph lends them a private layer for a single render, for which
 * Frame first fits the camera and the quad. Layers are put back straight afterwards, so the
 * subjects are changed only during the call.
 */
#include "game/ragdoll/camera/outline.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/core/clear_screen.h"
#include "game/core/game.h"
#include "game/handmode/hm_room.h"
#include "game/ragdoll/camera/mesh_quad.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath {
namespace {

constexpr int ORDER = 300;
constexpr int ORDER_IN_WATER = 140;
// The one layer that the outline camera sees, and on which nothing else is drawn.
constexpr auto PHOTO_LAYER = "Ignore Raycast";

bool IsWiping() { return ClearScreen::instance().inClear(); }

// The silhouettes with everything under them, but for masks.
std::vector<Object*> Subjects(const std::vector<Object*>& silhouettes) {
  // Masks keep their own layer, so the outline camera does not see them and they add nothing to
  // the bounds.
  const Layer masks("spickesMask");
  std::vector<Object*> subjects;
  for (Object* silhouette : silhouettes) {
    silhouette->ForSubtree([&](Object& object) {
      if (object.GetLayer() != masks) subjects.push_back(&object);
    });
  }
  return subjects;
}

}  // namespace

REGISTER_COMPONENT(Outline);

void Outline::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_mesh, m_camera, m_thickness); }

void Outline::ShowRagdollOutline() {
  const Ragdoll* ragdoll = Game::instance().GetRagdoll();
  if (ragdoll && !IsWiping()) Photograph(ragdoll->GetOulineObjects(), true);
}

void Outline::ShowRagdollPart(int partType) {
  const Ragdoll* ragdoll = Game::instance().GetRagdoll();
  if (!ragdoll || IsWiping()) return;
  Object& silhouette = ragdoll->GetOulineObject(partType);
  if (HM_Room::instance().IsObjInHMWater(silhouette)) ChangeLayerForWater();
  Photograph({&silhouette}, true);
}

void Outline::ShowHandModeObj(Object& weapon, bool needHideOutlineObj) {
  Outlined& outlined = weapon.Get<Outlined>();
  if (!outlined.outlineObj() || IsWiping()) return;
  HM_Room::instance().IsObjInHMWater(weapon) ? ChangeLayerForWater() : ResetLayer();
  // Nothing returns early from here on, so each ConfigOutline is matched by a ResetOutline.
  outlined.ConfigOutline();
  Photograph({outlined.outlineObj()}, needHideOutlineObj);
  outlined.ResetOutline();
}

void Outline::Hide() { m_mesh->object().SetActive(false); }

bool Outline::isShowing() const { return m_mesh->IsLive(); }

void Outline::ResetLayer() { m_mesh->SetOrder(ORDER); }

void Outline::ChangeLayerForWater() { m_mesh->SetOrder(ORDER_IN_WATER); }

void Outline::Photograph(const std::vector<Object*>& silhouettes, bool hideAfter) {
  // Must come before Frame, which skips sprites that are not live and would find no bounds for a
  // hidden silhouette.
  for (Object* silhouette : silhouettes) silhouette->SetActive(true);
  const std::vector<Object*> subjects = Subjects(silhouettes);
  std::vector<Layer> ownLayers;
  for (Object* subject : subjects) {
    ownLayers.push_back(subject->GetLayer());
    subject->SetLayer(PHOTO_LAYER);
  }

  Frame(subjects);
  m_camera->Render();
  m_mesh->object().SetActive(true);

  // Both lists were filled in the same order, so an index pairs each subject with its former
  // layer.
  for (std::size_t i = 0; i < subjects.size(); ++i) subjects[i]->SetLayer(ownLayers[i]);
  for (Object* silhouette : silhouettes) silhouette->SetActive(!hideAfter);
}

// Finding the edge costs many samples a pixel, so the picture covers no more of the room than it must.
void Outline::Frame(const std::vector<Object*>& subjects) {
  // Starts empty rather than as a zero rectangle, which would stretch the bounds to the world's
  // origin.
  std::optional<Rect> bounds;
  for (const Object* subject : subjects) {
    const Sprite* sprite = subject->TryGet<Sprite>();
    if (!sprite || !sprite->IsLive()) continue;
    const Rect box = sprite->Bounds();
    bounds = bounds.value_or(box).Including(box.min).Including(box.max);
  }
  const Rect area = bounds.value_or(Rect{});
  // A square with a margin of two thicknesses on each side, which leaves room for the edge.
  // Subjects 1 by 2 units at thickness 0.06 give a side of 2.24 and a camera size of 1.12.
  const float side = std::max(area.Size().x, area.Size().y) + 4 * m_thickness;
  object().SetPosition(area.Centre());
  m_camera->SetSize(side / 2);
  m_mesh->Show(m_camera->Target(), {side, side});
  // Given as a share of the picture's side, here 0.06 / 2.24 or about 0.027, so that the edge is
  // equally wide round large and small subjects.
  m_mesh->material().Set("_Thickness", m_thickness / side);
}

}  // namespace zorvath
