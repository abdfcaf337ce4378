#include "engine/render/picture_loader.h"

#include <chrono>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_image.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using namespace std::chrono_literals;

// A finishing scene of sixteen pictures.
constexpr auto FOLDER = "fatalities/lab/poisonality";

class ReadingAhead : public EngineTest {
 protected:
  ReadingAhead() : m_textures(SpriteImage::TexturesOf(FOLDER)) {}

  // What the thread has read once it has read all it was given.
  static int Read() {
    while (PictureLoader::instance().Reading()) std::this_thread::sleep_for(5ms);
    return PictureLoader::instance().PicturesRead();
  }

  static void ExpectNothingHeld() {
    PictureLoader::instance().BeforeDraw([](const Texture&) { return false; });
  }

  int Count() const { return static_cast<int>(m_textures.size()); }

  std::vector<std::shared_ptr<Texture>> m_textures;
};

TEST_F(ReadingAhead, APictureAskedForBeforeDuringOrAfterItsReadingIsTheOneTheFileGives) {
  ASSERT_EQ(Count(), 16);
  PictureLoader::instance().Expect({FOLDER});
  ExpectNothingHeld();
  // The first is being read or soon will be, and is waited for; the last waits its turn, and is read here.
  std::vector<Picture> pictures(m_textures.size());
  pictures.front() = m_textures.front()->Read();
  pictures.back() = m_textures.back()->Read();
  const int read = Read();
  EXPECT_GE(read, Count() - 2);
  EXPECT_LE(read, Count());
  for (std::size_t i = 1; i + 1 < m_textures.size(); ++i) pictures[i] = m_textures[i]->Read();

  // Taken, a picture is no longer held: the texture reads its file again.
  for (std::size_t i = 0; i < m_textures.size(); ++i) {
    ASSERT_GT(pictures[i].width, 0);
    EXPECT_EQ(pictures[i].pixels, m_textures[i]->Read().pixels) << i;
  }
  EXPECT_EQ(PictureLoader::instance().PicturesRead(), read);
}

TEST_F(ReadingAhead, NothingIsReadUntilAFrameIsDrawnNorWhatTheDriverHoldsNorTwiceForTheSameDrawings) {
  m_engine->SetScreenSize({64, 64});
  Spawn("Camera: {size: 1, layers: [Default]}");
  Spawn(Format("Sprite: {{image: {}/poisonality.svg#chest0}}", FOLDER));
  Renderer::Screenshot();

  PictureLoader& loader = PictureLoader::instance();
  loader.Expect({FOLDER});
  RunFrames(10);
  EXPECT_EQ(Read(), 0);

  Renderer::Screenshot();
  EXPECT_EQ(Read(), Count() - 1) << "the picture shown is in the driver already";
  loader.Expect({FOLDER});
  Renderer::Screenshot();
  EXPECT_EQ(Read(), Count() - 1) << "expected again, what was read is kept";

  loader.Expect({});
  Renderer::Screenshot();
  loader.Expect({FOLDER});
  Renderer::Screenshot();
  EXPECT_EQ(Read(), 2 * (Count() - 1)) << "no longer expected, what was read was given up";
}

TEST_F(ReadingAhead, TheThreadStopsWithTheEngineWhileItReads) {
  PictureLoader::instance().Expect({FOLDER, "ragdoll/log"});
  ExpectNothingHeld();
  std::this_thread::sleep_for(2ms);
  m_engine.reset();
  EXPECT_EQ(PictureLoader::TryInstance(), nullptr);
  // Without it, a texture reads its own file.
  EXPECT_GT(m_textures.front()->Read().width, 0);
  m_engine.emplace(EngineOptions{.dataFolder = m_data.Path()});
}

}  // namespace
}  // namespace zorvath
