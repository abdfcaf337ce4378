/*
 * Plays clips through sound sources and judges the outcome by listening to the rendered output,
 * comparing its level or peak with what the clip should give. Listening also moves time on, so
 * each call decides which stretch of the sound the next one hears.
 */
#include "engine/particles/particles.h"
#include "support/sound_test.h"

namespace zorvath {
namespace {

class Sound : public SoundTest {};

TEST_F(Sound, PlaysForItsLengthOverItsPitchAfterItsDelay) {
  SoundSource& source = NewSource();
  source.SetClip(FIRE);
  // The two pitches multiply: 2 * 1 halves the length of the clip, and 1 * 0.5 doubles it.
  for (const auto& [pitch, mixerPitch, delay] : {std::tuple{1.f, 1.f, 0.f}, {2.f, 1.f, 0.5f}, {1.f, 0.5f, 0.f}}) {
    source.SetPitch(pitch);
    Audio::instance().mixer().effectsPitch = mixerPitch;
    source.Play(delay);
    if (delay > 0) {
      EXPECT_LT(Listen(delay).peak, INAUDIBLE);
    }
    // Stops 0.3 s before the end. The next 0.2 s must still sound, and the 0.4 s after that run
    // 0.3 s past the end.
    Listen(FIRE.Seconds() / (pitch * mixerPitch) - 0.3f);
    EXPECT_GT(Listen(0.2f).level, -45) << pitch;
    EXPECT_TRUE(source.IsPlaying()) << pitch;
    Listen(0.4f);
    EXPECT_FALSE(source.IsPlaying()) << pitch;
  }
  EXPECT_EQ(Audio::instance().ClipsStarted(), 3);
}

TEST_F(Sound, OneShotSoundsOverALoopThatOutlastsIt) {
  SoundSource& source = NewSource();
  source.PlayLoop(FIRE);
  const float alone = Listen(FIRE.Seconds()).level;
  source.PlayOneShot(FIRE, 3);
  // The loop has just finished a whole lap, so the shot starts in step with it and the amplitudes
  // add up: 1 + 3 = 4 times the loop alone, about 12 dB more.
  EXPECT_NEAR(Listen(FIRE.Seconds()).level, alone + LinearToDecibel(4), 0.5f);
  EXPECT_NEAR(Listen(FIRE.Seconds()).level, alone, 0.5f);
}

TEST_F(Sound, EndsWithItsSourceAndAutoplaysOnActivation) {
  Object& object = NewSource(Format("{{clip: '{}', loop: true, autoplay: true}}", FIRE.Name())).object();
  EXPECT_GT(Listen(0.3f).level, -45);
  object.SetActive(false);
  object.Get<SoundSource>().PlayOneShot(FIRE);
  EXPECT_LT(ListenSettled(0.3f).peak, INAUDIBLE);
  object.SetActive(true);
  EXPECT_GT(Listen(0.3f).level, -45);
  object.Destroy();
  EXPECT_LT(ListenSettled(0.3f).peak, INAUDIBLE);
}

TEST_F(Sound, VoiceLimitDropsTheQuietestUntilThereIsRoom) {
  NewSource().PlayLoop(FIRE, 0.1f);
  const float quiet = Listen(FIRE.Seconds()).level;
  // Held at pitch 0, these take up voices without being heard.
  SoundSource& crowd = NewSource("{pitch: 0}");
  // Enough voices to fill the limit, which leaves out the loop at volume 0.1. It must come back at
  // its old level once they stop.
  for (std::size_t i = 0; i < Audio::MOST_HEARD; ++i) crowd.PlayOneShot(FIRE);
  EXPECT_LT(ListenSettled(0.5f).peak, INAUDIBLE);
  crowd.Stop();
  EXPECT_NEAR(ListenSettled(FIRE.Seconds()).level, quiet, 0.5f);
}

TEST_F(Sound, MusicStreamsPastItsEndAndRecoversFromAStall) {
  const Clip theme("core/sound/music/tinkering.abc");
  NewSource("{group: music, pitch: 8}").PlayLoop(theme);
  // At pitch 8 the theme lasts an eighth of its length, so this listens one second past its end.
  Listen(theme.Seconds() / 8 + 1);
  EXPECT_GT(Listen(0.5f).level, -45);
  // Renders a second of frames back to back to bring about the stall.
  for (int frame = 0; frame < Time::FRAME_RATE; ++frame) Audio::instance().RenderFrame();
  EXPECT_GT(ListenSettled(0.5f).level, -45);
}

TEST_F(Sound, MissingClipIsAnError) {
  EXPECT_THROW(NewSource("{clip: 'ragdoll/ragdoll.sounds.yaml#yodel'}"), Error);
  // An unknown id is reported when played rather than thrown, and no clip starts.
  NewSource().PlayOneShot(Clip::WithId("YODEL"));
  ExpectError("YODEL");
  EXPECT_EQ(Audio::instance().ClipsStarted(), 0);
}

TEST_F(Sound, EffectsLeaveTheGamesChanceAlone) {
  const auto gameDraws = [this](bool withEffects) {
    Random::Seed(7);
    std::vector<std::uint32_t> draws{Random::Stream().Next()};
    if (withEffects) {
      Spawn("Particles: {burst: 30, lifetime: 0.5, whenDone: destroy}");
      SoundSource& source = NewSource();
      source.RandomizePitch();
      source.PlayOneShot(Clip("ragdoll/ragdoll.sounds.yaml#WOOD_HIT_WALL"));
      Listen(0.1f);
      // Shows that a random pitch really was drawn; otherwise the comparison below would prove
      // nothing.
      EXPECT_NE(source.Pitch(), 1);
    }
    draws.push_back(Random::Stream().Next());
    draws.push_back(Random::Stream().Next());
    return draws;
  };
  // Both runs share a seed, so one extra draw from the game's stream by the effects would shift
  // the last two values.
  EXPECT_EQ(gameDraws(true), gameDraws(false));
}

}  // namespace
}  // namespace zorvath
