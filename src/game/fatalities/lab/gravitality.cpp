#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/base_weapon.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float WAVE_SPEED = 16, WAVE_INTERVAL = 0.3f;
constexpr float TEAR_COOLDOWN = 0.2f, TEAR_IMPULSE = 2;
constexpr float BLEEDING_TIME = 1, BLOOD_INTERVAL = 0.05f;
constexpr float LETTERS_SOLID_AFTER = 3;

// The gravity gun's scene: its waves pluck the weightless trunk apart, and then the title comes loose too. The gun
// that did it turns to each piece in turn and fires its own waves; an unseen front flies with them and does the
// tearing. Without the gun, the scene's own waves come in from the left wall.
class Gravitality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_wave, m_source);
    DECLARE_ACTIONS(fields, &Gravitality::TextOntrigger);
  }

  void SetUp(Object* weapon) override {
    if (!weapon) return;
    BaseWeapon::SetLayerRecursively(*weapon, "fatality");
    m_gun = weapon->Child("turret").Get<Animator>();
    m_spray = m_gun->Child("emitter/waves").Get<Particles>();
    m_source = m_gun->Child("emitter").Position();
  }

  // The pieces go in their order, whichever of them a wave touches.
  // A wave front tears at most once in TEAR_COOLDOWN, whether or not a piece is left to tear.
  void OnWave() {
    if (!std::exchange(m_canTear, false)) return;
    Tear();
  }

  void Tear() {
    if (m_countTearBody == Trunk().size()) return;
    RagdollPart& piece = *Trunk()[m_countTearBody];
    piece.SetImpuls(Normalized(piece.Position() - m_source) * TEAR_IMPULSE);
    piece.rigidbody().SetAngularVelocity(static_cast<float>(Random::Int(500, 999)));
    const bool first = m_countTearBody++ % 2 == 0;
    FatalitySound::PlayFatalitySound(first ? GRAVITALITY_FLESH_1 : GRAVITALITY_FLESH_2, ragdoll().audioSourceMain());
    m_arrList.emplace_back(piece);
    After(BLEEDING_TIME, [this, piece = Ref(piece)] { std::erase(m_arrList, piece); });
    // The last tear silences the gun at once.
    if (m_countTearBody == Trunk().size()) SetFiring(false);
  }

  // For an animation event: in a while, the loose letters stop passing through one another.
  void TextOntrigger() { Launch(SolidifyLetters()); }

  void Update() override {
    if (!m_canTear && (m_offset -= Time::Delta()) < 0) {
      m_canTear = true;
      m_offset = TEAR_COOLDOWN;
    }
    BleedTorn();
  }

  // The gun turns back itself, as the room is built again.
  void OnDestroy() override { SetFiring(false); }

 private:
  Sequence Run() override {
    ragdoll().BreakApart();
    for (RagdollPart* part : Trunk()) {
      part->SetGravityScale(0);
      part->rigidbody().Stop();
    }
    PlayShared(GRAVITALITY_SHOW);
    Launch(Fire());
    co_await Seconds(2);

    const Ref<Object> word = ShowWord();
    m_letters = word;
    Announce();
    PlayShared(GRAVITALITY_TEXT);
    co_await Seconds(0.2f);
    for (Body* letter : word->GetAllBelow<Body>()) {
      letter->AddImpulse({Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f)});
      letter->SetAngularVelocity(static_cast<float>(Random::Int(-100, 99)));
    }
  }

  Sequence Fire() {
    SetFiring(true);
    for (; m_countTearBody < Trunk().size(); co_await Seconds(WAVE_INTERVAL)) {
      const Vec2 target = Trunk()[m_countTearBody]->Position();
      const float angle = AngleOf(target - m_source);
      Object& wave = Spawn(m_wave, m_source, angle);
      wave.Get<Body>().SetVelocity(Direction(angle) * WaveSpeed());
      wave.DestroyAfter(2);
      if (m_spray) AimGun(target, wave);
    }
    SetFiring(false);
  }

  // The gun's waves end at the piece that it aims at; the scene's own front goes unseen beside them.
  void AimGun(Vec2 target, Object& wave) {
    m_gun->object().SetAngle(AngleOf(target - m_gun->Position()));
    m_source = m_gun->Child("emitter").Position();
    const float flight = Distance(m_source, target) / WaveSpeed();
    m_spray->SetLifetime({flight, flight});
    wave.Get<Sprite>().SetEnabled(false);
  }

  float WaveSpeed() const { return m_spray ? m_spray->Speed().max : WAVE_SPEED; }

  void SetFiring(bool firing) {
    if (!m_gun) return;
    m_gun->SetBool("attack", firing);
    if (!m_spray) return;
    firing ? m_spray->Play() : m_spray->Stop();
  }

  Sequence SolidifyLetters() {
    co_await Seconds(LETTERS_SOLID_AFTER);
    if (!m_letters) co_return;
    for (BoxCollider* letter : m_letters->GetAllBelow<BoxCollider>()) letter->SetTrigger(false);
  }

  // Every piece torn in the last second splashes whenever more than BLOOD_INTERVAL has gathered.
  void BleedTorn() {
    if (m_arrList.empty() || (m_waitTime += Time::Delta()) <= BLOOD_INTERVAL) return;
    m_waitTime = 0;
    for (const Ref<RagdollPart>& piece : m_arrList) {
      Bleed(piece->Position() + Vec2(0, 0.2f), {0.2f, 0}, Splash::both, Random::Range(0.8f, 1));
    }
  }

  Template m_wave;
  // Where the waves come from, if the gun is not there.
  Vec2 m_source{};
  Ref<Animator> m_gun;
  Ref<Particles> m_spray;
  Ref<Object> m_letters;
  std::size_t m_countTearBody = 0;
  bool m_canTear = true;
  float m_offset = TEAR_COOLDOWN;
  // The pieces that bleed.
  std::vector<Ref<RagdollPart>> m_arrList;
  float m_waitTime = 0;
};

class GravitalityWave : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (!FatalityScene::TrunkPartOf(other)) return;
    for (Gravitality* scene : object().Parent()->GetAllBelow<Gravitality>()) scene->OnWave();
  }
};

}  // namespace

REGISTER_COMPONENT(Gravitality);
REGISTER_COMPONENT(GravitalityWave);

}  // namespace zorvath
