/*
 * Checks which skin the dummy wears and which pictures its parts show. The tests use DummyTest's
 * dummy together with the SkinManager instance, and one of them needs neither a drop nor a hover,
 * as it parses a small picture table from text.
 */
#include "dummy_test.h"
#include "engine/render/sprite.h"
#include "game/core/game_save.h"
#include "game/gui/skins/skin_manager.h"

namespace zorvath {
namespace {

using Skins = DummyTest;

TEST_F(Skins, EveryDummyIsALogWhateverIsStored) {
  // The stored skin must differ from LogSkin, or the check after the restart would pass without
  // anything having been overwritten.
  GameSave::SetCurrentSkin(static_cast<int>(SkinEnum::Zombi));
  Restart();
  Drop();
  EXPECT_EQ(SkinManager::instance().skinType(), SkinEnum::LogSkin);
  EXPECT_EQ(GameSave::GetCurrentSkin(), static_cast<int>(SkinEnum::LogSkin));
  EXPECT_TRUE(SkinManager::instance().IsSkinOpen(SkinEnum::Robot));
  EXPECT_FALSE(SkinManager::instance().IsSkinOpen(SkinEnum::LogSkin));
}

TEST_F(Skins, EachHasEveryPictureOfEveryPart) {
  for (const Skin* skin : SkinManager::instance().object().GetAllBelow<Skin>()) {
    EXPECT_TRUE(skin->GetEmotion(6));
    EXPECT_FALSE(skin->debris().empty());
    for (int type = 1; type <= BODY_PART_COUNT; ++type) {
      for (const SpriteImage& picture :
           {skin->GetSprite(type, 3), skin->GetShock(type, 1), skin->GetBulletSprite(type, 2),
            skin->GetBladeSprite(type, 2), skin->GetFireSprite(type), skin->GetIce(type), skin->GetPoison(type)}) {
        EXPECT_TRUE(picture) << EnumName(skin->type()) << ", part " << type;
      }
    }
  }
}

TEST_F(Skins, TheAcidSceneKeepsItsOwnPictureOnTheTrunkAlone) {
  Hover();
  // Both parts get the same white picture, so after one frame the flag alone explains why the
  // trunk still has it and the leg has been redrawn.
  Dummy().m_inAcidFatality = true;
  for (int type : {T_BODY_1, T_LEG_L_0}) Part(type).Get<Sprite>().SetImage(SpriteImage::White());
  RunFrames(1);
  EXPECT_EQ(Part(T_BODY_1).Get<Sprite>().GetImage(), SpriteImage::White());
  EXPECT_NE(Part(T_LEG_L_0).Get<Sprite>().GetImage(), SpriteImage::White());
}

TEST_F(Skins, PicturesFallBackToTheDefault) {
  const auto shown = [](std::string_view skin) {
    // Doubled braces come out of Format as single ones, so "Robot" gives {default:
    // [effects.svg#web0], Robot: [effects.svg#web1]}. The dummy's skin is LogSkin, which has no
    // entry there, so the default web0 is read.
    const std::string yaml = Format("{{default: [effects.svg#web0], {}: [effects.svg#web1]}}", skin);
    return Fields::Read<SkinPictures>(Node::Parse(yaml, "ragdoll/test.yaml")).Current().at(0).Name();
  };
  EXPECT_EQ(shown("LogSkin"), "web1");
  EXPECT_EQ(shown("Robot"), "web0");
  EXPECT_THROW(shown("Misspelt"), Error);
}

}  // namespace
}  // namespace zorvath
