/*
 * Looks up the child objects that show a body part's state, once in OnCreate, and afterwards
 * switches them by enumeration index. An emitter that has no child stays null, and Emit and Bleed
 * pass over it; overlays are dereferenced without such a test, so they must all exist. No state is
 * kept here besides: Fade reads the current alpha back from the sprite.
 */
#include "game/ragdoll/part_looks.h"

#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "game/gui/skins/blood_switcher.h"

namespace zorvath {
namespace {

// In the order of the enumerations.
constexpr const char* EMITTER_NAMES[] = {"fire", "ice_sparks", "poison_part",  "lighting",
                                         "air",  "voodoo_big", "voodoo_small", "blood"};
// OnCreate checks only the count, so two swapped names would compile and show the wrong picture:
// needle must stay at index 2, the place of Overlay::straws.
constexpr const char* OVERLAY_NAMES[] = {"bullets", "blades", "needle", "fire_img", "ice", "poison", "web"};

}  // namespace

REGISTER_COMPONENT(PartLooks);

void PartLooks::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_strawSprites, m_webSprites); }

void PartLooks::OnCreate() {
  static_assert(std::size(EMITTER_NAMES) == static_cast<std::size_t>(Emitter::COUNT));
  static_assert(std::size(OVERLAY_NAMES) == static_cast<std::size_t>(Overlay::COUNT));
  for (std::size_t i = 0; i < m_emitters.size(); ++i) {
    if (const Object* child = object().FindChild(EMITTER_NAMES[i])) m_emitters[i] = child->Get<Particles>();
  }
  for (std::size_t i = 0; i < m_overlays.size(); ++i) m_overlays[i] = Child(OVERLAY_NAMES[i]).Get<Sprite>();
}

void PartLooks::Emit(Emitter emitter, bool on) {
  if (Particles* particles = Find(emitter)) on ? particles->Play() : particles->Stop();
}

void PartLooks::Bleed() {
  Particles* blood = Find(Emitter::blood);
  if (!blood) return;
  for (auto* switcher : blood->object().GetAllBelow<BloodSwitcher>()) switcher->ChangeBlood();
  blood->Play();
}

// Sets both emitters, so a target that goes from 1.5 to 0.5 stops the growing effect as it starts
// the shrinking one.
void PartLooks::ShowVoodoo(float targetScale) {
  Emit(Emitter::growing, targetScale > 1);
  Emit(Emitter::shrinking, targetScale < 1);
}

void PartLooks::SetAlpha(Overlay overlay, float alpha) { GetOverlay(overlay).SetAlpha(alpha); }

float PartLooks::Fade(Overlay overlay, float target, float step) {
  const float alpha = MoveTowards(GetOverlay(overlay).Alpha(), target, step);
  SetAlpha(overlay, alpha);
  return alpha;
}

void PartLooks::ShowStraws(int level) {
  GetOverlay(Overlay::straws).SetImage(level > 0 ? m_strawSprites.at(level - 1) : SpriteImage());
}

void PartLooks::ShowWeb(float growth) {
  // With 4 sprites, a growth of 0.5 picks frame 2; a growth of 1 gives 4, which is held to 3, the
  // last.
  const auto frame = static_cast<std::size_t>(growth * static_cast<float>(m_webSprites.size()));
  GetOverlay(Overlay::web).SetImage(m_webSprites.at(std::min(frame, m_webSprites.size() - 1)));
}

void PartLooks::SetVisible(bool visible) {
  if (auto* own = TryGet<Sprite>()) own->SetEnabled(visible);
  for (const auto& overlay : m_overlays) overlay->SetEnabled(visible);
}

}  // namespace zorvath
