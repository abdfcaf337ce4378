/*
 * Puts a skin's pictures on the sprites of a figure. For a ragdoll part SetSkin only stores the
 * skin, and AfterUpdate sets the pictures anew from the part's state. A figure without a
 * RagdollPart gets its picture once, in SetSkin. The outline's switcher works apart from this and
 * asks SkinManager when CheckSkin is called.
 */
#include "game/gui/skins/skin_switcher.h"

#include "engine/render/sprite.h"
#include "game/gui/skins/skin_manager.h"
#include "game/ragdoll/part_looks.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_head.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

// All parts flicker together, between the two X-ray pictures.
int ShockFrame() {
  constexpr float FLICKERS_PER_SECOND = 10;
  // Each picture lasts a tenth of a second: 0.25 s gives 2, so frame 0, and 0.35 s gives 3, so
  // frame 1.
  return static_cast<int>(Time::Now() * FLICKERS_PER_SECOND) % 2;
}

}  // namespace

REGISTER_COMPONENT(SkinSwitcher);
REGISTER_COMPONENT(OutlineSkinSwitcher);

void SkinSwitcher::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_figurePartType); }

void SkinSwitcher::OnCreate() {
  m_part = TryGet<RagdollPart>();
  m_sprite = Get<Sprite>();
}

void SkinSwitcher::SetSkin(const Skin& skin) {
  m_skin = skin;
  if (!TryGet<RagdollPart>()) Get<Sprite>().SetImage(skin.GetSprite(m_figurePartType, 0));
}

void SkinSwitcher::NeedSwitchEmotion(int on) {
  // Values other than 0 and 1 leave the switch as it was.
  if (on == 0 || on == 1) m_needSwitchEmotion = on == 1;
}

void SkinSwitcher::AfterUpdate() {
  if (!m_skin || !m_part) return;
  if (m_part->inShock()) {
    m_sprite->SetImage(m_skin->GetShock(m_part->GetPartType(), ShockFrame()));
  } else {
    ShowPart();
    ShowOverlays();
  }
}

void SkinSwitcher::ShowPart() {
  const int type = m_part->GetPartType();
  // The acid's finishing scene dissolves the trunk picture by picture.
  if (IsTrunkType(type) && m_part->GetRagdoll().m_inAcidFatality) return;

  const bool pullsFace = type == T_HEAD && m_part->damageLvl() == 0 && m_needSwitchEmotion;
  // RagdollHead is fetched only for a pulled face, so parts other than the head need none.
  m_sprite->SetImage(pullsFace ? m_skin->GetEmotion(Get<RagdollHead>().state())
                               : m_skin->GetSprite(type, m_part->damageLvl()));
}

void SkinSwitcher::ShowOverlays() {
  using enum PartLooks::Overlay;
  const PartLooks& looks = Get<PartLooks>();
  const int type = m_part->GetPartType();
  // Level 0 gives an empty picture here, which takes the place of earlier marks.
  looks.GetOverlay(bullets).SetImage(m_skin->GetBulletSprite(type, m_part->bulletDamageLvl()));
  looks.GetOverlay(blades).SetImage(m_skin->GetBladeSprite(type, m_part->bladeDamageLvl()));
  looks.GetOverlay(burn).SetImage(m_skin->GetFireSprite(type));
  looks.GetOverlay(ice).SetImage(m_skin->GetIce(type));
  looks.GetOverlay(acid).SetImage(m_skin->GetPoison(type));
}

void OutlineSkinSwitcher::CheckSkin() {
  const int type = object().GetAbove<RagdollPart>().GetPartType();
  // Uses level 0 whatever the damage of the part above.
  Get<Sprite>().SetImage(SkinManager::instance().skin().GetSprite(type, 0));
}

}  // namespace zorvath
