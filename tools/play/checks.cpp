// Time, comparisons, and what the engine itself reports.

#include <bit>
#include <iostream>

#include "engine/audio/audio.h"
#include "engine/core/number.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

// "KEY OP VALUE".
class Comparison {
 public:
  // Reads the three words that every comparison starts with and leaves the rest of the arguments
  // in place, so `until` can go on to look for its limit.
  explicit Comparison(Arguments& arguments)
      : m_key(arguments.Word()), m_operator(arguments.Word()), m_expected(arguments.Word()) {}

  // Reads the report afresh on each call, so one Comparison can be polled frame after frame while
  // the value changes.
  bool Holds() const {
    // An unordered result makes every test false except !=. With a numeric key, "abc" as the value
    // fails == and < alike but passes !=.
    const std::partial_ordering order = Compare(Report::At(m_key));
    if (m_operator == "==") return order == 0;
    if (m_operator == "!=") return order != 0;
    if (m_operator == "<") return order < 0;
    if (m_operator == "<=") return order <= 0;
    if (m_operator == ">") return order > 0;
    if (m_operator == ">=") return order >= 0;
    Fail("unknown operator \"{}\"", m_operator);
  }

  // Reads the value again instead of keeping the one Holds saw.
  std::string Actual() const { return Format("{} is {}", m_key, Report::At(m_key).dump()); }

 private:
  std::partial_ordering Compare(const Json& actual) const {
    // A string is compared by its bare characters, without the quotes that dump would add, and
    // other non-numbers by their JSON text, so true matches the word true. The order is that of
    // text: "10" comes before "9".
    if (!actual.is_number()) return (actual.is_string() ? actual.get<std::string>() : actual.dump()) <=> m_expected;
    const std::optional<double> expected = ParseNumber<double>(m_expected);
    // A number is never "null", so `until KEY == null` waits for the key to go.
    if (!expected) return std::partial_ordering::unordered;
    // The game's fractions are floats, so 9.8 has to mean the float nearest to it.
    if (actual.is_number_float()) return actual.get<float>() <=> static_cast<float>(*expected);
    // Whole numbers are compared as doubles, so 3 equals both "3" and "3.0".
    return actual.get<double>() <=> *expected;
  }

  // Members are initialised in this order, which is what hands the first word to the key, the
  // second to the operator and the third to the value. Reordering them would mix the words up.
  std::string m_key, m_operator, m_expected;
};

void Expect(Play&, Arguments& arguments) {
  const Comparison comparison(arguments);
  if (!comparison.Holds()) Fail("{}", comparison.Actual());
}

// Takes "KEY OP VALUE", then optionally "within" and a limit, which is 30 when left out.
void RunUntil(Play& play, Arguments& arguments) {
  const Comparison comparison(arguments);
  float within = 30;
  if (!arguments.IsEmpty()) {
    if (arguments.Word() != "within") Fail("expected \"within\"");
    within = arguments.Float();
  }
  try {
    play.RunUntil([&comparison] { return comparison.Holds(); }, "it", within);
  } catch (const Error& failure) {
    // The value is read after the wait has failed, so the message tells where the key stood at the
    // end.
    Fail("{}; {}", failure.what(), comparison.Actual());
  }
}

void PrintTree(const Object& object, int depth) {
  std::string line = Format("{:{}}{}{} ({:.2f}, {:.2f})", "", depth * 2, object.Name(),
                            object.IsSwitchedOn() ? "" : " [off]", object.Position().x, object.Position().y);
  for (const auto& component : object.Components()) line += ' ' + component->TypeName();
  // The tree goes to standard error, apart from the report, which goes to standard output.
  std::cerr << line << '\n';
  for (const Object* child : object.Children()) PrintTree(*child, depth + 1);
}

// FNV-1a over every body's pose, every part's health, and where the player stands: the mode, the cycle, the wallet
// and the room's weapons. Two games that both end with a fresh dummy in the door still differ there.
Json Hash() {
  // Each step mixes in a whole 32-bit word, and the multiplication wraps modulo 2^64. Order
  // counts: the same values met in another order give another hash.
  std::uint64_t hash = 0xcbf29ce484222325;
  const auto mixBits = [&hash](std::uint32_t bits) { hash = (hash ^ bits) * 0x100000001b3; };
  // Takes the bits and not the value, so a difference in the last place shows, and 0.0 and -0.0
  // hash differently.
  const auto mix = [&mixBits](float value) { mixBits(std::bit_cast<std::uint32_t>(value)); };
  for (const auto& object : World::instance().Objects()) {
    if (!object->IsActive() || !object->TryGet<Body>()) continue;
    for (const float value : {object->Position().x, object->Position().y, object->Angle()}) mix(value);
  }
  for (const Json& health : Report::Find("parts")) mix(health.get<float>());
  for (const char* key : {"mode", "state", "dollars", "weapons"}) {
    // Without the cast, a byte such as 0xe9 would widen to 0xffffffe9 where char is signed, and
    // the hash would depend on the platform.
    for (const char letter : Report::Find(key).dump()) mixBits(static_cast<unsigned char>(letter));
  }
  // Given as text, so that `expect hash == ...` compares every digit. As a number it would pass
  // through a double, which cannot hold all 64 bits.
  return Format("h{:016x}", hash);
}

// Constructing this object is what registers the commands; nothing needs to refer to it by name.
const Commands CHECKS{
    {"frames", [](Play& play, Arguments& arguments) { play.RunFrames(arguments.Int()); }},
    {"seconds", [](Play& play, Arguments& arguments) { play.RunSeconds(arguments.Float()); }},
    {"expect", Expect},
    {"until", RunUntil},
    {"report", [](Play&, Arguments&) { std::cout << Report::Whole() << std::endl; }},
    {"tree", [](Play&, Arguments& arguments) { PrintTree(Object::Named(arguments.Rest()), 0); }},
};

const Report ENGINE_KEYS{
    {"frame", []() -> Json { return Time::Frame(); }},
    {"speed", []() -> Json { return Time::Scale(); }},
    {"gravity",
     []() -> Json {
       return {{"x", Physics::Gravity().x}, {"y", Physics::Gravity().y}};
     }},
    {"objects", []() -> Json { return World::instance().Objects().size(); }},
    {"bodies", []() -> Json { return Physics::BodyCount(); }},
    {"sounds", []() -> Json { return Audio::instance().ClipsStarted(); }},
    {"pitch",
     []() -> Json {
       const Mixer& mixer = Audio::instance().mixer();
       return {{"music", mixer.musicPitch}, {"effects", mixer.effectsPitch}};
     }},
    {"draw_calls", []() -> Json { return Renderer::DrawCalls(); }},
    {"errors", []() -> Json { return ErrorCount(); }},
    {"hash", Hash},
};

}  // namespace
}  // namespace zorvath
