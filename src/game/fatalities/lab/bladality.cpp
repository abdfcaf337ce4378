#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float DELAY_HIT_TIMEOUT = 0.72f, WAVE_TIMEOUT = 0.1f;
constexpr float BREAK_TIME = 2.85f;
// For the chest, the belly and the hips: where each rides on the blade, and the box that its last impulse comes from.
constexpr std::array<Vec2, 3> SEATS{{{-0.5f, 0.5f}, {-0.5f, 0.2f}, {-0.5f, 0}}};
constexpr std::array<Rect, 3> THROWS{{{{-2.5f, 2.5f}, {-1, 5}}, {{1, 2.5f}, {2.5f, 5}}, {{-0.5f, 0.5f}, {0.5f, 1}}}};

// The axe's scene: a beaver gets the trunk stuck on his axe, and knocks it against a stump until it splits.
class Bladality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_blood);
  }

  void Catch(Object& blade) {
    if (m_home || ragdoll().isBreaked()) return;
    m_home = body0().object().Parent();
    for (std::size_t i = 0; i < SEATS.size(); ++i) {
      Object& part = Trunk()[i]->object();
      part.SetParent(&blade);
      part.SetLocalPosition(SEATS[i]);
      part.SetLocalAngle(0);
    }
    Launch(PlayHits());
    m_spray = Launch(Spray());
  }

 private:
  Sequence Run() override {
    HoldTrunk();
    object().SetPosition({body1().Position().x, 0});
    // The beaver stands on the side that has room for him.
    object().SetLocalScale({-Sign(Position().x), 1});
    PlayShared(BLADEALIY_SHOW);
    co_await Seconds(BREAK_TIME);

    BreakBody();
    co_await Seconds(0.2f);

    ShowWord(ClearOfTrunk());
    Announce();
    PlayShared(BLADEALIY_TEXT);
  }

  Sequence PlayHits() {
    Play(BLADEALIY_HIT_1);
    static constexpr std::array HITS{BLADEALIY_HIT_2, BLADEALIY_HIT_3, BLADEALIY_HIT_3};
    for (const FatalitySoundType hit : HITS) {
      co_await Seconds(DELAY_HIT_TIMEOUT);
      Play(BLADEALIY_WAVE);
      co_await Seconds(WAVE_TIMEOUT);
      Play(hit);
    }
  }

  static Sequence Spray() {
    for (;; co_await Seconds(0.01f)) {
      const Vec2 aim = BloodAim();
      for (int i = 0; i < 2; ++i)
        Bleed(ragdoll().GetPos() + Vec2(0, 0.2f), {0.2f, 0}, Splash::decal, Random::Range(0.8f, 1), aim);
    }
  }

  void BreakBody() {
    m_spray.Stop();
    for (RagdollPart* part : Trunk()) {
      if (m_home) part->object().SetParent(m_home.get());
    }
    ragdoll().BreakApart();
    ReleaseTrunk();
    for (std::size_t i = 0; i < THROWS.size(); ++i) {
      const auto& [least, most] = THROWS[i];
      Trunk()[i]->SetImpuls({Random::Range(least.x, most.x), Random::Range(least.y, most.y)});
    }
    Spawn(m_blood, body1().Position()).SetLocalScale(1.5f);
  }

  Template m_blood;
  // The trunk's own parent, while the blade has it.
  Ref<Object> m_home;
  Task m_spray;
};

class BladalitySensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (FatalityScene::TrunkPartOf(other)) object().GetAbove<Bladality>().Catch(object());
  }
};

}  // namespace

REGISTER_COMPONENT(Bladality);
REGISTER_COMPONENT(BladalitySensor);

}  // namespace zorvath
