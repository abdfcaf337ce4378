#pragma once

#include "engine/audio/sound_source.h"

namespace zorvath {

enum class MusicType { NONE, MENU, GAME };

// Changes between the menu music, which also plays while a room is built, and the music of play. A request fades the
// other kind out, and then a random track of its own kind in. Without an instance, a call does nothing.
class MusicController : public Component, public Single<MusicController> {
 public:
  // Requests made during a change are served, as one, when it ends.
  static void PlayMenuMusic() { Request(MusicType::MENU); }
  static void PlayGameMusic() { Request(MusicType::GAME); }
  // For the finishing scenes that bring their own sound. The track plays on, silently.
  static void FadeGameMusic();
  static void PauseCurrentMusic(bool isPause);

  // True unless the menu music was the last to be requested.
  static bool IsGameMusic();
  static bool isPlayingGameMusicNow() { return IsPlaying(MusicType::GAME); }
  static bool isPlayingMenuMusicNow() { return IsPlaying(MusicType::MENU); }

  void Declare(Fields& fields) override;

 private:
  struct Playlist {
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, source, tracks); }

    Ref<SoundSource> source;
    std::vector<Clip> tracks;
  };

  static void Request(MusicType type);
  static bool IsPlaying(MusicType type);
  Sequence Change();
  Sequence FadeAfterChange();

  Playlist m_menu, m_game;
  MusicType m_targetMusicType = MusicType::NONE;
  bool m_hasRequest = false;
  Task m_change, m_gameFade;
};

}  // namespace zorvath
