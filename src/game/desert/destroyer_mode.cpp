/*
 * Builds and moves the scenery of the endless flight: hills, cacti, clouds, stars, the moon, birds
 * and distance signs. OnCreate plants what is reused from flight to flight, and Reset puts the
 * moving parts back and removes the birds and signs. During play, AfterUpdate reads the dummy's
 * position and speed, adds signs as it gets farther out, and shifts the rest to follow the dummy
 * or the camera. The count of built chunks ties these together: it decides both when signs are
 * added and which distances they show.
 */
#include "game/desert/destroyer_mode.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "game/core/game.h"
#include "game/core/game_background.h"
#include "game/desert/destroyer_mode_records.h"
#include "game/desert/mirrored.h"
#include "game/grid/wall_manager.h"
#include "game/gui/gui_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

constexpr float CHUNK = 100;
constexpr int SIGNS_PER_CHUNK = 20, METRES_BETWEEN_SIGNS = 10;
constexpr float SIGN_HEIGHT = -3.3f;
constexpr int CLOUD_GROUPS = 4;
// Four groups of 100 units make a band of 400, so clouds reach 200 to either side of its centre.
constexpr float CLOUD_REACH = CLOUD_GROUPS * CHUNK / 2;
constexpr int HIGHEST_CLOUD = 99;
constexpr int STAR_COUNT = 50;
constexpr Vec2 STAR_FIELD{9.8f, 5.4f};
constexpr float BIRD_RANGE = 200;
// The moon lags the camera by this share of its way, up to so many units.
constexpr float MOON_LAG = 1.f / 20, MOST_MOON_LAG = 9;

// On which side, and from how far out, each group of hills stands.
constexpr std::pair<float, int> HILL_GROUPS[] = {{1, -5}, {-1, 30}, {1, 30},  {1, 40},  {-1, 40},
                                                 {1, 70}, {-1, 70}, {1, 110}, {-1, 110}};

void PlaceCloud(Object& cloud, float x) {
  const float size = Random::Range(1, 3);
  // A negative x scale flips the picture.
  cloud.SetLocalScale({IsMirrored() ? -size : size, size});
  cloud.SetPosition({x, Random::Int(0, HIGHEST_CLOUD)});
}

void DestroyChildren(const Object& holder) {
  for (Object* child : holder.Children()) child->Destroy();
}

}  // namespace

REGISTER_COMPONENT(DestroyerMode);

void DestroyerMode::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_backPref, m_miniMapPref, m_birdPref, m_signPref, m_hills, m_sands);
  DECLARE_FIELDS(fields, m_cactusHolder, m_cloudsHolder, m_stars, m_birds, m_moon, m_cactusList, m_cloudList,
                 m_starsList);
  DECLARE_FIELDS(fields, m_countCloud, m_moonAltitude, m_startHeight);
}

void DestroyerMode::OnCreate() {
  // The scenery outlives a scene change, so a new flight relies on Reset to clear the traces of
  // the last one.
  object().SurviveSceneLoads();
  GameBackground::instance().ShowDestroyerModeBack(m_backPref);
  m_miniMapPref.Instantiate(&GUIManager::instance().object()).SetSiblingIndex(0);
  m_moon->SetPosition({0, m_moonAltitude / DestroyerModeRecords::SCALER + DestroyerModeRecords::START_POINT.y});

  CreateHills();
  CreateCacti();
  // Clouds and stars are planted without a position, since the scatter calls below place them.
  // Those go over existing children, so planting has to come first.
  for (int i = 0; i < CLOUD_GROUPS * m_countCloud; ++i) Plant(*m_cloudsHolder, m_cloudList, {});
  for (int i = 0; i < STAR_COUNT; ++i) Plant(*m_stars, m_starsList, {});
  ScatterClouds();
  ScatterStars();
  CreateSigns(1);
  CreateSigns(-1);
  // Raised only after both sides are built, because CreateSigns reads it to know which chunk it is
  // making.
  ++m_createdNum;
}

void DestroyerMode::OnDestroy() {
  // The background may already be gone when this object is destroyed.
  if (GameBackground* background = GameBackground::TryInstance()) background->HideDestroyerModeBack();
}

void DestroyerMode::Reset() {
  for (const std::span<Row> rows : {std::span<Row>(m_hills), std::span(m_sands)}) {
    for (Row& row : rows) {
      // The offset has to be cleared too, or the next UpdateParallax would bring the old shift
      // back.
      row.offset = 0;
      row.holder->SetPosition({0, row.holder->Position().y});
    }
  }
  ScatterClouds();
  ScatterStars();
  DestroyChildren(*m_birds);
  // No signs stand until the next flight builds its first chunk.
  m_createdNum = 0;
  if (m_signsHolder) m_signsHolder->Destroy();
  // Emptied so that the next CreateSigns makes a new holder and doesn't add to the destroyed one.
  m_signsHolder = {};
}

// -- Scattering

Object& DestroyerMode::Plant(Object& holder, const std::vector<SpriteImage>& images, Vec2 position) {
  // The holder's own sprite is the pattern for the sorting of what is planted in it, so each
  // holder needs one.
  const auto& pattern = holder.Get<Sprite>();
  auto& sprite = Object::Create(holder.Name(), &holder).Add<Sprite>();
  sprite.SetImage(Random::Pick(images));
  sprite.SetSorting(pattern.GetSortingLayer(), pattern.Order());
  sprite.object().SetLocalPosition(position);
  return sprite.object();
}

void DestroyerMode::CreateHills() {
  for (const auto& [direction, from] : HILL_GROUPS) CreateOneHill(direction, from + Random::Int(0, from < 0 ? 9 : 4));
}

// A hill in each row, or in half of the groups in only two, each some five units on from the one behind it.
void DestroyerMode::CreateOneHill(float direction, int startPos) {
  // Decides whether the rows step back toward the start or farther out.
  const float side = Random::Chance(0.5f) ? 1 : -1;
  // Points into m_hills and is compared by address below, so the loop has to go over references,
  // not copies.
  const Row* skipped = Random::Chance(0.5f) ? &Random::Pick(m_hills) : nullptr;
  auto x = static_cast<float>(startPos);
  // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): it takes a row for null where none is skipped.
  for (const Row& row : m_hills) {
    // Skipping comes before x moves on, so a missing hill leaves no double gap.
    if (&row == skipped) continue;
    Plant(*row.holder, row.images, {Random::Range(x - 1, x + 1) * direction, 0});
    // With side 1 and a start of 30, the hills stand near 30, 25 and 20; with side -1 near 30, 35
    // and 40.
    x -= side * Random::Range(5, 5.5f);
  }
}

void DestroyerMode::CreateCacti() {
  for (const float direction : {1.f, -1.f}) {
    for (int count = Random::Int(5, 9); count > 0; --count) {
      Plant(*m_cactusHolder, m_cactusList, {Random::Range(10, 120) * direction, 0});
    }
  }
}

void DestroyerMode::ScatterClouds() {
  m_cloudsCentre = 0;
  for (Object* cloud : m_cloudsHolder->Children()) PlaceCloud(*cloud, Random::Range(-CLOUD_REACH, CLOUD_REACH));
}

void DestroyerMode::ScatterStars() {
  for (Object* star : m_stars->Children()) {
    // The field's numbers are half its size: stars lie up to 9.8 units to each side of the holder
    // and 5.4 above and below.
    star->SetLocalPosition(STAR_FIELD * Vec2{Random::Range(-1, 1), Random::Range(-1, 1)});
    star->SetLocalScale(Random::Range(0.1f, 0.15f));
    auto& sprite = star->Get<Sprite>();
    sprite.SetImage(Random::Pick(m_starsList));
    // Stars start invisible, and UpdateStarsAndMoon fades them in with height.
    sprite.SetAlpha(0);
  }
}

// Those that are left too far behind come round to the other end, whichever way the dummy flies.
void DestroyerMode::CentreCloudsOn(float x) {
  m_cloudsCentre = x;
  const float leftEnd = x - CLOUD_REACH;
  for (Object* cloud : m_cloudsHolder->Children()) {
    const float cloudX = cloud->Position().x;
    // Around x = 300 the band runs from 100 to 500. A cloud left at 50 is 50 units short of its
    // left end, so it wraps round to 450, with a new size and height.
    if (std::abs(cloudX - x) > CLOUD_REACH) PlaceCloud(*cloud, leftEnd + Repeat(cloudX - leftEnd, 2 * CLOUD_REACH));
  }
}

void DestroyerMode::CreateSigns(float direction) {
  if (!m_signsHolder) m_signsHolder = Object::Create("signsHolder", &object());
  // The 200 metres equal SIGNS_PER_CHUNK times METRES_BETWEEN_SIGNS and must change with them.
  // Chunk 0 has the signs 10 to 200, chunk 1 those from 210 to 400.
  const int first = 200 * m_createdNum;
  for (int metres = first + METRES_BETWEEN_SIGNS; metres <= first + SIGNS_PER_CHUNK * METRES_BETWEEN_SIGNS;
       metres += METRES_BETWEEN_SIGNS) {
    const float x = static_cast<float>(metres) / DestroyerModeRecords::SCALER + DestroyerModeRecords::START_POINT.x;
    Object& sign = m_signPref.Instantiate({x * direction, SIGN_HEIGHT}, m_signsHolder.get());
    sign.Child("metres").Get<WorldText>().SetText(std::to_string(metres));
  }
}

// -- During a flight

void DestroyerMode::BuildChunk() {
  // Both sides grow together, so one counter serves for either direction of flight.
  CreateSigns(-1);
  CreateSigns(1);
  ++m_createdNum;
}

void DestroyerMode::AfterUpdate() {
  const Ragdoll* ragdoll = Game::instance().GetRagdoll();
  // Outside play the scenery stands still, and the time to the next bird doesn't run.
  if (!ragdoll || Game::state() != GameState::play) return;
  const Body& body = ragdoll->mainBody().rigidbody();
  const float x = body.Position().x;

  // At most one chunk a frame, however far the dummy went.
  if (std::abs(x / CHUNK) >= static_cast<float>(m_createdNum)) BuildChunk();
  WallManager::ExtendFloorPast(x);
  // The clouds move up only after 100 units of flight. As they reach 200 from their centre, some
  // 100 units of sky ahead are still covered by then.
  if (std::abs(x - m_cloudsCentre) >= CHUNK) CentreCloudsOn(x);
  UpdateParallax(body.Velocity().x);
  UpdateBirds();
  UpdateStarsAndMoon();
}

void DestroyerMode::UpdateParallax(float speed) {
  const float camera = Camera::Main().Position().x;
  // The rows keep their places until the camera has left the origin.
  if (camera == 0) return;
  for (const std::span<Row> rows : {std::span<Row>(m_hills), std::span(m_sands)}) {
    for (Row& row : rows) {
      // The greater the divisor, the slower a row slips back against the camera, and the farther
      // away it seems. It must not be zero.
      row.offset -= speed / row.divisor * Game::instance().GetSpeed();
      row.holder->SetPosition({camera + row.offset, row.holder->Position().y});
    }
  }
}

void DestroyerMode::UpdateBirds() {
  m_timeToNextBird -= Time::Delta();
  if (m_timeToNextBird <= 0) {
    m_timeToNextBird = Random::Range(20, 30);
    m_birdPref.Instantiate(m_birds.get());
  }
  // One a frame, the oldest first.
  const auto& birds = m_birds->Children();
  // A destroyed bird can still be in the list. Without the IsDoomed check it would be found again
  // and hold up the ones after it.
  const auto gone = std::ranges::find_if(
      birds, [](const Object* bird) { return !bird->IsDoomed() && std::abs(bird->Position().x) > BIRD_RANGE; });
  if (gone != birds.end()) (*gone)->Destroy();
}

void DestroyerMode::UpdateStarsAndMoon() {
  const Vec2 camera = Camera::Main().Position();
  // With the camera at 100 the moon stands at 95; from 180 on it stays 9 units behind.
  m_moon->SetPosition(
      {camera.x - std::clamp(camera.x * MOON_LAG, -MOST_MOON_LAG, MOST_MOON_LAG), m_moon->Position().y});
  m_stars->SetPosition(camera);
  if (camera.y <= m_startHeight) return;
  // Alpha is 0 at m_startHeight, 0.5 at twice that height and 1 from three times on. This needs a
  // start height above zero.
  const float alpha = Clamp01((camera.y - m_startHeight) / (2 * m_startHeight));
  for (Object* star : m_stars->Children()) star->Get<Sprite>().SetAlpha(alpha);
}

}  // namespace zorvath
