#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"
#include "game/ragdoll/part_type.h"

namespace zorvath {

// Stored in the progress file.
enum class SkinEnum { Dummy, Zombi, Robot, LogSkin };

// A skin's type, and the folder of the file that names it, where the skin's own pictures lie.
struct SkinKind {
  SkinEnum type = SkinEnum::Dummy;
  std::string folder;
};

void ReadField(const Node& node, SkinKind& value);

// One look of the dummy: every part in every state, and the colour of its blood. The stains and pieces that belong to
// one weapon or finishing scene lie with that, as SkinPictures.
class Skin : public Component {
 public:
  SkinEnum type() const { return m_type.type; }
  const std::string& Folder() const { return m_type.folder; }
  Color bloodColor() const { return m_bloodColor; }
  // What flies off with the blood.
  const std::vector<SpriteImage>& debris() const { return m_debris; }
  Color numberColor() const { return m_numberColor; }

  // Each gives no picture for a part type or a level that it does not have.
  SpriteImage GetSprite(int partType, int damageLevel) const;
  SpriteImage GetEmotion(int headState) const;
  SpriteImage GetShock(int partType, int frame) const;
  // From level 1.
  SpriteImage GetBulletSprite(int partType, int level) const;
  SpriteImage GetBladeSprite(int partType, int level) const;
  SpriteImage GetFireSprite(int partType) const { return Part(partType).burn; }
  SpriteImage GetIce(int partType) const { return Part(partType).ice; }
  SpriteImage GetPoison(int partType) const { return Part(partType).acid; }
  // The chest's stands for the whole trunk.
  SpriteImage GetShockDecal(int partType) const { return Part(partType).shockShadow; }

  void Declare(Fields& fields) override;

 private:
  struct PartPictures {
    std::vector<SpriteImage> hurt, shock, bullets, blades;
    SpriteImage burn, ice, acid, shockShadow;

    void Declare(Fields& fields) { DECLARE_FIELDS(fields, hurt, shock, bullets, blades, burn, ice, acid, shockShadow); }
  };

  const PartPictures& Part(int partType) const;

  SkinKind m_type;
  Color m_bloodColor, m_numberColor;
  // The right limbs are the left ones, mirrored.
  PartPictures m_head, m_body0, m_body1, m_body2, m_hand0, m_hand1, m_leg0, m_leg1;
  std::vector<SpriteImage> m_emotions, m_debris;
};

// A field for pictures that differ from skin to skin, such as the pieces that a finishing scene cuts the trunk into:
//
//   m_pieces: {default: [log.svg#top, log.svg#bottom], Robot: [robot.svg#top, robot.svg#bottom]}
//
// A plain list serves every skin.
class SkinPictures {
 public:
  // Those of the skin that is worn.
  const std::vector<SpriteImage>& Current() const;
  const std::vector<SpriteImage>& For(SkinEnum skin) const;

 private:
  friend void ReadField(const Node& node, SkinPictures& value);

  std::vector<SpriteImage> m_default;
  std::map<SkinEnum, std::vector<SpriteImage>> m_bySkin;
};

void ReadField(const Node& node, SkinPictures& value);

}  // namespace zorvath
