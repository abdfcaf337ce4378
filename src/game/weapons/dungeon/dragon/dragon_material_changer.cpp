/*
 * Moves a single alpha towards 1 or 0 in Update and puts it on the drawables; Show and Hide pick
 * the direction, and the object is switched off when the fade out ends.
 */
#include "game/weapons/dungeon/dragon/dragon_material_changer.h"

#include "engine/core/time.h"
#include "engine/render/drawable.h"

namespace zorvath {

REGISTER_COMPONENT(DragonMaterialChanger);

void DragonMaterialChanger::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_showHideSpeed); }

void DragonMaterialChanger::Show() {
  m_inShow = true;
  object().SetActive(true);
  // The drawables may still carry an alpha of their own, so they get m_alpha before the first fade
  // step.
  SetAlpha(m_alpha);
}

void DragonMaterialChanger::HideNow() {
  m_inShow = false;
  SetAlpha(0);
  object().SetActive(false);
}

void DragonMaterialChanger::Update() {
  // At the default speed of 4 a full fade takes a quarter of a second.
  const float alpha = MoveTowards(m_alpha, m_inShow ? 1 : 0, m_showHideSpeed * Time::Delta());
  if (alpha <= 0 && !m_inShow) return HideNow();
  if (alpha != m_alpha) SetAlpha(alpha);
}

void DragonMaterialChanger::SetAlpha(float alpha) {
  m_alpha = alpha;
  for (Drawable* drawable : object().GetAllBelow<Drawable>()) drawable->SetAlpha(alpha);
}

}  // namespace zorvath
