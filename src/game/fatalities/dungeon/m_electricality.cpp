/*
 * Lets the trunk come to rest, then brings in an electric swatter that catches parts of the dummy
 * and shocks them. The scene only places and shows the swatter; its face is a component of its own
 * that gathers the parts it touches and keeps them under current. Slow motion, the breaking of the
 * body and Conclude come through the registered actions, so the scene does not end by itself after
 * Run.
 */
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float BRAKING = 0.8f, RESTING_SPEED = 0.1f;
constexpr float SHOCK_TIME = 3, CRACKLE_INTERVAL = 0.4f, PART_SHOCK_TIME = 2;

// The swatter's striking face. What touches it sticks; the face crackles for three seconds from the swatter's
// appearance, and again from each catch.
class SwatterCollision : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_shockTime, m_sfxDelay); }

  void Start() override {
    // The sound source and the sparks are siblings of the face, so both must hang under the same
    // parent by these names.
    m_audioSource = object().Parent()->Child("audioSource").Get<SoundSource>();
    m_ps = object().Parent()->Child("lighting").Get<Particles>();
  }

  void OnContactBegin(const Contact& contact) override {
    auto* part = contact.other.object().HasTag("Player") ? contact.other.TryGet<RagdollPart>() : nullptr;
    // A part already caught is passed over, so touching it again neither sticks it twice nor
    // prolongs the current.
    if (!part || std::ranges::count(m_parts, Ref<RagdollPart>(part)) > 0) return;
    m_parts.emplace_back(part);
    Launch(FatalityScene::StickTo(*part, object()));
    SoundManager::PlaySoundWeapon(m_audioSource, WHEEL_ATTACK, 0.2f);
    SoundManager::PlayLightningStrike(1);
    // Starts the three seconds afresh and does not add to them: a catch one second after the
    // appearance keeps the face live until the fourth.
    m_shockTime = SHOCK_TIME;
  }

  void Update() override {
    m_shockTime -= Time::Delta();
    if (m_shockTime < 0) {
      if (m_ps->IsEmitting()) m_ps->Stop();
      return;
    }
    m_sfxDelay -= Time::Delta();
    if (m_sfxDelay < 0) {
      SoundManager::PlayLightningStrike(1);
      m_sfxDelay = CRACKLE_INTERVAL;
    }
    // Renewed every frame while the face is live. Caught parts stay in the list after it goes
    // dead, so a later catch puts them under current again.
    for (const Ref<RagdollPart>& part : m_parts) {
      if (part) part->StartShock(PART_SHOCK_TIME);
    }
  }

 private:
  float m_shockTime = SHOCK_TIME, m_sfxDelay = 0.5f;
  Ref<SoundSource> m_audioSource;
  Ref<Particles> m_ps;
  std::vector<Ref<RagdollPart>> m_parts;
};

// The dungeon tesla's scene: an electric fly swatter.
class MElectricality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_swatter);
    DECLARE_ACTIONS(fields, &MElectricality::SlowDownTime, &MElectricality::BreakBody);
  }

 private:
  Sequence Run() override {
    co_await LetTrunkSettle(RESTING_SPEED, BRAKING);
    // The swatter stands on the side towards the middle of the room: for a trunk at x 3 it appears
    // at x 0.5, mirrored.
    const float side = ragdoll().GetPos().x > 0 ? -1 : 1;
    m_swatter->SetPosition(ragdoll().GetPos() + Vec2(side * 2.5f, 2));
    m_swatter->SetLocalScale({side, 1});
    m_swatter->SetActive(true);
  }

  void SlowDownTime() { Launch(ReturnTime()); }

  Sequence ReturnTime() {
    // Waits for the slow motion to finish before the 4 seconds begin.
    co_await SlowMotion(0.25f, 0.3f);
    co_await Seconds(4);
    Conclude();
  }

  void BreakBody() {
    ragdoll().BreakApart();
    ScatterTrunk(0.5f);
  }

  Ref<Object> m_swatter;
};

}  // namespace

REGISTER_COMPONENT(MElectricality);
REGISTER_COMPONENT(SwatterCollision);

}  // namespace zorvath
