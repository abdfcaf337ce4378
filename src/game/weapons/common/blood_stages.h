#pragma once

#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"
#include "game/gui/skins/skin.h"

namespace zorvath {

// The stain that grows on a blade, in the blood of the skin that it hurt. Its object lies over the blade and has a
// Sprite with no image; the stages, least first, are drawn for each skin (SkinPictures), and a stain takes those of the
// skin that is worn when it first shows after a clean.
//
//   BloodStages:
//     m_stages: {default: [saw.svg#blood0, saw.svg#blood1], Robot: [saw.svg#oil0, saw.svg#oil1], ...}
//     m_mirrors: true
//     m_soakTime: 0.3
//
// A blade that is stained a new way in each play lists its ways instead, and takes one at random at the start of a
// play:
//
//   BloodStages: {m_variants: [{default: [axe.svg#blood0, axe.svg#blood1], ...}, {default: [axe.svg#tip0, ...]}]}
class BloodStages : public Component {
 public:
  static constexpr int CLEAN = -1;

  int stage() const { return m_stage; }
  int count() const { return static_cast<int>(Way().Current().size()); }

  // Counted from 0. Beyond the last stage it shows the last.
  void Show(int stage);
  void Advance() { Show(m_stage + 1); }
  // Spreads the stages evenly over a load: any share above 0 shows the first, and 1 the last.
  void ShowShare(float share);
  void Clear() { Show(CLEAN); }
  // Cleans it, and takes one of its ways at random, as the worn skin has it.
  void PickVariant();

  // The same for every stain on the object and under it.
  static void ShowAll(Object& blades, int stage);
  static void ShowShareOnAll(Object& blades, float share);
  static void ClearAll(Object& blades) { ShowAll(blades, CLEAN); }
  static void PickVariantOnAll(Object& blades);

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  const SkinPictures& Way() const { return m_way ? *m_way : m_stages; }

  SkinPictures m_stages;
  std::vector<SkinPictures> m_variants;
  const SkinPictures* m_way = nullptr;
  // Those of the skin that the stain is in, from its first stage after a clean.
  std::vector<SpriteImage> m_worn;
  // Every other fresh stain is turned over about the blade's x axis, so that no two plays look alike.
  bool m_mirrors = false;
  // Seconds over which a new stage fades in.
  float m_soakTime = 0;

  int m_stage = CLEAN;
};

}  // namespace zorvath
