#include "engine/render/sprite_image.h"

#include "engine/content/content.h"
#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using SpriteFields = EngineTest;

SpriteImage ReadIn(std::string_view file, std::string_view text) {
  return Fields::Read<SpriteImage>(Node::Parse(text, file));
}

// Two drawings of one name, each beside the files that name it.
TEST_F(SpriteFields, NameTheDrawingBesideTheirFileHoweverOftenRead) {
  const SpriteImage lab = SpriteImage::Load("weapons/lab/rocket/rocket.svg#tube");
  const SpriteImage hand = SpriteImage::Load("handmode/rocket/rocket.svg#tube");
  ASSERT_NE(lab, hand);
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(ReadIn("weapons/lab/rocket/rocket.yaml", "rocket.svg#tube"), lab);
    EXPECT_EQ(ReadIn("handmode/rocket/look.yaml", "rocket.svg#tube"), hand);
    EXPECT_EQ(ReadIn("weapons/lab/rocket/shot.yaml", "rocket.svg#tip"),
              SpriteImage::Load("weapons/lab/rocket/rocket.svg#tip"));
  }
}

// A file defined later beside the one that names a drawing is the one that it names from then on.
TEST_F(SpriteFields, FollowAFileDefinedBesideThem) {
  const SpriteImage tube = SpriteImage::Load("weapons/lab/rocket/rocket.svg#tube");
  EXPECT_EQ(ReadIn("test/look.yaml", "weapons/lab/rocket/rocket.svg#tube"), tube);
  Content::instance().Define("test/weapons/lab/rocket/rocket.svg", "<svg/>");
  EXPECT_THROW(ReadIn("test/look.yaml", "weapons/lab/rocket/rocket.svg#tube"), Error);
  EXPECT_EQ(ReadIn("test/other/look.yaml", "weapons/lab/rocket/rocket.svg#tube"), tube);
}

}  // namespace
}  // namespace zorvath
