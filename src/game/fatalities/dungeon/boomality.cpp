/*
 * Flies a turkey across the room in a zigzag while it lays bombs, and throws the parts of the
 * dummy that are close to each bomb going off. Run picks the heading and starts the bombing
 * sequence; Update moves the turkey on its own, so the two share little more than the turkey's
 * position. A bomb comes back to the scene through OnTriggerEnter, which knows it by the name set
 * at spawning. Conclude hangs on the flight and not on any hit.
 */
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/weapon_sound.h"
#include "game/fatalities/dungeon/scene_throws.h"
#include "game/fatalities/fatality_scene.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float START_X = 20, ROOM_X = 10, WORD_X = 30, BLAST_RADIUS = 1;
constexpr int MAX_BOMBS = 100;

// The dungeon mine's scene: a turkey flaps across the room, laying bombs.
class Boomality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_turkey, m_bombPref, m_speed, m_angle, m_timeToChangeDirection);
  }

  void Update() override { UpdateFly(); }

  // A bomb has come down to the scene's trigger by the floor.
  void OnTriggerEnter(Collider& other) override {
    if (other.object().Name() == BOMB) Explode(other.object());
  }

 private:
  static constexpr auto BOMB = "bombFatality";

  Sequence Run() override {
    // Only the signs are random. With x at 1 the turkey starts at -20 and flies right; 20 itself
    // is not yet past START_X, so it stays active on its way in.
    m_direction = {EitherWay(FIFTY_OR_LESS), m_angle * EitherWay(FIFTY_OR_LESS)};
    m_dir = m_direction;
    m_turkey->SetLocalScale({m_direction.x, 1});
    m_turkey->SetPosition({-m_direction.x * START_X, Random::Range(1, 1.6f)});
    Launch(CrateBombs());
    co_return;
  }

  // Across the room in a zigzag that turns every m_timeToChangeDirection, easing into each turn.
  void UpdateFly() {
    m_sinceTurn += Time::Delta();
    if (m_sinceTurn >= m_timeToChangeDirection) {
      m_sinceTurn = 0;
      m_direction.y = -m_direction.y;
      m_blend = 0;
      m_blending = true;
    }
    if (m_blending) {
      m_blend += Time::Delta();
      if (m_blend > 1) {
        m_blend = 1;
        m_blending = false;
      }
    }
    // Eases from the heading already eased, so the steps add up over the frames. Turns flip y
    // alone, which keeps x at 1 or -1 and the crossing speed at m_speed. With a turn every 0.2
    // seconds the blend gets to about 0.2 before it restarts from 0.
    m_dir = Lerp(m_dir, m_direction, Clamp01(m_blend));
    const Vec2 position = m_turkey->Position() + m_dir * (m_speed * Time::Delta());
    m_turkey->SetPosition(position);
    // The scene moves the turkey even after hiding it at 20, because the word waits until it is
    // past 30.
    if (position.x * m_direction.x > WORD_X && !IsWordShown()) Conclude();
    if (std::abs(position.x) > START_X) m_turkey->SetActive(false);
  }

  Sequence CrateBombs() {
    // Attempts outside ROOM_X are used up too, so the limit is 100 waits, roughly 5 to 10 seconds,
    // and not 100 bombs.
    for (int attempt = 0; attempt < MAX_BOMBS; ++attempt) {
      CreateBomb();
      co_await Seconds(Random::Range(0.05f, 0.1f));
    }
  }

  void CreateBomb() {
    if (std::abs(m_turkey->Position().x) > ROOM_X) return;
    if (!std::exchange(m_gobbled, true)) SoundManager::PlaySoundWeapon(m_turkey->Get<SoundSource>(), M_BOMALITY_GRLGRL);
    Object& bomb = Spawn(m_bombPref, m_turkey->Position(), static_cast<float>(Random::Int(0, 359)));
    bomb.SetName(BOMB);
    const auto spin = static_cast<float>(Random::Int(10, 19));
    // Turned back when the number is above 50.
    bomb.Get<Body>().SetAngularVelocity(EitherWay(1 - FIFTY_OR_LESS) * spin);
  }

  void Explode(Object& bomb) {
    bomb.FindChild("mine_holder")->SetActive(false);
    bomb.Get<Collider>().Remove();
    bomb.Get<Body>().Remove();
    DecalManager::instance().SpawnExplotionDecal(bomb.Position(), 0.5f);
    bomb.FindChild("boom")->SetActive(true);
    WeaponSound::PlayMineExplosion(bomb.Get<SoundSource>());
    for (const auto& part : ragdoll().allPart()) Blast(*part, bomb.Position());
  }

  void Blast(RagdollPart& part, Vec2 bomb) {
    if (Distance(part.Position(), bomb) >= BLAST_RADIUS) return;
    const Vec2 away = scene_throws::AwayFrom(bomb, part.Position());
    part.SetImpuls(away);
    DecalManager::instance().SpawnExplotionDecal(bomb, 0.5f);
    Spray(part.Position(), away);
    // The trunk test comes first, so a hit on a limb does not use up m_ragdollBroken. The body
    // breaks and time slows once, at the first trunk hit.
    if (!IsTrunkType(part.GetPartType()) || std::exchange(m_ragdollBroken, true)) return;
    ragdoll().BreakApart();
    Launch(SlowMotion(0.25f, 0.5f));
  }

  Ref<Object> m_turkey;
  Template m_bombPref;
  float m_speed = 2, m_angle = 0.5f, m_timeToChangeDirection = 0.2f;
  // Where the zigzag heads, and where the turkey heads as it eases into a turn.
  Vec2 m_direction{-1, 0}, m_dir{-1, 0};
  float m_sinceTurn = 0, m_blend = 0;
  bool m_blending = false, m_gobbled = false, m_ragdollBroken = false;
};

}  // namespace

REGISTER_COMPONENT(Boomality);

}  // namespace zorvath
