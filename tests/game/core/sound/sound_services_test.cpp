/*
 * Checks the sound services by listening to the engine's output and by counting the clips it
 * starts. The fixture instantiates the sound manager's template, whose MusicController child holds
 * a source for each kind of music, and adds a separate source for effects. The tests call the
 * static services, let frames or listening time pass, and then read levels, pitches or clip
 * counts. Calls made in a row, with no frames run between them, fall into the same frame, and the
 * tests of intervals build on that.
 */
#include <set>

#include "engine/platform/settings.h"
#include "game/core/sound/fatality_sound.h"
#include "game/core/sound/music_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/ui_sounds.h"
#include "support/sound_test.h"

namespace zorvath {
namespace {

class SoundServices : public SoundTest {
 protected:
  static Object& CreateServices() { return Template("core/sound/sound_manager").Instantiate(); }

  static int ClipsStartedBy(const std::function<void()>& call) {
    const int before = Audio::instance().ClipsStarted();
    call();
    return Audio::instance().ClipsStarted() - before;
  }

  SoundSource& Music(const std::string& kind) const {
    return m_services->Child("MusicController/" + kind).Get<SoundSource>();
  }

  // The first seconds of the menu music, once it has faded in.
  Hearing ListenToMenuMusic() {
    MusicController::PlayMenuMusic();
    Listen(1);
    return Listen(1);
  }

  Ref<Object> m_services = CreateServices();
  Ref<SoundSource> m_source = NewSource();
};

TEST_F(SoundServices, EachSliderSetsItsOwnSoundsAndTheMainOneAll) {
  const auto levels = [this] {
    const float music = ListenToMenuMusic().level;
    // The loop is to be measured alone, so the music is held first; the next request for the menu
    // music has to bring it back.
    MusicController::PauseCurrentMusic(true);
    m_source->PlayLoop(FIRE);
    const float effects = ListenSettled(1).level;
    m_source->Stop();
    return Vec2(music, effects);
  };
  const Vec2 full = levels();
  // Each drop is counted from the full volumes, not from the step before, so the numbers add up:
  // music falls from -5 to -15, which is 10, and a main volume of 0.1 takes another 20 off both.
  const auto expectDrop = [&](Vec2 decibels) { EXPECT_LT(Distance(full - levels(), decibels), 0.1f); };

  SoundManager::SetMusicVolume(DecibelToLinear(-15));
  expectDrop({10, 0});
  SoundManager::SetSFXVolume(DecibelToLinear(-1));
  expectDrop({10, 6});
  SoundManager::SetMainVolume(0.1f);
  expectDrop({30, 26});
  SoundManager::MuteAllSounds(true);
  EXPECT_LT(ListenToMenuMusic().peak, INAUDIBLE);
}

TEST_F(SoundServices, VolumesAreClampedAndRemembered) {
  SoundManager::SetMainVolume(0.1f);
  SoundManager::SetSFXVolume(0);
  SoundManager::SetMusicVolume(1);
  // This one isn't to be stored: 0.01 would come back as -40, but after the restart the music
  // reads -5, the end to which the stored 1 was clamped.
  SoundManager::SetMusicVolume(0.01f, false);

  // A copy, because emplace destroys the old engine before it builds the new one.
  const EngineOptions options = m_engine->Options();
  m_engine.emplace(options);
  CreateServices();
  EXPECT_FLOAT_EQ(SoundManager::mainVolume(), -20);
  EXPECT_FLOAT_EQ(SoundManager::musicVolume(), -5);
  EXPECT_FLOAT_EQ(SoundManager::sfxVolume(), -80);
  EXPECT_TRUE(SoundManager::muteSFX());
}

TEST_F(SoundServices, VolumesOutsideTheSlidersInADamagedFileAreBroughtBackToTheirEnds) {
  Settings::instance().SetFloat("main_volume", 1e30f);
  Settings::instance().SetFloat("music_volume", -1e30f);
  Settings::instance().SetFloat("sfx_volume", 40);

  const EngineOptions options = m_engine->Options();
  m_engine.emplace(options);
  CreateServices();
  EXPECT_FLOAT_EQ(SoundManager::mainVolume(), SoundManager::MAX_MAIN_VOLUME);
  EXPECT_FLOAT_EQ(SoundManager::musicVolume(), SoundManager::MIN_MUSIC_VOLUME);
  EXPECT_FLOAT_EQ(SoundManager::sfxVolume(), SoundManager::MAX_SOUND_VOLUME);
}

TEST_F(SoundServices, SlowMotionLowersThePitchAndWaterMuffles) {
  m_source->PlayLoop(FIRE);
  const float normal = Listen(FIRE.Seconds()).brightness;
  SoundManager::SetGameSpeed(0.5f);
  // At half speed the loop takes twice as long, so listening for twice its length hears the same
  // sound once through, an octave lower.
  EXPECT_NEAR(Listen(2 * FIRE.Seconds()).brightness / normal, 0.5f, 0.1f);
  SoundManager::SetGameSpeed(1);
  SoundManager::UnderwaterEffect(true);
  EXPECT_LT(ListenSettled(FIRE.Seconds()).brightness / normal, 0.3f);
  SoundManager::UnderwaterEffect(false);
  EXPECT_NEAR(ListenSettled(FIRE.Seconds()).brightness / normal, 1, 0.02f);
}

TEST_F(SoundServices, StoppedTimeSilencesTheRoomButNotTheInterface) {
  m_source->PlayLoop(FIRE);
  ListenToMenuMusic();
  SoundManager::SetGameSpeed(0);
  EXPECT_LT(ListenSettled(0.3f).peak, INAUDIBLE);
  UISounds::PlayGuiButton();
  EXPECT_GT(Listen(0.3f).peak, -20);
  SoundManager::SetGameSpeed(1);
  EXPECT_GT(ListenSettled(0.3f).level, -40);
}

TEST_F(SoundServices, MusicBendsLessThanTheEffects) {
  // The music's pitch isn't a multiple of the speed: 0.5 and 0.3 both give 0.9 and 2 gives 1.1,
  // but 0.1 is taken over as it is.
  for (const auto& [speed, pitch] : {std::pair{0.5f, 0.9f}, {0.3f, 0.9f}, {0.1f, 0.1f}, {2.f, 1.1f}, {1.f, 1.f}}) {
    SoundManager::SetGameSpeed(speed);
    EXPECT_EQ(Audio::instance().mixer().musicPitch, pitch) << "at speed " << speed;
  }
}

TEST_F(SoundServices, FrequentSoundsWaitForTheirInterval) {
  struct Case {
    const char* name;
    std::function<void()> play;
    int silentFrames;
  };
  bool frozen = false;
  const Case cases[] = {
      {"acid", [&] { WeaponSound::PlayAcidHit(m_source, 1); }, 1},
      {"frozen or not, one timer", [&] { WeaponSound::PlayRagdollHit(m_source, frozen = !frozen, 1); }, 7},
      {"mine", [&] { WeaponSound::PlayMineExplosion(m_source, 1); }, 1},
      {"sale", UISounds::PlaySellWeapon, 8},
  };
  RunSeconds(0.5f);
  // For the sale, the refused call comes at frame 8 and the accepted one at frame 10, so a refusal
  // must not start the interval afresh. The ragdoll case turns frozen over at each call and is
  // refused all the same, which shows the shared timer.
  for (const auto& [name, play, silentFrames] : cases) {
    EXPECT_EQ(ClipsStartedBy(play), 1) << name;
    RunFrames(silentFrames);
    EXPECT_EQ(ClipsStartedBy(play), 0) << name;
    RunFrames(2);
    EXPECT_EQ(ClipsStartedBy(play), 1) << name;
  }
}

TEST_F(SoundServices, WeaponsUnlockedByOneHitSoundOnceAndLouder) {
  RunSeconds(0.5f);
  m_source->PlayOneShot(Clip::WithId("UI_NEW_WEAPON"));
  const float once = Listen(2).level;
  EXPECT_EQ(ClipsStartedBy([] {
              for (int weapon = 0; weapon < 3; ++weapon) UISounds::NewWeaponOpen();
            }),
            1);
  EXPECT_NEAR(Listen(2).level - once, LinearToDecibel(2.5f), 0.5f);
}

TEST_F(SoundServices, TeleportIsSilentForTwoSecondsAfterAnArrival) {
  RunSeconds(5);
  WeaponSound::resetTeleportTime();
  RunSeconds(1.9f);
  EXPECT_NEAR(WeaponSound::lastTeleportIn(), 1.9f, 0.05f);
  EXPECT_FALSE(WeaponSound::PlayInTeleport(m_source, 1, false));
  EXPECT_FALSE(WeaponSound::PlayInTeleport(m_source, 1, true));
  // At 2.1 seconds after the arrival the first call sounds, and the one right after it is refused
  // though its flag differs, so both flags share a timer.
  RunSeconds(0.2f);
  EXPECT_TRUE(WeaponSound::PlayInTeleport(m_source, 1, true));
  EXPECT_FALSE(WeaponSound::PlayInTeleport(m_source, 1, false));
}

TEST_F(SoundServices, HookAttachingAndBreakingShareATimer) {
  SoundManager::PlayHookAttach(1);
  SoundManager::PlayHookBroke(1);
  EXPECT_EQ(Audio::instance().ClipsStarted(), 1);
}

TEST_F(SoundServices, MineBlastIsDampedSoonAfterAnother) {
  const auto levelAfter = [this](float pause) {
    // A blast at volume 0 is unheard but still counts as the earlier one, so the level measured
    // belongs to the second blast alone.
    WeaponSound::PlayMineExplosion(m_source, 0);
    Listen(pause);
    // The same seed goes before both measured blasts, so that a random choice can't pass for a
    // difference in level.
    Random::Seed(1);
    WeaponSound::PlayMineExplosion(m_source, 0.5f);
    return Listen(3).level;
  };
  EXPECT_NEAR(DecibelToLinear(levelAfter(0.1f) - levelAfter(0.3f)), 0.8f, 0.01f);
}

TEST_F(SoundServices, MutedEffectsStartLoopsButNoOneShots) {
  // 0.0001 is -80 dB, the level at which the effects count as muted. The loop must start all the
  // same, or it would still be missing when the volume is raised.
  SoundManager::SetSFXVolume(0.0001f);
  SoundManager::PlaySoundWeapon(m_source, WeaponSoundType::LASER_SHOOT);
  WeaponSound::PlayAcidHit(m_source, 1);
  EXPECT_FALSE(m_source->IsPlaying());
  SoundManager::SetIdleSound(m_source, WeaponSoundType::LASER_SHOOT);
  EXPECT_LT(Listen(2).peak, INAUDIBLE);
  SoundManager::SetSFXVolume(1);
  EXPECT_GT(Listen(1).level, -40);
}

TEST_F(SoundServices, DestroyedDummysSourcesCountAsNone) {
  SoundManager::SetRagdollAudioSource(m_source);
  SoundManager::SetRagdollAudioSourceIdle(m_source);
  SoundManager::PlayRagdollIdleFire(true);
  EXPECT_EQ(m_source->GetClip(), FIRE);
  EXPECT_EQ(ClipsStartedBy([] { SoundManager::PlayMineExplosion(1); }), 1);
  // Set to another value first, so that the 0.5 found below has to come from the stopping.
  m_source->SetVolume(1);
  SoundManager::PlayRagdollIdleFire(false);
  EXPECT_FALSE(m_source->IsPlaying());
  EXPECT_EQ(m_source->Volume(), 0.5f);
  SoundManager::PlayRagdollIdleFire(true);

  m_source->object().Destroy();
  // The mine's interval has to pass too, or the blast above could be what keeps the next one from
  // sounding.
  RunSeconds(0.5f);
  EXPECT_EQ(ClipsStartedBy([] { SoundManager::PlayRagdollIdleFire(true); }), 0);
  EXPECT_EQ(ClipsStartedBy([] { SoundManager::PlayMineExplosion(1); }), 0);
  SoundManager::PlayTornLimb(1);
  EXPECT_TRUE(SoundManager::OwnSource()->IsPlaying());
}

TEST_F(SoundServices, FinishingScenesPlayOnTheirSourceOrOnALoopThatBuildingEnds) {
  FatalitySound::SetIdleSound(nullptr, FatalitySoundType::PORTALITY_IDLE_FIRE);
  Listen(5);
  EXPECT_GT(Listen(0.2f).level, -40);
  FatalitySound::BuildingMode();
  EXPECT_LT(ListenSettled(0.2f).peak, INAUDIBLE);

  FatalitySound::PlayFatalitySound(FatalitySoundType::SHOTGUNALITY_SHOW_TEXT, m_source, 1, false, 0.7f);
  EXPECT_TRUE(m_source->IsPlaying());
  EXPECT_EQ(m_source->Pitch(), 0.7f);
}

TEST_F(SoundServices, MusicFadesOutThenInAndServesARequestMadeMeanwhile) {
  MusicController::PlayMenuMusic();
  RunSeconds(1);
  MusicController::PlayGameMusic();
  RunFrames(6);
  EXPECT_LT(Music("menu").Volume(), 0.3f);
  EXPECT_EQ(Music("game").Volume(), 0);

  MusicController::PlayMenuMusic();
  EXPECT_FALSE(MusicController::IsGameMusic());
  // Twenty frames since the game music was asked for: 12 of fading out and 8 of fading in. The
  // menu request waits for that change to end, then takes some 24 frames of its own, which fits
  // into the 36 run next.
  RunFrames(14);
  EXPECT_FALSE(MusicController::isPlayingMenuMusicNow());
  EXPECT_GT(Music("game").Volume(), 0.8f);
  RunSeconds(1.2f);
  EXPECT_FALSE(MusicController::isPlayingGameMusicNow());
  EXPECT_TRUE(MusicController::isPlayingMenuMusicNow());
  EXPECT_EQ(Music("menu").Volume(), 1);
}

// At 30 frames a second each half of the cross-fade takes 12 frames.
TEST_F(SoundServices, MusicCrossFadesInTwelveFramesEachWay) {
  MusicController::PlayMenuMusic();
  RunSeconds(1);
  MusicController::PlayGameMusic();
  int frames = 0;
  for (; MusicController::isPlayingMenuMusicNow() && frames < 100; ++frames) RunFrames(1);
  EXPECT_EQ(frames, 12);
  // The fade-in took its first step in the frame that the fade-out ended.
  EXPECT_FLOAT_EQ(Music("game").Volume(), 7 * Time::FRAME);
  // The first step, 7 / 30, is about 0.23. At that pace the volume would be full after 5 frames,
  // so the 12 counted here show that later steps are smaller.
  for (frames = 0; Music("game").Volume() < 1 && frames < 100; ++frames) RunFrames(1);
  EXPECT_EQ(frames, 12);
}

TEST_F(SoundServices, PlayPicksAmongThreeTracksOrMoreAndTheMenuHasItsOwnTheme) {
  const auto tracksOf = [this](const std::function<void()>& request, const std::string& kind) {
    std::set<std::string> names;
    for (int time = 0; time < 40; ++time) {
      request();
      // 0.6 s is 18 frames, past the 12 of the fade-out, so the source already holds the newly
      // chosen track.
      RunSeconds(0.6f);
      const Clip& track = Music(kind).GetClip();
      EXPECT_GE(track.Seconds(), 60) << track.Name();
      names.insert(track.Name());
    }
    return names;
  };
  const std::set<std::string> play = tracksOf(MusicController::PlayGameMusic, "game");
  const std::set<std::string> menu = tracksOf(MusicController::PlayMenuMusic, "menu");
  EXPECT_GE(play.size(), 3);
  ASSERT_EQ(menu.size(), 1);
  EXPECT_FALSE(play.contains(*menu.begin()));
}

TEST_F(SoundServices, FinishingSceneFadesGameMusicThatIsStillRising) {
  MusicController::PlayGameMusic();
  RunFrames(2);
  MusicController::FadeGameMusic();
  RunSeconds(2);
  EXPECT_EQ(Music("game").Volume(), 0);
  EXPECT_GT(ListenToMenuMusic().level, -45);
}

TEST_F(SoundServices, MusicChangesAgainAfterItsControllerDiedInAFade) {
  MusicController::PlayGameMusic();
  // The request has only just been made, so the controller goes with its change unfinished.
  // m_services keeps referring to the destroyed object, which rules out Music() from here on, and
  // the outcome is heard instead.
  m_services->Destroy();
  RunFrames(1);
  CreateServices();
  EXPECT_GT(ListenToMenuMusic().level, -45);
}

}  // namespace
}  // namespace zorvath
