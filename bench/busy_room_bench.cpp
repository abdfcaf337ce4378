#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "game/grid/placement_grid.h"
#include "play/play.h"

namespace zorvath {
namespace {

// The sandbox, with five weapons that fire on each wall.
constexpr auto WALL_WEAPONS = R"(skip-tutorials
mode 2
money 90000
place 4 left -9.6 -3.6
place 5 left -9.6 -1.8
place 6 left -9.6 0
place 69 left -9.6 1.8
place 14 left -9.6 3.6
place 19 right 9.6 -3.6
place 24 right 9.6 -1.8
place 25 right 9.6 0
place 28 right 9.6 1.8
place 30 right 9.6 3.6
)";
// The same with a block in the middle and two more on its sides: twelve different weapons that fire.
constexpr auto BLOCK_WEAPONS = R"(place 11 centre 5 0
place 15 block 3.9 0
place 31 block 6.1 0
play)";

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The share of frames at or under which `share` of them lie.
double Quantile(std::vector<double> frames, double share) {
  std::ranges::sort(frames);
  return frames[std::min(frames.size() - 1, static_cast<std::size_t>(share * static_cast<double>(frames.size())))];
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The busy room, kept busy: its weapons run dry after about fifteen seconds, so a new play begins every eight.
class BusyRoom {
 public:
  static constexpr int PLAY_FRAMES = 8 * Time::FRAME_RATE;

  explicit BusyRoom(EngineOptions options = {}) : m_play(std::move(options)) {
    m_play.Run(WALL_WEAPONS);
    m_play.Run(BLOCK_WEAPONS);
  }

  // Begins a new play if this one has run its time, which is not part of any frame.
  void KeepBusy(benchmark::State& state) {
    if (m_frames < PLAY_FRAMES) return;
    state.PauseTiming();
    m_play.Run("stop\nplay");
    m_frames = 0;
    state.ResumeTiming();
  }
  void Frame() {
    m_play.RunFrames(1);
    ++m_frames;
  }
  void Count(benchmark::State& state) const {
    for (const char* key : {"objects", "bodies", "damage"}) state.counters[key] = m_play.Number(key);
    state.counters["peak_rss_mb"] = PeakMegabytes();
  }
  // From now on, what the speakers would get.
  const MixRecording& RecordMix() {
    m_play.RecordMix();
    return *m_play.Mix();
  }

 private:
  Play m_play;
  int m_frames = 0;
};

// How many times faster than real time the busy room plays without drawing. Each iteration is one game frame.
void BusyRoomNotDrawn(benchmark::State& state) {
  BusyRoom room;
  for ([[maybe_unused]] auto iteration : state) {
    room.KeepBusy(state);
    room.Frame();
  }
  room.Count(state);
  state.counters["times_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * Time::FRAME, benchmark::Counter::kIsRate);
}
BENCHMARK(BusyRoomNotDrawn)->Unit(benchmark::kMillisecond)->MinTime(5);

// The busy room heard: what its mixing and limiting cost beside BusyRoomNotDrawn, and how loud it is at the default
// volumes, by EBU R128.
void BusyRoomHeard(benchmark::State& state) {
  BusyRoom room;
  const MixRecording& mix = room.RecordMix();
  for ([[maybe_unused]] auto iteration : state) {
    room.KeepBusy(state);
    room.Frame();
  }
  const Loudness heard = MeasureLoudness(mix.Samples());
  state.counters["lufs"] = heard.integrated;
  state.counters["true_peak_dbtp"] = heard.truePeak;
  state.counters["times_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * Time::FRAME, benchmark::Counter::kIsRate);
}
BENCHMARK(BusyRoomHeard)->Unit(benchmark::kMillisecond)->Iterations(4 * BusyRoom::PLAY_FRAMES);

// The ten wall weapons of the busy room, `copies` of each, spread up and down their walls. The room has space for one
// of each there, so the copies are put where they would stand without the grid's say: they overlap.
class CrowdedRoom {
 public:
  // Three hundred weapons end the dummy in about two seconds, and the finishing scene costs less than the room.
  static constexpr int PLAY_FRAMES = 3 * Time::FRAME_RATE / 2;

  explicit CrowdedRoom(int copies) {
    m_play.Run(WALL_WEAPONS);
    PlacementGrid& grid = PlacementGrid::instance();
    const std::vector<StoredWeapon> placed = grid.StoreObjects();
    for (int copy = 1; copy < copies; ++copy) {
      for (StoredWeapon weapon : placed) {
        weapon.pos.y += 0.18f * static_cast<float>(copy % 10) - 0.9f;
        if (!grid.RestoreObject(weapon)) Fail("the copy of weapon {} was refused", weapon.type);
      }
    }
    m_play.Run("play");
  }

  static int Weapons() { return static_cast<int>(PlacementGrid::instance().GetObjects().size()); }

  // The first moments of a play: every weapon firing at a dummy that still stands.
  void PlayFrames(benchmark::State& state) {
    m_play.RunFrames(PLAY_FRAMES);
    state.PauseTiming();
    m_dummyStood = m_dummyStood && m_play.Number("dummy.alive") > 0;
    m_play.Run("stop\nplay");
    state.ResumeTiming();
  }
  // Whether every play was still of a standing dummy at its end.
  bool DummyStood() const { return m_dummyStood; }

 private:
  Play m_play;
  bool m_dummyStood = true;
};

// The cost of a frame with 300 weapons beside one with 30 of the same kinds: it should grow no faster than their count.
// Each iteration is the first second and a half of a play. Under `valgrind --tool=callgrind
// --toggle-collect='zorvath::Engine::RunFrame()'` the instructions of a frame can be counted, which the machine's
// load does not change.
void CrowdedRoomPlay(benchmark::State& state) {
  CrowdedRoom room(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) room.PlayFrames(state);
  state.counters["dummy_stood"] = room.DummyStood();
  state.counters["weapons"] = CrowdedRoom::Weapons();
  state.counters["seconds_a_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * CrowdedRoom::PLAY_FRAMES,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CrowdedRoomPlay)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(8);

// Runs and draws frames, and gives the milliseconds that each took. `between` is untimed.
std::vector<double> DrawnFrames(
    benchmark::State& state, const std::function<void()>& frame, const std::function<void()>& between = [] {}) {
  std::vector<double> frames;
  for ([[maybe_unused]] auto iteration : state) {
    between();
    const auto start = Clock::now();
    frame();
    Renderer::Screenshot();
    frames.push_back(Milliseconds(Clock::now() - start));
  }
  state.counters["median_ms"] = Quantile(frames, 0.5);
  state.counters["p99_ms"] = Quantile(frames, 0.99);
  state.counters["max_ms"] = std::ranges::max(frames);
  state.counters["draw_calls"] = Renderer::DrawCalls();
  return frames;
}

// The busy room drawn at 1280 x 720, read back so that the driver finishes each frame, after a first play that has
// used everything once.
void BusyRoomDrawn(benchmark::State& state) {
  BusyRoom room({.screenSize = {1280, 720}});
  for (int frame = 0; frame < BusyRoom::PLAY_FRAMES; ++frame) {
    room.Frame();
    Renderer::DrawOffscreen();
  }
  DrawnFrames(
      state, [&room] { room.Frame(); }, [&] { room.KeepBusy(state); });
  room.Count(state);
}
BENCHMARK(BusyRoomDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3 * BusyRoom::PLAY_FRAMES);

// The first play of the busy room, drawn: the first shot, blast, hit and wound of each weapon. No frame should stand
// out from the median.
void BusyRoomFirstPlay(benchmark::State& state) {
  BusyRoom room({.screenSize = {1280, 720}});
  // As the player saw the room before the play.
  Renderer::Screenshot();
  const std::vector<double> frames = DrawnFrames(state, [&room] { room.Frame(); });
  state.counters["max_over_median"] = std::ranges::max(frames) / Quantile(frames, 0.5);
}
BENCHMARK(BusyRoomFirstPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BusyRoom::PLAY_FRAMES);

// The frames of what the command begins, each drawn at 1280 x 720 and read back, over their median. The command may
// run several frames; it counts as that many frames of its average.
double WorstOverMedian(Play& play, std::string_view command, int frames) {
  const double before = play.Number("frame");
  auto start = Clock::now();
  play.Run(command);
  Renderer::Screenshot();
  std::vector<double> times(static_cast<std::size_t>(std::max(1.0, play.Number("frame") - before)),
                            Milliseconds(Clock::now() - start) / std::max(1.0, play.Number("frame") - before));
  for (int frame = 0; frame < frames; ++frame) {
    start = Clock::now();
    play.RunFrames(1);
    Renderer::Screenshot();
    times.push_back(Milliseconds(Clock::now() - start));
  }
  return std::ranges::max(times) / Quantile(times, 0.5);
}

// The first finishing scene of a session and the first opening of the pause screen, from a fresh start.
void FirstFinishAndScreen(benchmark::State& state) {
  double finish = 0, screen = 0;
  for ([[maybe_unused]] auto iteration : state) {
    Play play({.screenSize = {1280, 720}});
    play.Run("skip-tutorials\nmode 2\nplace 6 left -9.6 0\nplay\nuntil hits.6 > 0 within 10");
    Renderer::Screenshot();
    finish = std::max(finish, WorstOverMedian(play, "kill 6", 4 * Time::FRAME_RATE));
    play.Run("seconds 2\nstop");
    screen = std::max(screen, WorstOverMedian(play, "click b_Pause", Time::FRAME_RATE));
  }
  state.counters["finish_max_over_median"] = finish;
  state.counters["screen_max_over_median"] = screen;
}
BENCHMARK(FirstFinishAndScreen)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// The same in the hand mode, for a kill by the Monstro in the hand.
void FirstHandFinish(benchmark::State& state) {
  double finish = 0;
  for ([[maybe_unused]] auto iteration : state) {
    Play play({.screenSize = {1280, 720}});
    play.Run("skip-tutorials\nmode 5\nplay\nseconds 1\nhold MONSTRO\nseconds 1");
    Renderer::Screenshot();
    finish = std::max(finish, WorstOverMedian(play, "kill 32", 4 * Time::FRAME_RATE));
  }
  state.counters["finish_max_over_median"] = finish;
}
BENCHMARK(FirstHandFinish)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// The floor under every drawn frame: two full-screen pictures and nothing else. The room's backdrop is lower than
// the screen, so it is stretched to fill it.
void TwoBareLayers(benchmark::State& state) {
  const TemporaryFolder data;
  Engine engine({.dataFolder = data.Path(), .screenSize = {1280, 720}});
  const Rect view = Object::Create("camera").Add<Camera>().View();
  const SpriteImage wall = SpriteImage::Load("core/background/lab.svg#wall");
  for (int layer = 0; layer < 2; ++layer) {
    Object& object = Object::Create("layer");
    object.Add<Sprite>().SetImage(wall);
    const Vec2 scale = view.Size() / wall.Size();
    object.SetLocalScale(scale);
    object.SetLocalPosition(view.Centre() - wall.Bounds().Centre() * scale);
  }
  Renderer::Screenshot();
  DrawnFrames(state, [&engine] { engine.RunFrame(); });
}
BENCHMARK(TwoBareLayers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

// From nothing to the main menu drawn, and from there to the sandbox drawn.
void StartToMenuToRoom(benchmark::State& state) {
  double toMenu = 0, toRoom = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = Clock::now();
    Play play({.screenSize = {1280, 720}});
    play.Run("skip-tutorials\nframes 1");
    Renderer::Screenshot();
    const auto menu = Clock::now();
    play.Run("mode 2");
    Renderer::Screenshot();
    toMenu += Milliseconds(menu - start);
    toRoom += Milliseconds(Clock::now() - menu);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["to_menu_ms"] = toMenu / runs;
  state.counters["to_room_ms"] = toRoom / runs;
}
BENCHMARK(StartToMenuToRoom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Two hundred plays over twenty changes of mode: what the world and the process hold after them, beside what they
// held after the first round.
void LongSession(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    Play play;
    play.Run(R"(skip-tutorials
mode 2
money 90000
place 6 left -9.6 0
place 0 floor 2 -4.3
play
seconds 1
stop
menu)");
    const double objects = play.Number("objects"), bodies = play.Number("bodies"), resident = ResidentMegabytes();
    for (int change = 0; change < 20; ++change) {
      play.Run(Format("mode {}", 1 + change % 6));
      for (int round = 0; round < 10; ++round) play.Run("play\nseconds 0.5\nstop");
      play.Run("menu");
    }
    state.counters["objects_added"] = play.Number("objects") - objects;
    state.counters["bodies_added"] = play.Number("bodies") - bodies;
    state.counters["rss_first_mb"] = resident;
    state.counters["rss_growth_percent"] = 100 * (ResidentMegabytes() / resident - 1);
  }
}
BENCHMARK(LongSession)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace zorvath
