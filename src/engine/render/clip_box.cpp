/*
 * Works out the world boxes that clip each object: the constructor of InWorld walks down from
 * every live box's object and lists all it meets, and ClipUnder intersects the boxes listed for
 * one object.
 */
#include "engine/render/clip_box.h"

#include <algorithm>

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
  std::vector<const Object*> pending;
  for (std::size_t i = 0; i < m_boxes.size(); ++i) {
    pending.push_back(m_boxes[i].first);
    while (!pending.empty()) {
      const Object* object = pending.back();
      pending.pop_back();
      m_under.emplace_back(object, i);
      m_mayBeUnder[BitOf(object) / 64] |= std::uint64_t{1} << BitOf(object) % 64;
      pending.insert(pending.end(), object->Children().begin(), object->Children().end());
    }
  }
  // Sorted by object, so that ClipUnder finds all entries of one side by side.
  std::ranges::sort(m_under);
}

std::optional<Rect> ClipBox::InWorld::ClipUnder(const Object& drawn) const {
  std::optional<Rect> clip;
  const auto first = std::ranges::lower_bound(m_under, &drawn, {}, &std::pair<const Object*, std::size_t>::first);
  for (auto at = first; at != m_under.end() && at->first == &drawn; ++at) {
    const Rect& world = m_boxes[at->second].second;
    // 0 to 4 and 2 to 6 leave 2 to 4, while 0 to 4 and 6 to 8 leave an empty box at 4.
    clip = clip ? Rect{clip->Clamp(world.min), clip->Clamp(world.max)} : world;
  }
  return clip;
}

}  // namespace zorvath
