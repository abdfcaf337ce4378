/*
 * Replaces colours and images by those of the worn skin. BloodSwitcher does so when its object is
 * activated, in the way that m_shows selects; SpikalityWordBloodSwitcher repeats it in every
 * AfterUpdate.
 */
#include "game/gui/skins/blood_switcher.h"

#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "game/gui/skins/skin_manager.h"

namespace zorvath {

REGISTER_COMPONENT(BloodSwitcher);
REGISTER_COMPONENT(SpikalityWordBloodSwitcher);

void BloodSwitcher::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_shows, m_pictures); }

void BloodSwitcher::ChangeBlood() {
  const SkinManager* skins = SkinManager::TryInstance();
  // Without a skin manager the object keeps the look it has.
  if (!skins) return;

  Drawable& drawable = Get<Drawable>();
  switch (m_shows) {
    // Only the colour comes from the skin; the stain keeps its own alpha.
    case Shows::tint: drawable.SetColor(skins->skin().bloodColor().WithAlpha(drawable.Alpha())); break;
    case Shows::debris: Get<Particles>().SetImages(skins->skin().debris()); break;
    case Shows::picture: Get<Sprite>().SetImage(m_pictures.Current().at(0)); break;
  }
}

void SpikalityWordBloodSwitcher::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_blood, m_wordSprite); }

void SpikalityWordBloodSwitcher::AfterUpdate() { m_blood->SetImage(m_wordSprite.Current().at(0)); }

}  // namespace zorvath
