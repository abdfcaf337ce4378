// Every two of the weapons that hold or carry the dummy, acting on it in one play: the dummy must stay whole, inside
// the room, and a number.

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "game/core/game.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/environment/teleport/teleport.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// The dummy is dropped here, in the left half of the room, where the wall weapons reach it; or the same on the right.
constexpr Vec2 DROP{-6, 2};
constexpr float SECONDS = 8;
// Frames from the first weapon's act until the dummy is thrown at the second, and how hard.
constexpr int HOLD_BEFORE_THROW = 20;
constexpr float THROW_SPEED = 7;
// A mouth's shaft runs this far into the wall behind it, and a part may be in there.
constexpr float SHAFT_DEPTH = 2.5f;
// The engine's own kicked figure keeps p99 of its widest gap under 2 px. A weapon that pins a part while the rest is
// pulled or carried holds a joint further open: up to 6 px for the stake or the wheel alone, 9 px for a fish that jets
// against a spear. A grab of a falling part, or a part driven against an obstacle, snaps a joint open for a frame or
// two: 12 px as a barrel catches the dummy, 20 px as a death ray drives an arm into a hook. A quarter of a limb held
// open is a tear, and half of one in any frame.
constexpr float GAP_P99_PX = 12;
constexpr float GAP_WORST_PX = 24;

// One way to stand; a teleport's mouth brings its partner, unless that has no zone.
struct Spot {
  std::string zone;
  Vec2 at;
  int level = 1;
  std::string partnerZone{};
  Vec2 partnerAt{};
};

std::string_view MirroredZone(std::string_view zone) {
  if (zone == "left") return "right";
  if (zone == "right") return "left";
  return zone;
}

Vec2 Mirrored(Vec2 point) { return {-point.x, point.y}; }

Spot Mirrored(const Spot& spot) {
  return {std::string(MirroredZone(spot.zone)), Mirrored(spot.at), spot.level,
          std::string(MirroredZone(spot.partnerZone)), Mirrored(spot.partnerAt)};
}

struct Holder {
  WeaponType type;
  // Catches a dummy that falls from DROP.
  std::vector<Spot> under;
  // Reaches a dummy that is held somewhere near DROP. Tried in turn until one is free.
  std::vector<Spot> beside;
};

const std::vector<Holder>& Holders() {
  static const std::vector<Holder> holders{
      {HOOK, {{"centre", {-6, -1.5f}}}, {{"centre", {-4.5f, 0}}, {"centre", {-7.5f, 0}}, {"centre", {-3.5f, -2}}}},
      {STAKE, {{"ceiling", {-6, 4}}}, {{"left", {-9.6f, -1}}, {"ceiling", {-5, 4}}, {"ceiling", {-7, 4}}}},
      {SPICKE, {{"floor", {-6, -4.55f}, 2}}, {{"ceiling", {-6, 4}}, {"ceiling", {-5, 4}}, {"floor", {-4, -4.55f}, 2}}},
      {WHEEL, {{"centre", {-6, -2}}}, {{"centre", {-4, -1}}, {"centre", {-8, -1}}, {"centre", {-3.5f, -3}}}},
      {SPEAR,
       {{"ceiling", {-6, 4}}},
       {{"ceiling", {-5, 4}}, {"left", {-9.6f, 0}}, {"ceiling", {-7, 4}}, {"ceiling", {-4, 4}}}},
      {M_SPIDER_WEB, {{"centre", {-6, -2}}}, {{"centre", {-4, -1}}, {"centre", {-8, -1}}, {"centre", {-3.5f, -3}}}},
      {M_FISH, {{"centre", {-6, -2}}}, {{"centre", {-4, -1}}, {"centre", {-8, -1}}, {"centre", {-3.5f, -3}}}},
      {BARREL, {{"centre", {-6, -1}}}, {{"centre", {-4, -1}}, {"centre", {-8, -1}}, {"centre", {-3.5f, -3}}}},
      {DEATHRAY, {{"left", {-9.6f, -1}}}, {{"left", {-9.6f, -1}}, {"right", {9.6f, -1}}, {"right", {9.6f, 0.5f}}}},
      {GRAVITY, {{"left", {-9.6f, 0}}}, {{"left", {-9.6f, 0}}, {"right", {9.6f, 0}}, {"right", {9.6f, 1.5f}}}},
      {BLACKHOLE, {{"centre", {-6, -2.5f}}}, {{"centre", {-3.5f, 0.5f}}, {"centre", {-8, 1.5f}}, {"centre", {-3, -2}}}},
      {TELEPORT,
       {{"floor", {-6, -4.4f}, 1, "right", {9.6f, 1}}},
       {{"left", {-9.6f, -2}, 1, "ceiling", {3, 4}}, {"floor", {-4, -4.4f}, 1, "ceiling", {3, 4}}}},
      {M_SCALE_BIG, {{"centre", {-6, -2}}}, {{"centre", {-4, -1}}, {"centre", {-8, -1}}, {"centre", {-3.5f, -3}}}},
  };
  return holders;
}

// The first holder catches the dummy; the second stands beside. Either both in the left half or both in the right.
struct HeldPair {
  const Holder* under;
  const Holder* beside;
  bool right;
};

std::vector<HeldPair> AllPairs() {
  std::vector<HeldPair> pairs;
  const std::vector<Holder>& holders = Holders();
  for (const bool right : {false, true}) {
    for (std::size_t first = 0; first < holders.size(); ++first) {
      for (std::size_t second = 0; second < holders.size(); ++second) {
        if (first != second) pairs.push_back({&holders[first], &holders[second], right});
      }
    }
  }
  return pairs;
}

std::string PairName(const testing::TestParamInfo<HeldPair>& info) {
  return Format("{}_under_{}_beside_{}", EnumName(info.param.under->type), EnumName(info.param.beside->type),
                info.param.right ? "right" : "left");
}

class HeldPairs : public WeaponTest, public testing::WithParamInterface<HeldPair> {
 protected:
  HeldPairs() {
    Teleportable::DummyTeleported().Subscribe(Game::instance(), [this](const Passage&) { ++m_trips; });
  }

  // Returns where it stood, or nothing.
  std::optional<Vec2> TryPlace(WeaponType type, const Spot& given) {
    const Spot spot = GetParam().right ? Mirrored(given) : given;
    const std::size_t before = PlacementGrid::instance().GetObjects().size();
    Run(Format("level {} {}\ntry place {} {} {} {}", UpgradeIdOf(type), spot.level, static_cast<int>(type), spot.zone,
               spot.at.x, spot.at.y));
    const PlacementGrid::Elements& all = PlacementGrid::instance().GetObjects();
    if (all.size() == before) return std::nullopt;
    const Vec2 at = all.back()->object().Position();
    if (!spot.partnerZone.empty()) {
      Run(Format("place {} {} {} {}", static_cast<int>(type), spot.partnerZone, spot.partnerAt.x, spot.partnerAt.y));
    }
    return at;
  }

  Vec2 PlaceFirstFree(WeaponType type, const std::vector<Spot>& spots) {
    for (const Spot& spot : spots) {
      if (const std::optional<Vec2> at = TryPlace(type, spot)) return *at;
    }
    ADD_FAILURE() << "no spot was free for " << EnumName(type);
    return {};
  }

  // Whether it has done what it does to the dummy in this play.
  bool HasActed(WeaponType type) {
    switch (type) {
      case TELEPORT: return m_trips > 0;
      case M_SCALE_BIG: return Number("dummy.scale") > 1.05;
      default: return Hits(type) > 0;
    }
  }

  static bool NearAMouth(Vec2 point) {
    return std::ranges::any_of(PlacementGrid::instance().WeaponsOf<Teleport>(), [point](const Teleport* mouth) {
      return Distance(mouth->object().Position(), point) < SHAFT_DEPTH;
    });
  }

  // Each frame: no number is lost, and no live part is outside the room but in a teleport's shaft.
  void CheckDummy(const Ragdoll& dummy) {
    for (const auto& part : dummy.allPart()) {
      const Body& body = part->rigidbody();
      ASSERT_TRUE(IsFinite(body.Position()) && IsFinite(body.Velocity()) && std::isfinite(body.object().Angle()) &&
                  std::isfinite(body.AngularVelocity()))
          << part->object().Path() << " is nowhere";
      if (part->isDead()) continue;
      ASSERT_TRUE(Game::IsInGameArea(body.Position()) || NearAMouth(body.Position()))
          << part->object().Path() << " is in the wall at " << body.Position().x << ", " << body.Position().y;
    }
    ASSERT_TRUE(std::isfinite(dummy.GetTotalDamage()));
  }

  int m_trips = 0;
};

TEST_P(HeldPairs, HoldTheDummyTogetherWithoutTearingItOrThrowingItThroughAWall) {
  const HeldPair& pair = GetParam();
  PlaceFirstFree(pair.under->type, pair.under->under);
  const Vec2 beside = PlaceFirstFree(pair.beside->type, pair.beside->beside);
  if (HasFailure()) return;

  const Vec2 drop = pair.right ? Mirrored(DROP) : DROP;
  Run(Format("play\nmove-dummy {} {}", drop.x, drop.y));
  std::vector<float> gaps;
  bool underActed = false, besideActed = false;
  std::optional<int> throwAt;
  for (int frame = 0; frame < SECONDS * Time::FRAME_RATE && Game::state() == GameState::play; ++frame) {
    // Held by the first, the dummy is thrown at the second, as a blast or a player's finger would.
    if (frame == throwAt) {
      const Vec2 push = Normalized(beside - Game::instance().GetRagdoll()->GetPos()) * THROW_SPEED;
      Run(Format("push-dummy {} {}", push.x, push.y));
    }
    RunFrames(1);
    const Ragdoll* dummy = Game::instance().GetRagdoll();
    if (!dummy || Game::state() != GameState::play) break;
    SCOPED_TRACE(Format("frame {}", frame));
    CheckDummy(*dummy);
    if (HasFatalFailure()) return;
    // A doll's curse makes the whole dummy larger, and its gaps with it.
    gaps.push_back(static_cast<float>(Number("dummy.gap")) * PIXELS_PER_UNIT / dummy->currentScale());
    if (!underActed && HasActed(pair.under->type)) throwAt = frame + HOLD_BEFORE_THROW;
    underActed = underActed || HasActed(pair.under->type);
    besideActed = besideActed || HasActed(pair.beside->type);
  }

  ASSERT_FALSE(gaps.empty());
  std::ranges::sort(gaps);
  const float p99 = gaps[gaps.size() * 99 / 100], worst = gaps.back();
  RecordProperty("gap_p99_px", std::to_string(p99));
  RecordProperty("gap_worst_px", std::to_string(worst));
  RecordProperty("both_acted", besideActed && underActed ? 1 : 0);
  EXPECT_TRUE(underActed || besideActed) << "neither has touched the dummy";
  EXPECT_LT(p99, GAP_P99_PX);
  EXPECT_LT(worst, GAP_WORST_PX);
  std::cout << "[ pair ] " << EnumName(pair.under->type) << " + " << EnumName(pair.beside->type)
            << (pair.right ? " right" : " left") << ": gap p99 " << p99 << " px, worst " << worst << " px, "
            << (besideActed ? "both acted" : "only the first acted") << '\n';
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldPairs, testing::ValuesIn(AllPairs()), PairName);

}  // namespace
}  // namespace zorvath
