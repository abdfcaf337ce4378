#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/weapons/dungeon/fish/fish_generator.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float INFLATE_TIME = 0.4f, RADIUS = 1.3f, SWIM_SPEED = 2;

// The fish generator's scene: a puffer fish blows up beside the trunk, and drifts off with it on its spines.
class MFishality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_fish);
  }

  // It blows up where the generator last hurt the dummy; by a wall, the room pushes it off once it swims.
  void SetUp(Object* weapon) override {
    const auto* generator = weapon ? weapon->TryGet<mFishGenerator>() : nullptr;
    m_fish->SetPosition(generator ? generator->lastPosDealDamage() : ragdoll().GetPos());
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

  // Off diagonally, always at the same speed.
  Sequence Swim() {
    auto& body = m_fish->Get<Body>();
    body.SetKinematic(false);
    body.SetGravityScale(0);
    m_velocity = Normalized({EitherWay(FIFTY_OR_LESS), EitherWay(FIFTY_OR_LESS)}) * SWIM_SPEED;
    for (;; co_await NextFrame()) body.SetVelocity(m_velocity);
  }

 public:
  // Whatever the fish bumps into that is a wall, the room's or the block's, sends it off at 45 degrees from the
  // wall's normal, on the side that it came from. The walls at the sides are told apart by their middles' x, the floor
  // and the ceiling, which are centred, by their y.
  void Bounce(Vec2 normal, Vec2 wall) {
    bool clockwise = false;
    if (wall.x > 0) {
      clockwise = m_velocity.y > 0;
    } else if (wall.x < 0) {
      clockwise = m_velocity.y <= 0;
    } else {
      clockwise = wall.y >= 0 ? m_velocity.x <= 0 : m_velocity.x > 0;
    }
    m_velocity = Normalized(Rotated(normal, clockwise ? -45.f : 45.f)) * SWIM_SPEED;
    SoundManager::PlayFishBounce(m_fish->Get<SoundSource>(), 0.5f);
  }

 private:
  Ref<Object> m_fish;
  float m_inflated = 0;
  Vec2 m_velocity{};
};

// On the fish: it tells its scene of the walls that the fish runs into.
class MFishalitySensor : public Component {
 public:
  void OnContactBegin(const Contact& contact) override {
    if (!contact.other.object().HasTag("walls")) return;
    if (auto* scene = object().Parent()->TryGet<MFishality>())
      scene->Bounce(contact.normal, contact.other.Bounds().Centre());
  }
};

}  // namespace

REGISTER_COMPONENT(MFishality);
REGISTER_COMPONENT(MFishalitySensor);

}  // namespace zorvath
