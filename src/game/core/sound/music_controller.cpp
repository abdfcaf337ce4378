/*
 * Cross-changes two looping sources, one for the menu and one for play, with coroutines. Request
 * only records the wanted kind and makes sure that one Change is running; Change does the fading
 * and looks for newer requests after each round. FadeAfterChange waits for it, so that one fade at
 * a time moves a volume.
 */
#include "game/core/sound/music_controller.h"

namespace zorvath {
namespace {

constexpr float CHANGE_RATE = 7;
constexpr float GAME_FADE_RATE = 3.5f;

// Each frame closes a share of the remaining gap: at rate 7 and a frame of 1/60 s, about 12
// percent. Such steps shrink without quite arriving, hence the threshold and the final exact set.
// The clamp keeps a long frame from overshooting: 0.2 s gives 1.4, cut to 1.
Sequence Fade(Ref<SoundSource> source, float target, float rate) {
  constexpr float NEAR_ENOUGH = 0.05f;
  while (std::abs(target - source->Volume()) > NEAR_ENOUGH) {
    source->SetVolume(Lerp(source->Volume(), target, Clamp01(Time::Delta() * rate)));
    co_await NextFrame();
  }
  source->SetVolume(target);
}

}  // namespace

REGISTER_COMPONENT(MusicController);

void MusicController::FadeGameMusic() {
  MusicController* music = TryInstance();
  if (music && !music->m_gameFade.IsRunning()) music->m_gameFade = music->Launch(music->FadeAfterChange());
}

void MusicController::PauseCurrentMusic(bool isPause) {
  if (!TryInstance()) return;
  for (const Ref<SoundSource>& source : {instance().m_game.source, instance().m_menu.source}) {
    isPause ? source->Stop() : source->Play();
  }
}

bool MusicController::IsGameMusic() { return !TryInstance() || instance().m_targetMusicType != MusicType::MENU; }

void MusicController::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_menu, m_game); }

void MusicController::Request(MusicType type) {
  MusicController* music = TryInstance();
  if (!music) return;
  music->m_targetMusicType = type;
  music->m_hasRequest = true;
  // A pending or running fade-out would otherwise silence the track that is now asked for.
  music->m_gameFade.Stop();
  if (!music->m_change.IsRunning()) music->m_change = music->Launch(music->Change());
}

bool MusicController::IsPlaying(MusicType type) {
  return TryInstance() && (type == MusicType::MENU ? instance().m_menu : instance().m_game).source->IsPlaying();
}

Sequence MusicController::Change() {
  // Clears the flag before the work, so a request made during the fades causes another round. If
  // GAME and then MENU arrive meanwhile, only one more round runs, for MENU.
  while (std::exchange(m_hasRequest, false)) {
    const bool toMenu = m_targetMusicType == MusicType::MENU;
    const Playlist& coming = toMenu ? m_menu : m_game;
    const Playlist& going = toMenu ? m_game : m_menu;
    // Starts silent, before the other source has faded. Asking again for the same kind also
    // restarts it, on a newly picked track.
    coming.source->PlayLoop(Random::Effects().Pick(coming.tracks), 0);
    if (going.source->IsPlaying()) co_await Fade(going.source, 0, CHANGE_RATE);
    going.source->Stop();
    co_await Fade(coming.source, 1, CHANGE_RATE);
  }
}

Sequence MusicController::FadeAfterChange() {
  // Side by side, a fade in and a fade out would hold each other half-way for ever.
  while (m_change.IsRunning()) co_await NextFrame();
  co_await Fade(m_game.source, 0, GAME_FADE_RATE);
}

}  // namespace zorvath
