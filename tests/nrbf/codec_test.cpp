/*
 * Checks that the codec gives back what it wrote, and how it takes streams put together by hand.
 * Small builders spell out single records; Stream adds the header and the end around them, and a
 * Decoder reads the result, usually as a Track. Two tests watch the cost, so that neither a
 * claimed size nor repeated references run up memory or time to match.
 */
#include "nrbf/codec.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "support/process.h"

namespace nrbf {
namespace {

using namespace std::string_literals;

struct Point {
  float x = 1;

  static constexpr std::string_view CLASS_NAME = "Point";
  static void Members(auto& self, auto&& visit) { visit("x", self.x); }
  bool operator==(const Point&) const = default;
};

struct Track {
  // These defaults differ from zero, so a test can tell a member that was zeroed from one that was
  // left alone.
  std::string name = "unnamed";
  int laps = 3;
  Point start;
  std::vector<Point> points;
  std::vector<bool> flags;

  static constexpr std::string_view CLASS_NAME = "Track";
  static void Members(auto& self, auto&& visit) {
    visit("name", self.name);
    visit("laps", self.laps);
    visit("start", self.start);
    visit("points", self.points);
    visit("flags", self.flags, ARRAY);
  }
  bool operator==(const Track&) const = default;
};

// Pieces of a stream, spelt out by hand.
std::string Int(int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof(value)}; }
// The length is a single byte, so the text must be shorter than 128 characters; a higher value
// would announce another length byte.
std::string Text(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }
// The first number names the root, hence id 1 on the hand-made roots. Starting from a char keeps
// the zero byte, which would end a string literal.
std::string Stream(const std::string& records) { return '\0' + Int(1) + Int(-1) + Int(1) + Int(0) + records + '\x0b'; }
// A root of class Track with one member, of no declared type, whose record must follow.
std::string TrackWith(std::string_view member) {
  return '\x03' + Int(1) + Text("Track") + Int(1) + Text(member) + Int(2);
}
std::string ObjectArray(Id id, int32_t length) { return '\x10' + Int(id) + Int(length); }
std::string Ref(Id id) { return '\x09' + Int(id); }

TEST(Nrbf, WhatIsWrittenReadsBack) {
  // A name of 300 characters needs two length bytes, as one reaches only to 127.
  const Track track{std::string(300, 'n'), -7, {0.5f}, {{1}, {2}, {3}}, {true, false, true}};
  EXPECT_EQ(Decoder(Encoder::Encode(track, "Any")).Root<Track>(), track);
}

TEST(Nrbf, UnknownMembersAreIgnoredAndMissingOnesAreZero) {
  const Decoder file(Stream(TrackWith("colour") + '\x06' + Int(3) + Text("red")));
  EXPECT_EQ(file.Root<Track>(), (Track{"", 0, {0}, {}, {}}));
  EXPECT_TRUE(file.RootHas("colour"));
  EXPECT_FALSE(file.RootHas("laps"));
}

TEST(Nrbf, TwoBillionNullEntriesCostNothing) {
  const std::string point = '\x03' + Int(4) + Text("Point") + Int(0) + Int(2);
  const std::string nulls = '\x0e' + Int(INT32_MAX - 1);
  // 2,147,483,646 nulls and one point fill the 2,147,483,647 entries exactly. The nulls are
  // dropped, so one point is left.
  EXPECT_EQ(
      Decoder(Stream(TrackWith("points") + ObjectArray(3, INT32_MAX) + nulls + point)).Root<Track>().points.size(), 1u);
}

// Twenty million flags that claim twice as many are refused before anything is set aside for them.
TEST(Nrbf, ACountBeyondTheBytesLeftIsRefusedAtOnce) {
  constexpr int32_t FLAGS = 20'000'000;
  const std::string stream =
      Stream(TrackWith("flags") + '\x0f' + Int(3) + Int(2 * FLAGS) + '\x01' + std::string(FLAGS, '\x01'));
  // The stream is built before the child starts, so its own 20 MB are not in the figure.
  const int megabytes = zorvath::PeakMegabytesOf([&] {
    try {
      Decoder{stream};
    } catch (const FormatError&) {
      return;
    }
    // Reached when nothing was thrown; 255 then breaks the limit below.
    _exit(255);
  });
  EXPECT_LT(megabytes, 10);
}

// Two million references to one point whose thousand members all have to be looked at to find its "x". It takes
// about as long as two million references to a point of one member: a machine's speed and load are the same for both.
TEST(Nrbf, OneObjectReferredToMillionsOfTimesIsReadOnce) {
  constexpr int32_t TIMES = 2'000'000;
  const auto decode = [](int32_t members) {
    std::string point = '\x03' + Int(4) + Text("Point") + Int(members);
    for (int member = 0; member < members; ++member) point += Text("y");
    point += Int(2) + std::string(static_cast<std::size_t>(members), '\x0a');
    std::string references;
    // Counts from 1 because the point itself is the first entry.
    for (int32_t i = 1; i < TIMES; ++i) references += Ref(4);
    const std::string stream = TrackWith("points") + ObjectArray(3, TIMES) + point + references;
    const auto start = std::chrono::steady_clock::now();
    const Track track = Decoder(Stream(stream)).Root<Track>();
    EXPECT_EQ(track.points.size(), std::size_t{TIMES});
    return std::chrono::steady_clock::now() - start;
  };
  const auto one = decode(1), thousand = decode(1000);
  // Searching the members again for each reference would take two billion steps instead of two
  // million. The half second keeps noise from deciding when both times are short.
  EXPECT_LT(thousand, 4 * one + std::chrono::milliseconds(500));
}

TEST(Nrbf, HostileStreamsEndInAFormatError) {
  std::string nested = TrackWith("points");
  // Each array is the single entry of the one before, 99,997 deep, so a reader that recursed
  // without a limit could run out of stack.
  for (Id id = 3; id < 100'000; ++id) nested += ObjectArray(id, 1);

  // The huge string's five length bytes carry seven bits each, lowest first: 28 ones with a 7
  // above them make 2,147,483,647.
  const std::pair<const char*, std::string> cases[] = {
      {"endless nesting", nested},
      {"a list that holds itself", TrackWith("points") + ObjectArray(3, 1) + Ref(3)},
      {"a member that is its owner", TrackWith("start") + Ref(1)},
      {"a dangling reference", TrackWith("name") + Ref(99)},
      {"an id used twice", TrackWith("name") + '\x06' + Int(1) + Text("")},
      {"a huge array", TrackWith("flags") + '\x0f' + Int(3) + Int(INT32_MAX) + '\x01'},
      {"a negative length", TrackWith("points") + ObjectArray(3, -1)},
      {"a huge string", TrackWith("name") + '\x06' + Int(3) + "\xff\xff\xff\xff\x07"s},
      {"too many nulls", TrackWith("points") + ObjectArray(3, 1) + "\x0d\x02"s},
      {"a number where a text belongs", TrackWith("name") + "\x08\x08"s + Int(5)},
      {"another class", '\x03' + Int(1) + Text("Tracks") + Int(0) + Int(2)},
      {"no root", ""},
  };
  for (const auto& [what, records] : cases) EXPECT_THROW(Decoder(Stream(records)).Root<Track>(), FormatError) << what;
}

}  // namespace
}  // namespace nrbf
