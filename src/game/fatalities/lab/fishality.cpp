#include <algorithm>
#include <cmath>

#include "game/fatalities/fatality_scene.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr int MAX_BLOOD_SPAWNS = 10, DECALS_PER_SPAWN = 10;
constexpr float MAX_WAIT_TIME = 0.05f;
// A word nearer than this to the scene's middle, in height, would cover the fish at their meal.
constexpr float SHOAL_REACH = 2;
// Above this, the biggest fish would sit partly under the top bar: a trunk that hangs higher is eaten from below.
constexpr float HIGHEST_MEAL = 1.7f;

// Clear of a pool whose top is at this height.
float WordHeight(float pool) {
  if (pool <= -1.2f) return 0;
  return pool > 1.7f ? pool - 4.2f : pool + 1.2f;
}

// The pool's scene: the piranhas strip the trunk to its pith in half a second, and find that very funny.
class Fishality : public FatalityScene {
 public:
  void SetUp(Object* pool) override {
    if (pool) {
      BaseWeapon::SetLayerRecursively(*pool, "fatality");
      m_wordHeight = WordHeight(pool->Position().y);
    }
    body1().FreezPos();
    const Vec2 trunk = ragdoll().GetPos();
    object().SetPosition({trunk.x, std::min(trunk.y, HIGHEST_MEAL)});
  }

 private:
  Sequence Run() override {
    Play(FISHALITY_EAT);
    Launch(Devour());
    co_await Seconds(1.7f);
    Play(FISHALITY_HIHI);
    co_await Seconds(1);
    PlayShared(FISHALITY_SHOW);
    Announce();
    ShowWord(std::abs(m_wordHeight - Position().y) < SHOAL_REACH ? ClearOf(Position()) : Vec2(0, m_wordHeight));
  }

  // A bite in each frame by which more than MAX_WAIT_TIME has gathered since the last, counting the scene's first.
  Sequence Devour() {
    for (int bites = 0;; co_await NextFrame()) {
      m_currTime += Time::Delta();
      if (m_currTime <= MAX_WAIT_TIME) continue;
      m_currTime = 0;
      Bite();
      if (++bites == MAX_BLOOD_SPAWNS) break;
    }
    ragdoll().HideBody();
  }

  void Bite() const {
    DecalManager::instance().SpawnAllBlood(nullptr, Position(), Direction(static_cast<float>(Random::Int(0, 359))));
    for (int i = 0; i < DECALS_PER_SPAWN; ++i)
      Bleed(ragdoll().GetPos(), Vec2(0.5f), Splash::decal, Random::Range(0.8f, 1));
  }

  float m_wordHeight = 0;
  float m_currTime = 0;
};

}  // namespace

REGISTER_COMPONENT(Fishality);

}  // namespace zorvath
