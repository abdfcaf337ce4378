/*
 * Swaps the picture of a stain as its stage changes and fades the new one in. The other ways of
 * setting a stage all end in Show, which fixes the skin's pictures when a clean stain first shows;
 * Update then only raises the alpha.
 */
#include "game/weapons/common/blood_stages.h"

#include "engine/render/sprite.h"

namespace zorvath {

REGISTER_COMPONENT(BloodStages);

void BloodStages::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_stages, m_variants, m_mirrors, m_soakTime); }

void BloodStages::Show(int stage) {
  // With no stages count() is 0, both bounds are CLEAN, and the stain stays clean.
  stage = std::clamp(stage, CLEAN, count() - 1);
  if (stage == m_stage) return;

  Sprite& stain = Get<Sprite>();
  if (m_stage == CLEAN) {
    // Copied once, so a change of skin cannot alter a stain that already shows.
    m_worn = Way().Current();
    if (m_mirrors) stain.SetFlipY(Random::Chance(0.5f));
  }
  m_stage = stage;
  stain.SetImage(stage == CLEAN ? SpriteImage() : m_worn[static_cast<std::size_t>(stage)]);
  if (m_soakTime > 0) stain.SetAlpha(0);
}

void BloodStages::ShowShare(float share) {
  // With 3 stages a share of 0.5 gives ceil(1.5) - 1 = 1, the second stage; 0 gives -1, which is
  // CLEAN.
  Show(static_cast<int>(std::ceil(Clamp01(share) * static_cast<float>(count()))) - 1);
}

void BloodStages::PickVariant() {
  // Must come first: Show takes up new pictures only when it starts from CLEAN.
  Clear();
  if (!m_variants.empty()) m_way = &Random::Pick(m_variants);
}

void BloodStages::PickVariantOnAll(Object& blades) {
  for (BloodStages* stain : blades.GetAllBelow<BloodStages>()) stain->PickVariant();
}

void BloodStages::ShowAll(Object& blades, int stage) {
  for (BloodStages* stain : blades.GetAllBelow<BloodStages>()) stain->Show(stage);
}

void BloodStages::ShowShareOnAll(Object& blades, float share) {
  for (BloodStages* stain : blades.GetAllBelow<BloodStages>()) stain->ShowShare(share);
}

void BloodStages::Update() {
  if (m_soakTime <= 0 || m_stage == CLEAN) return;
  Sprite& stain = Get<Sprite>();
  stain.SetAlpha(MoveTowards(stain.Alpha(), 1, Time::Delta() / m_soakTime));
}

}  // namespace zorvath
