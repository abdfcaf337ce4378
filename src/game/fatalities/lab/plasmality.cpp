/*
 * Run pins the belly as a spinning hub, and after two seconds Burst frees it and throws the pieces
 * outwards. The scene's own position, set to the belly's before the wait, is the centre that Burst
 * measures from.
 */
#include "game/fatalities/fatality_scene.h"
#include "game/grid/base_weapon.h"

namespace zorvath {
namespace {

constexpr int SLOWEST_SPIN = 2000, FASTEST_SPIN = 2999;
constexpr float BURST_IMPULSE = 0.5f;

// The gun's scene: its last shot swells into a ball of plasma that spins the trunk until it flies apart.
class Plasmality : public FatalityScene {
 public:
  void SetUp(Object* weapon) override {
    if (weapon) BaseWeapon::SetLayerRecursively(*weapon, "fatality");
  }

 private:
  Sequence Run() override {
    Body& belly = body1().rigidbody();
    belly.SetVelocity({0, 0});
    belly.SetAngularVelocity(static_cast<float>(Random::Int(SLOWEST_SPIN, FASTEST_SPIN)));
    // A kinematic body is not slowed by the pieces that hang on it, so the spin set above lasts
    // until Burst.
    belly.SetKinematic(true);
    object().SetPosition(belly.Position());
    Play(FatalitySoundType::PLASMALITY_EXPLOSION);
    co_await Seconds(2);

    Burst();
    co_await Seconds(1.5f);

    ShowWord();
    PlayShared(FatalitySoundType::PLASMALITY_SHOW);
    Announce();
  }

  void Burst() {
    // Impulses do not move a kinematic body, so this precedes the belly's push below.
    body1().rigidbody().SetKinematic(false);
    ragdoll().BreakApart();
    for (RagdollPart* end : {&body0(), &body2()})
      end->SetImpuls(Normalized(end->Position() - Position()) * BURST_IMPULSE);
    body1().SetImpuls(Vec2{Random::Range(0.5f, 1.5f), Random::Range(0.5f, 1.5f)} * BURST_IMPULSE);
  }
};

}  // namespace

REGISTER_COMPONENT(Plasmality);

}  // namespace zorvath
