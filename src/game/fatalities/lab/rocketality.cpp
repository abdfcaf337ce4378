/*
 * Run has CreateRocket launch one rocket from each child object, all aimed at the belly, and waits
 * until most have exploded. It then breaks the trunk apart and gives the rest new targets among
 * the pieces. Flying picks out the live rockets from m_rockets, which keeps its spent entries so
 * that its size stays the number launched.
 */
#include "engine/animation/animator.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/weapons/lab/rocket/rocket_bullet.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float ROCKET_SPEED = 7;

// The rocket launcher's scene: moles pop up all round the room, and each lets a homing rocket go.
class Rocketality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_rocket);
  }

 private:
  Sequence Run() override {
    for (RagdollPart* part : Trunk()) part->SetDrag(2);
    PlayShared(ROCKETALITY_OPEN);
    co_await Seconds(1);

    for (Object* hole : object().Children()) CreateRocket(*hole);
    PlayShared(ROCKETALITY_SHOW_ROCKET);
    SoundManager::PlaySoundWeapon(nullptr, WeaponSoundType::ROCKET_FLY);
    // Of eight rockets, four in flight still wait (8 < 8 is false) and three go on. At least one
    // hole is needed, since 0 < 0 would never pass.
    co_await Until([this] { return Flying().size() * 2 < m_rockets.size(); });

    ragdoll().BreakApart();
    ScatterTrunkBySquare(1);
    // Each rocket draws its own target, so several may chase the same piece.
    for (RocketBullet* rocket : Flying()) rocket->SetRagdollPart(*Trunk()[Random::Index(Trunk().size())]);
    co_await SlowMotion(0.25f, 0.5f);
    co_await Seconds(0.5f);

    ShowWord();
    PlayShared(ROCKETALITY_SHOW_TEXT);
    Announce();
  }

  void CreateRocket(Object& hole) {
    auto& rocket = Spawn(m_rocket, hole.Position(), AngleOf(body1().Position() - hole.Position())).Get<RocketBullet>();
    rocket.m_speed = ROCKET_SPEED;
    rocket.m_isInFatality = true;
    rocket.SetRagdollPart(body1());
    m_rockets.emplace_back(rocket);
    hole.Get<Animator>().SetTrigger("hide");
  }

  std::vector<RocketBullet*> Flying() const {
    std::vector<RocketBullet*> flying;
    for (const Ref<RocketBullet>& rocket : m_rockets) {
      // The reference is tested first, as a rocket may be gone by now; one that has exploded but
      // still exists is left out too.
      if (rocket && !rocket->isExploded()) flying.push_back(rocket.get());
    }
    return flying;
  }

  Template m_rocket;
  std::vector<Ref<RocketBullet>> m_rockets;
};

}  // namespace

REGISTER_COMPONENT(Rocketality);

}  // namespace zorvath
