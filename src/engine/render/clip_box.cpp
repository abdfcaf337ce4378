#include "engine/render/clip_box.h"

namespace zorvath {
namespace {

std::vector<const ClipBox*> boxes;

}  // namespace

REGISTER_COMPONENT(ClipBox);

ClipBox::ClipBox() { boxes.push_back(this); }

ClipBox::~ClipBox() { std::erase(boxes, this); }

std::optional<Rect> ClipBox::ClipOf(const Object& drawn) {
  std::optional<Rect> clip;
  for (const ClipBox* box : boxes) {
    if (!box->IsLive() || !drawn.IsUnder(box->object())) continue;
    const Rect world = box->object().DrawMatrix().Bounds(box->m_box);
    clip = clip ? Rect{clip->Clamp(world.min), clip->Clamp(world.max)} : world;
  }
  return clip;
}

}  // namespace zorvath
