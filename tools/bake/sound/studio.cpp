/*
 * Makes sound by running command-line programs one after another and passing files between them in
 * a scratch folder. An operation writes its input there, calls Run and reads the result back as
 * samples; Speak and Shape share the last two steps through ThroughSox. The file names are fixed,
 * so a later operation overwrites what an earlier one left, and one Studio must not be used from
 * two threads at once.
 */
#include "bake/sound/studio.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>

namespace zorvath::bake {
namespace {

const std::string RATE = std::to_string(SAMPLE_RATE);

Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Quiet, and the same result on every run.
const Words SOX = {"sox", "-V1", "-R", "-D"};

Words RawFile(const std::string& file, int channels) {
  return {"-t", "f32", "-r", RATE, "-c", std::to_string(channels), file};
}

}  // namespace

// Splits at white space and knows no quotes, so a word that holds a space, such as a path, has to
// be added separately, as Perform does.
Words SplitWords(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

Studio::Studio(fs::path scratch) : m_scratch(std::move(scratch)) { fs::create_directories(m_scratch); }

Studio::~Studio() {
  // The error code keeps remove_all from throwing out of a destructor.
  std::error_code ignored;
  fs::remove_all(m_scratch, ignored);
}

std::vector<Signal> Studio::Synthesize(const std::string& orchestra, const std::string& score, size_t channels,
                                       int seed) {
  // The channel count and the seed go ahead of the instruments as the orchestra's header.
  // `channels` must be at least 1, since it divides below.
  WriteFile(File("sound.orc"), fmt::format("nchnls = {}\nseed {}\n{}", channels, seed, orchestra));
  WriteFile(File("sound.sco"), score);
  Run({"csound", "--nodisplays", "--messagelevel=0", "--noheader", "--format=float", "--output=" + File("out.raw"),
       File("sound.orc"), File("sound.sco")});
  const Signal interleaved = ReadRaw(File("out.raw"));
  std::vector<Signal> signals(channels);
  // With 2 channels, samples 0, 2, 4 go to the first signal and 1, 3, 5 to the second.
  for (size_t i = 0; i < interleaved.size(); ++i) signals[i % channels].push_back(interleaved[i]);
  return signals;
}

Signal Studio::Perform(const std::string& abc, bool inHall) {
  WriteFile(File("tune.abc"), abc);
  // It reports a wrong note or a bar of the wrong length, and then succeeds.
  const std::string report = Run({"abc2midi", File("tune.abc"), "-o", File("tune.mid")});
  if (report.find(" in line") != std::string::npos) throw std::runtime_error(report);
  Run(SplitWords(
          "fluidsynth -niq -C0 -T raw -O float -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.5") +
      Words{inHall ? "-R1" : "-R0", "-r", RATE, "-F", File("out.raw"), ZORVATH_SOUND_FONT, File("tune.mid")});
  return ReadRaw(File("out.raw"));
}

Signal Studio::Speak(const std::string& text, const std::string& speaker, double stretch, const Words& effects) {
  Run({"flite", "-voice", speaker, "--setf", fmt::format("duration_stretch={}", stretch), "-t", text, "-o",
       File("speech.wav")});
  // The speech is lowered by 12 dB for headroom and brought to SAMPLE_RATE first, so the caller's
  // effects work at the same rate as in Shape.
  return ThroughSox({File("speech.wav")}, Words{"gain", "-12", "rate", RATE} + effects);
}

Signal Studio::Shape(const Signal& signal, const Words& effects) {
  WriteRaw(File("in.raw"), signal);
  return ThroughSox(RawFile(File("in.raw"), 1), effects);
}

void Studio::Encode(const Signal& signal, int channels, const fs::path& file) {
  WriteRaw(File("in.raw"), signal);
  const Words quality = file.extension() == ".ogg" ? Words{"-C", "5"} : Words{"-b", "16", "-e", "signed"};
  Run(SOX + RawFile(File("in.raw"), channels) + quality + Words{file});
}

Signal Studio::ThroughSox(Words input, const Words& effects) {
  // SoX goes by position: general options, the input after its format, the output after its
  // format, then the effects.
  Run(SOX + input + RawFile(File("out.raw"), 1) + effects);
  return ReadRaw(File("out.raw"));
}

std::string Studio::Run(const Words& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // The argument list must end in a null pointer. The others point into `command`, which outlives
  // the call.
  arguments.push_back(nullptr);

  const std::string log = File("log.txt");
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // A program that tries to read input meets its end at once instead of waiting for a terminal.
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in the order they were added, so stdout is already the log when stderr is made
  // to follow it.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (failure) throw std::runtime_error(fmt::format("cannot start {}: is it installed?", command[0]));

  int status = 0;
  // The status is zero only after a normal exit with code 0, so a program killed by a signal
  // counts as failed too.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(fmt::format("{} failed:\n{}", command[0], ReadFile(log)));
  }
  return ReadFile(log);
}

}  // namespace zorvath::bake
