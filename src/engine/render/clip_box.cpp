#include "engine/render/clip_box.h"

namespace zorvath {
namespace {

std::vector<const ClipBox*> boxes;

}  // namespace

REGISTER_COMPONENT(ClipBox);

ClipBox::ClipBox() { boxes.push_back(this); }

ClipBox::~ClipBox() { std::erase(boxes, this); }

ClipBox::InWorld::InWorld() {
  for (const ClipBox* box : boxes) {
    if (box->IsLive()) m_boxes.emplace_back(&box->object(), box->object().DrawMatrix().Bounds(box->m_box));
  }
}

std::optional<Rect> ClipBox::InWorld::ClipOf(const Object& drawn) const {
  std::optional<Rect> clip;
  for (const auto& [holder, world] : m_boxes) {
    if (!drawn.IsUnder(*holder)) continue;
    clip = clip ? Rect{clip->Clamp(world.min), clip->Clamp(world.max)} : world;
  }
  return clip;
}

}  // namespace zorvath
