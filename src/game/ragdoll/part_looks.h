#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"

namespace zorvath {

class Particles;
class Sprite;

// The particles and overlays that show what state a body part is in. RagdollPart decides; this only shows.
// It finds them by the names that the template ragdoll/part gives them. An emitter may be left out.
class PartLooks : public Component {
 public:
  enum class Emitter { fire, frost, acid, shock, air, growing, shrinking, blood, COUNT };
  enum class Overlay { bullets, blades, straws, burn, ice, acid, web, COUNT };

  bool Has(Emitter emitter) const { return Find(emitter) != nullptr; }
  void Emit(Emitter emitter, bool on);
  // The burst of a part that dies.
  void Bleed();
  // For the size that the dummy is heading for; 1 shows nothing.
  void ShowVoodoo(float targetScale);

  Sprite& GetOverlay(Overlay overlay) const { return *m_overlays[static_cast<std::size_t>(overlay)]; }
  void SetAlpha(Overlay overlay, float alpha);
  // Returns the new alpha.
  float Fade(Overlay overlay, float target, float step);
  // From level 1.
  void ShowStraws(int level);
  // How far the web has grown; it is whole from 1.
  void ShowWeb(float growth);
  // The part's own picture, and everything that is painted on it.
  void SetVisible(bool visible);

  void Declare(Fields& fields) override;
  void OnCreate() override;

 private:
  Particles* Find(Emitter emitter) const { return m_emitters[static_cast<std::size_t>(emitter)].get(); }

  std::vector<SpriteImage> m_strawSprites, m_webSprites;
  std::array<Ref<Particles>, static_cast<std::size_t>(Emitter::COUNT)> m_emitters;
  std::array<Ref<Sprite>, static_cast<std::size_t>(Overlay::COUNT)> m_overlays;
};

}  // namespace zorvath
