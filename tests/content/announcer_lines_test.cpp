/*
 * Plays the announcer's clips to a speech recogniser and requires that at least nine in ten come
 * back as the phrase in their recipe. The phrases are gathered from the sound recipes, and
 * Listener turns them into a dictionary and a grammar that admit nothing else. Clips are heard in
 * small parallel batches, and each answer is compared with Word of its phrase, the function that
 * also named it in the grammar. Synthesiser, converter and recogniser are outside programs run
 * through Shell, so the test stops at once where one is not installed.
 */
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/clip_library.h"
#include "engine/content/content.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace zorvath {
namespace {

// The recogniser's acoustic model of US English.
constexpr const char* MODEL = "/usr/share/pocketsphinx/model/en-us/en-us";

// A line of the announcer: the name of a finishing scene, or of a kind of them.
struct Line {
  // The sound is the recipe's file and name joined by a #, the form in which the clip library is
  // asked for it.
  std::string sound, phrase;
};

std::vector<Line> LinesOfTheAnnouncer() {
  // The last quote in speech has a backslash because a bracket and a quote together would end the
  // raw string there; to the pattern it is a plain quote.
  const std::regex name(R"(^([A-Za-z0-9_]+):\s*$)"), layer(R"(^  - (.*)$)"), speech(R"(^say "([^"]+)\")");
  std::vector<Line> lines;
  for (const std::string& path : Content::instance().List(".sounds.yaml")) {
    std::istringstream text(ReadFile(Content::instance().Folder() / path).value_or(""));
    std::string recipe;
    std::vector<std::string> layers;
    // Closes the recipe read so far, which gives a line if it has exactly one counted layer and
    // that layer begins with say. The layers are cleared in either case, so that they do not spill
    // into the next recipe.
    const auto finish = [&] {
      std::smatch said;
      const bool isAnnouncer = recipe.starts_with("ANNOUNCER_") || recipe == "name";
      if (isAnnouncer && layers.size() == 1 && std::regex_search(layers[0], said, speech)) {
        lines.push_back({path + "#" + recipe, said[1]});
      }
      layers.clear();
    };
    for (std::string row; std::getline(text, row);) {
      std::smatch found;
      if (std::regex_match(row, found, name)) {
        finish();
        recipe = found[1];
      } else if (std::regex_match(row, found, layer) && !found[1].str().starts_with('{')) {
        // A layer that opens with a brace is not counted, so a recipe with one spoken layer and
        // one in braces still gives a line.
        layers.push_back(found[1]);
      }
    }
    // No further name follows the last recipe of a file, so it is closed here.
    finish();
  }
  return lines;
}

// Returns what the command prints to standard output, or nothing if it cannot be started. The exit
// status is dropped, so a caller notices a failure only by the output.
std::string Shell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) output += static_cast<char>(byte);
  pclose(pipe);
  return output;
}

// The word that stands for a phrase in the recogniser's grammar.
std::string Word(const std::string& phrase) {
  // Only letters are kept, in capitals: "Well done!" gives WELLDONE. Without spaces a whole phrase
  // is one token, which Hear relies on.
  std::string word;
  for (const char letter : phrase) {
    if (std::isalpha(static_cast<unsigned char>(letter))) word += static_cast<char>(std::toupper(letter));
  }
  return word;
}

// A phrase as the synthesiser reads it, in the recogniser's phone set.
std::string Phones(const std::string& phrase) {
  // The keys are in lower case and without digits, so the lookup must come after the digits are
  // dropped and before the capitals.
  static const std::map<std::string, std::string> RENAMED = {{"ax", "AH"}, {"axr", "ER"}, {"hv", "HH"},
                                                             {"dx", "D"},  {"el", "L"},   {"em", "M"},
                                                             {"en", "N"},  {"nx", "N"},   {"ix", "IH"}};
  std::string spoken = phrase;
  // Hyphens become spaces before other signs are dropped, or "one-two" would be read as a single
  // word. With only letters and spaces left, a phrase cannot end the quoted shell argument early.
  std::ranges::replace(spoken, '-', ' ');
  std::erase_if(spoken, [](char letter) { return !std::isalpha(static_cast<unsigned char>(letter)) && letter != ' '; });
  std::istringstream read(Shell("t2p '" + spoken + "'"));
  std::string phones;
  for (std::string phone; read >> phone;) {
    std::erase_if(phone, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); });
    if (phone == "pau") continue;
    const auto renamed = RENAMED.find(phone);
    std::string upper = renamed != RENAMED.end() ? renamed->second : phone;
    for (char& letter : upper) letter = static_cast<char>(std::toupper(letter));
    phones += (phones.empty() ? "" : " ") + upper;
  }
  return phones;
}

// A recogniser of US English, told nothing but the announcer's phrases. It answers the word of the phrase it heard.
class Listener {
 public:
  explicit Listener(const std::vector<Line>& lines) {
    std::set<std::string> phrases;
    for (const Line& line : lines) phrases.insert(line.phrase);
    std::string dictionary, grammar = "#JSGF V1.0;\ngrammar announcer;\npublic <line> = ";
    std::set<std::string> words;
    for (const std::string& phrase : phrases) {
      // Phrases that differ only in case or punctuation share a word, which is entered once.
      if (!words.insert(Word(phrase)).second) continue;
      dictionary += Word(phrase) + " " + Phones(phrase) + "\n";
      grammar += (words.size() > 1 ? " | " : "") + Word(phrase);
    }
    // Each temporary stream is closed at the end of its statement, so both files are complete
    // before Hear can run.
    std::ofstream(m_folder.Path() / "lines.dict") << dictionary;
    std::ofstream(m_folder.Path() / "lines.gram") << grammar << " ;\n";
  }

  std::string Hear(const std::filesystem::path& clip, int take) const {
    const std::filesystem::path heard = m_folder.Path() / Format("{}.wav", take);
    // Makes a 16 kHz mono copy with 0.3 seconds of silence at either end. The take number names
    // the file, so calls that run at once need different numbers.
    Shell(Format("sox '{}' -r 16000 -c 1 -b 16 '{}' pad 0.3 0.3", clip.string(), heard.string()));
    const std::string said = Shell(
        Format("pocketsphinx_continuous -infile '{}' -jsgf '{}' -dict '{}' -hmm '{}' -logfn /dev/null", heard.string(),
               (m_folder.Path() / "lines.gram").string(), (m_folder.Path() / "lines.dict").string(), MODEL));
    std::istringstream read(said);
    std::string word;
    // If the recogniser prints nothing, the word stays empty and the test reports it as "nothing".
    read >> word;
    return word;
  }

 private:
  TemporaryFolder m_folder;
};

class AnnouncerVoice : public EngineTest {};

// He is a big voice in a hall, and each of his lines must still be told apart from all the others.
TEST_F(AnnouncerVoice, AreUnderstoodByASpeechRecogniser) {
  constexpr float LEAST_UNDERSTOOD = 0.9f;
  constexpr int AT_ONCE = 3;
  // One line is printed for each program that is found, so all three make the count 3.
  ASSERT_TRUE(Shell("for p in pocketsphinx_continuous t2p sox; do command -v $p; done | wc -l").starts_with("3") &&
              std::filesystem::exists(MODEL))
      << "needs the packages pocketsphinx, pocketsphinx-en-us, flite and sox";
  const std::vector<Line> lines = LinesOfTheAnnouncer();
  ASSERT_GE(lines.size(), 42u);
  const Listener listener(lines);
  ClipLibrary& library = Audio::instance().Library();

  std::vector<std::string> heard(lines.size());
  for (std::size_t first = 0; first < lines.size(); first += AT_ONCE) {
    std::vector<std::future<std::string>> takes;
    for (std::size_t i = first; i < std::min(lines.size(), first + AT_ONCE); ++i) {
      // Opened on the test's own thread, so that only Hear runs in parallel.
      const std::filesystem::path clip = library.Open(lines[i].sound, 0).file;
      // The clip and the index are copied, since both change with the loop while the task is still
      // running.
      takes.push_back(
          std::async(std::launch::async, [&, clip, i] { return listener.Hear(clip, static_cast<int>(i)); }));
    }
    for (std::size_t i = first; i < first + takes.size(); ++i) heard[i] = takes[i - first].get();
  }

  int understood = 0, named = 0, namedUnderstood = 0;
  std::string misheard;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool right = heard[i] == Word(lines[i].phrase);
    const bool isNamed = lines[i].sound.find("#ANNOUNCER_") != std::string::npos;
    understood += right;
    named += isNamed;
    namedUnderstood += isNamed && right;
    if (!right) misheard += Format("\n  {} as {}", lines[i].phrase, heard[i].empty() ? "nothing" : heard[i]);
  }
  // Of 42 named lines the share of 0.9 asks for 37.8, so 38 must be understood. Recipes called
  // "name" count only in the wider total.
  EXPECT_GE(named, 42);
  EXPECT_GE(namedUnderstood, LEAST_UNDERSTOOD * static_cast<float>(named)) << misheard;
  EXPECT_GE(understood, LEAST_UNDERSTOOD * static_cast<float>(lines.size())) << misheard;
  std::cout << Format("Understood: {} of {} announcer lines, {} of {} of all his lines", namedUnderstood, named,
                      understood, lines.size())
            << misheard << '\n';
}

}  // namespace
}  // namespace zorvath
