/*
 * Holds a skin's pictures and finds them by part type and by level or frame: Part picks the limb's
 * set and At guards the index. SkinPictures picks a list by the skin type that SkinManager
 * currently holds, or else the default one. The ReadField functions fill these types from content
 * nodes.
 */
#include "game/gui/skins/skin.h"

#include <filesystem>

#include "game/gui/skins/skin_manager.h"

namespace zorvath {
namespace {

// An index out of range gives an empty picture, such as the -1 that level 0 becomes in
// GetBulletSprite.
SpriteImage At(const std::vector<SpriteImage>& pictures, int index) {
  return index >= 0 && index < std::ssize(pictures) ? pictures[index] : SpriteImage();
}

}  // namespace

REGISTER_COMPONENT(Skin);

void ReadField(const Node& node, SkinKind& value) {
  // The folder is the file's path without its last piece: "a/b/c" gives "a/b".
  value = {Fields::Read<SkinEnum>(node), std::filesystem::path(node.File()).parent_path().string()};
}

void Skin::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_type, m_bloodColor, m_numberColor, m_emotions, m_debris);
  DECLARE_FIELDS(fields, m_head, m_body0, m_body1, m_body2, m_hand0, m_hand1, m_leg0, m_leg1);
}

const Skin::PartPictures& Skin::Part(int partType) const {
  // Static because a reference to it is returned and must outlive the call.
  static const PartPictures nothing;
  switch (partType) {
    case T_HEAD: return m_head;
    case T_BODY_0: return m_body0;
    case T_BODY_1: return m_body1;
    case T_BODY_2: return m_body2;
    case T_ARM_L_0:
    case T_ARM_R_0: return m_hand0;
    case T_ARM_L_1:
    case T_ARM_R_1: return m_hand1;
    case T_LEG_L_0:
    case T_LEG_R_0: return m_leg0;
    case T_LEG_L_1:
    case T_LEG_R_1: return m_leg1;
    default: return nothing;
  }
}

SpriteImage Skin::GetSprite(int partType, int damageLevel) const { return At(Part(partType).hurt, damageLevel); }

SpriteImage Skin::GetEmotion(int headState) const { return At(m_emotions, headState); }

SpriteImage Skin::GetShock(int partType, int frame) const { return At(Part(partType).shock, frame); }

SpriteImage Skin::GetBulletSprite(int partType, int level) const { return At(Part(partType).bullets, level - 1); }

SpriteImage Skin::GetBladeSprite(int partType, int level) const { return At(Part(partType).blades, level - 1); }

const std::vector<SpriteImage>& SkinPictures::Current() const { return For(SkinManager::instance().skinType()); }

const std::vector<SpriteImage>& SkinPictures::For(SkinEnum skin) const {
  const auto own = m_bySkin.find(skin);
  return own == m_bySkin.end() ? m_default : own->second;
}

void ReadField(const Node& node, SkinPictures& value) {
  using Pictures = std::vector<SpriteImage>;
  value = {};
  value.m_default = Fields::Read<Pictures>(node.IsMap() ? node.At("default") : node);
  if (!node.IsMap()) return;

  for (const auto& [name, list] : node.Entries()) {
    if (name == "default") continue;
    // The key is made a scalar node so that it is parsed as a SkinEnum like a plain value.
    Pictures& pictures = value.m_bySkin[Fields::Read<SkinEnum>(list.MakeScalar(name))];
    pictures = Fields::Read<Pictures>(list);
    // Equal sizes let an index that is valid for one skin serve for another: beside a default of
    // two pictures, a list of one fails.
    if (pictures.size() != value.m_default.size()) list.Fail("expected as many pictures as the default has");
  }
}

}  // namespace zorvath
