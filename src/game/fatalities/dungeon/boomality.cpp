#include "engine/audio/sound_source.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/weapon_sound.h"
#include "game/fatalities/dungeon/scene_throws.h"
#include "game/fatalities/fatality_scene.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float START_X = 20, ROOM_X = 10, WORD_X = 30, BURST_Y = -4.1f, BLAST_RADIUS = 1;
constexpr int MAX_BOMBS = 100;

// The dungeon mine's scene: a turkey flaps across the room, laying bombs.
class Boomality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_turkey, m_bombPref, m_speed, m_angle, m_timeToChangeDirection);
  }

 private:
  Sequence Run() override {
    Vec2 direction{EitherWay(FIFTY_OR_LESS), m_angle * EitherWay(FIFTY_OR_LESS)};
    Vec2 heading = direction;
    m_turkey->SetLocalScale({direction.x, 1});
    m_turkey->SetPosition({-direction.x * START_X, Random::Range(1, 1.6f)});
    Launch(CrateBombs());

    for (float sinceTurn = 0; m_turkey->Position().x * direction.x <= WORD_X; sinceTurn += Time::Delta()) {
      if (sinceTurn >= m_timeToChangeDirection) {
        sinceTurn = 0;
        direction.y = -direction.y;
      }
      heading = Lerp(heading, direction, Clamp01(sinceTurn));
      m_turkey->SetPosition(m_turkey->Position() + heading * m_speed * Time::Delta());
      co_await NextFrame();
    }
    m_turkey->SetActive(false);
    Conclude();
  }

  Sequence CrateBombs() {
    bool gobbled = false;
    for (int attempt = 0; attempt < MAX_BOMBS; ++attempt) {
      if (std::abs(m_turkey->Position().x) <= ROOM_X) {
        if (!std::exchange(gobbled, true)) SoundManager::PlaySoundWeapon(Get<SoundSource>(), M_BOMALITY_GRLGRL);
        Launch(DropBomb());
      }
      co_await Seconds(Random::Range(0.05f, 0.1f));
    }
  }

  Sequence DropBomb() {
    Object& bomb = Spawn(m_bombPref, m_turkey->Position(), Random::Range(0, 360));
    // Turned back when the number is above 50.
    bomb.Get<Body>().SetAngularVelocity(EitherWay(1 - FIFTY_OR_LESS) * Random::Range(10, 20));
    while (bomb.Position().y > BURST_Y) co_await NextFrame();

    bomb.Get<Body>().Remove();
    bomb.SetAngle(0);
    bomb.FindChild("mine_holder")->SetActive(false);
    bomb.FindChild("boom")->SetActive(true);
    DecalManager::instance().SpawnExplotionDecal(bomb.Position(), 0.5f);
    WeaponSound::PlayMineExplosion(bomb.Get<SoundSource>());
    for (RagdollPart* part : Trunk()) Blast(*part, bomb.Position());
  }

  void Blast(RagdollPart& part, Vec2 bomb) {
    if (Distance(part.Position(), bomb) >= BLAST_RADIUS) return;
    const Vec2 away = scene_throws::AwayFrom(bomb, part.Position());
    part.SetImpuls(away);
    DecalManager::instance().SpawnExplotionDecal(bomb, 0.5f);
    Spray(part.Position(), away);
    if (ragdoll().isBreaked()) return;
    ragdoll().BreakApart();
    Launch(SlowMotion(0.25f, 0.5f));
  }

  Ref<Object> m_turkey;
  Template m_bombPref;
  float m_speed = 2, m_angle = 0.5f, m_timeToChangeDirection = 0.2f;
};

}  // namespace

REGISTER_COMPONENT(Boomality);

}  // namespace zorvath
