#include "engine/particles/particles.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float SHOCK_TIME = 3, CRACKLE_INTERVAL = 0.4f, FACE_RADIUS = 1.4f;

// The dungeon tesla's scene: an electric fly swatter.
class MElectricality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_swatter, m_ps);
    DECLARE_ACTIONS(fields, &MElectricality::SlowDownTime, &MElectricality::BreakBody);
  }

 private:
  Sequence Run() override {
    co_await LetTrunkSettle(0.1f);
    const float side = ragdoll().GetPos().x > 0 ? -1 : 1;
    m_swatter->SetPosition(ragdoll().GetPos() + Vec2(side * 2.5f, 2));
    m_swatter->SetLocalScale({side, 1});
    m_swatter->SetActive(true);
  }

  void SlowDownTime() { Launch(ReturnTime()); }

  Sequence ReturnTime() {
    co_await SlowMotion(0.25f, 0.3f);
    co_await Seconds(4);
    Conclude();
  }

  void BreakBody() {
    ragdoll().BreakApart();
    ScatterTrunk(0.5f);
    const Object& face = m_ps->object();
    for (const auto& part : ragdoll().allPart()) {
      if (Distance(part->Position(), face.Position()) > FACE_RADIUS) continue;
      SoundManager::PlaySoundWeapon(Get<SoundSource>(), WHEEL_ATTACK, 0.2f);
      Launch(StickTo(*part, face));
      m_parts.push_back(part);
    }
    Launch(Electrocute());
  }

  Sequence Electrocute() {
    m_ps->Play();
    for (float time = 0; time < SHOCK_TIME; time += CRACKLE_INTERVAL) {
      SoundManager::PlayLightningStrike(1);
      for (const auto& part : m_parts) part->StartShock(2);
      co_await Seconds(CRACKLE_INTERVAL);
    }
    m_ps->Stop();
  }

  Ref<Object> m_swatter;
  // The sparks on the swatter's face.
  Ref<Particles> m_ps;
  std::vector<Ref<RagdollPart>> m_parts;
};

}  // namespace

REGISTER_COMPONENT(MElectricality);

}  // namespace zorvath
