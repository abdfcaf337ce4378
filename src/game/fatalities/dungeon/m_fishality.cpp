#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/weapons/dungeon/fish/fish_generator.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float INFLATE_TIME = 0.4f, RADIUS = 1.3f, SWIM_SPEED = 2;
// Where the fish's centre can be. It is drawn behind the title, so it may swim anywhere.
const Rect POND{{-9.6f + RADIUS, -4.5f + RADIUS}, {9.6f - RADIUS, 4.3f - RADIUS}};

// The fish generator's scene: a puffer fish blows up beside the trunk, and drifts off with it on its spines.
class MFishality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_fish);
  }

  void SetUp(Object* weapon) override {
    const auto* generator = weapon ? weapon->TryGet<mFishGenerator>() : nullptr;
    m_fish->SetPosition(POND.Clamp(generator ? generator->lastPosDealDamage() : ragdoll().GetPos()));
  }

 private:
  Sequence Run() override {
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), FISH_SPELL, 0.4f, false);
    SoundManager::PlaySoundWeapon(m_fish->Get<SoundSource>(), FISHALITY_INFLATE);
    for (const auto& part : ragdoll().allPart()) Launch(Catch(*part));
    for (; m_inflated < 1; co_await NextFrame()) m_inflated = MoveTowards(m_inflated, 1, Time::Delta() / INFLATE_TIME);

    std::array<Vec2, 3> aims;
    std::ranges::transform(Trunk(), aims.begin(),
                           [this](const RagdollPart* part) { return part->Position() - m_fish->Position(); });
    for (int round = 0; round < 5; ++round) {
      for (std::size_t piece = 0; piece < aims.size(); ++piece) Spray(Trunk()[piece]->Position(), aims[piece]);
    }
    co_await SlowMotion(0.25f, 0.2f);
    Launch(Swim());
    co_await Seconds(0.2f);
    Conclude();
  }

  // A part that touches the fish stays on its skin while that swells, and rides along afterwards.
  Sequence Catch(RagdollPart& part) {
    const auto skin = [this] { return RADIUS * m_inflated + 0.05f; };
    while (Distance(part.Position(), m_fish->Position()) > skin() + 0.3f) co_await NextFrame();
    SoundManager::PlaySoundWeapon(m_fish->Get<SoundSource>(), WHEEL_ATTACK, 0.4f);
    for (int spray = 0; spray < 3; ++spray) Spray(part.Position(), RoughlyUp(-45, 44));

    const Vec2 outwards = Direction(AngleOf(part.Position() - m_fish->Position()));
    part.rigidbody().Stop();
    part.rigidbody().SetKinematic(true);
    for (; m_inflated < 1; co_await NextFrame()) part.object().SetPosition(m_fish->Position() + outwards * skin());
    co_await StickTo(part, *m_fish);
  }

  // Off diagonally, bouncing at the walls.
  Sequence Swim() {
    Vec2 velocity = Normalized({EitherWay(FIFTY_OR_LESS), EitherWay(FIFTY_OR_LESS)}) * SWIM_SPEED;
    for (;; co_await NextFrame()) {
      const Vec2 free = m_fish->Position() + velocity * Time::Delta();
      const Vec2 kept = POND.Clamp(free);
      m_fish->SetPosition(kept);
      if (kept.x != free.x) velocity.x = -velocity.x;
      if (kept.y != free.y) velocity.y = -velocity.y;
      if (kept != free) SoundManager::PlayFishBounce(m_fish->Get<SoundSource>(), 0.5f);
    }
  }

  Ref<Object> m_fish;
  float m_inflated = 0;
};

}  // namespace

REGISTER_COMPONENT(MFishality);

}  // namespace zorvath
