/*
 * Plays a scene in which the player enters a row of arrows against the clock. Run waits for the
 * EnableInputs action, checks the arrows in order, throws two blades at body0 for each right
 * answer, and activates the sword only if the whole row was right. The StartBlood action launches
 * Gush, which spurts until StopBlood clears the shared flag and then breaks the ragdoll apart. The
 * three components at the end work on their own, from Start or from trigger contacts.
 */
#include "game/fatalities/categories/coldweaponality.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/core/game_save.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/weapons/common/blood_stages.h"

namespace zorvath {
namespace {

constexpr int PLATFORM_ACHIEVEMENT = 64;
constexpr float TIME_LIMIT = 8, BUTTON_RADIUS = 0.9f;

// Arrows and buttons are drawn pointing right, and turned.
struct ArrowKey {
  Key key;
  float angle;
};
constexpr ArrowKey ARROW_KEYS[]{{Key::left, 180}, {Key::right, 0}, {Key::up, 90}, {Key::down, 270}};

// A thrown blade.
class ColdweaponalityWeapon : public Component {
 public:
  void Update() override {
    // A hit removes the body, so the flag has to be tested before Get<Body>.
    if (!m_inBody) object().SetAngle(AngleOf(Get<Body>().Velocity()));
  }

  void OnTriggerEnter(Collider& other) override {
    RagdollPart* part = other.TryGet<RagdollPart>();
    // The part is tested first, so touching anything else does not use up the blade's single hit.
    if (!part || std::exchange(m_inBody, true)) return;
    part->rigidbody().AddForce(object().Right() * 100.f);
    // Without a collider and a body of its own, the blade is simply carried along by the part it
    // is attached to below.
    Get<CircleCollider>().Remove();
    Get<Body>().Remove();
    object().SetParent(&part->object());
    BloodStages::ShowAll(Child("blood"), 0);
    for (int spray = 0; spray < 5; ++spray) FatalityScene::Spray(Position(), object().Right());
    SoundManager::PlayCDWeaponHit(0.5f);
  }

 private:
  bool m_inBody = false;
};

// The blades' scene: enter the row of arrows in time, and a great sword finishes the job.
class Coldweaponality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_sword, m_arrowsHolder, m_buttons, m_weapons, m_finishHimAnim, m_name);
    DECLARE_ACTIONS(fields, &Coldweaponality::EnableInputs, &Coldweaponality::StartBlood, &Coldweaponality::StopBlood);
  }

 private:
  Sequence Run() override {
    GameSave::OpenSteamAchievement(PLATFORM_ACHIEVEMENT);
    CountCategoryScene();
    // A body more than 7 from the middle is pushed back towards it: at x = 8 the impulse is -2.
    if (const float x = body0().Position().x; std::abs(x) > 7) body0().SetImpuls({-2 * Sign(x), 0});
    // The clock starts before input is enabled, so that wait counts too: if it takes 2 seconds, 6
    // are left for the arrows.
    const float deadline = Time::Now() + TIME_LIMIT;
    co_await Until([this] { return m_inputsEnabled; });

    bool won = true;
    for (Animator* arrow : m_arrowsHolder->GetAllBelow<Animator>()) {
      std::optional<float> entered;
      while (!entered && Time::Now() < deadline) {
        // Waiting before each reading keeps one press from answering two arrows in the same frame.
        co_await NextFrame();
        entered = EnteredAngle();
      }
      // There is no second try: a wrong direction loses at once, and so does running out of time,
      // which leaves entered empty.
      won = entered && std::abs(DeltaAngle(*entered, arrow->object().Angle())) < 1;
      arrow->SetInt("state", won ? 1 : 2);
      if (!won) break;
      CreateWeapon();
      CreateWeapon();
    }
    m_finishHimAnim->SetTrigger("hide_arrows");
    m_sword->SetPosition({body1().Position().x, 0});
    m_sword->SetActive(won);
  }

  void EnableInputs() { m_inputsEnabled = true; }

  // Keys come before the pointer. A button answers with its own rotation, so it has to be turned
  // the same way as the arrow it stands for.
  std::optional<float> EnteredAngle() const {
    for (const auto& [key, angle] : ARROW_KEYS) {
      if (Input::instance().Pressed(key)) return angle;
    }
    if (const auto press = PressedAt()) {
      for (const Object* button : m_buttons->Children()) {
        if (Distance(*press, button->Position()) < BUTTON_RADIUS) return button->Angle();
      }
    }
    return std::nullopt;
  }

  void CreateWeapon() const {
    const Template& blade = Random::Pick(m_weapons);
    const Vec2 source{EitherWay(FIFTY_OR_LESS) * 15, Random::Range(2, 10)};
    const Vec2 velocity = ThrowVelocity(source, body0().Position(), Random::Range(0.75f, 1));
    // Spawned already turned along its path, so it points the right way before its first Update.
    Spawn(blade, source, AngleOf(velocity)).Get<Body>().SetVelocity(velocity);
  }

  void StartBlood() { Launch(Gush()); }
  void StopBlood() { m_needSpawnBlood = false; }

  Sequence Gush() {
    // The loop raises the flag itself, so a StopBlood that comes before StartBlood has no effect.
    // A later one is noticed when the current pause ends, after 0.2 seconds at most.
    for (m_needSpawnBlood = true; m_needSpawnBlood; co_await Seconds(Random::Range(0.05f, 0.2f))) {
      Fountain(Random::Int(2, 3), 1.5f);
    }
    Fountain(10, 1);
    ragdoll().BreakApartWithImpulse(ragdoll().GetPos(), 0.8f, 0.2f);
    co_await Seconds(1);
    SetSpeed(1);
    Say(m_name);
    DropWord();
  }

  std::vector<Template> m_weapons;
  Ref<Object> m_sword, m_arrowsHolder, m_buttons;
  Ref<Animator> m_finishHimAnim;
  Clip m_name;
  bool m_inputsEnabled = false, m_needSpawnBlood = false;
};

}  // namespace

void Coldweaponality_arrow::Start() {
  // The angles are compared exactly, so one that is not in the table, such as -90, leaves m_dir
  // unchanged.
  const auto turned = std::ranges::find(ARROW_KEYS, object().Angle(), &ArrowKey::angle);
  if (turned != std::end(ARROW_KEYS)) m_dir = turned->key;
}

void Coldweaponality_sword::OnTriggerEnter(Collider& other) {
  // Several trunk parts may enter the sword, and only the first contact should break the ragdoll.
  if (FatalityScene::TrunkPartOf(other) && !FatalityScene::ragdoll().isBreaked()) FatalityScene::ragdoll().BreakApart();
}

void Coldweaponality_weapon::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_blood); }

void Coldweaponality_weapon::OnTriggerEnter(Collider& other) {
  RagdollPart* part = FatalityScene::TrunkPartOf(other);
  // Limbs are turned away before the flag is set, so a blade can brush one and still stick in the
  // trunk.
  if (!part || std::exchange(m_inBody, true)) return;
  if (auto* body = TryGet<Body>()) body->Remove();
  if (auto* collider = TryGet<Collider>()) collider->Remove();
  object().SetParent(&part->object());
  if (m_blood) BloodStages::ShowAll(*m_blood, 0);
}

REGISTER_COMPONENT(Coldweaponality);
REGISTER_COMPONENT(ColdweaponalityWeapon);
REGISTER_COMPONENT(Coldweaponality_arrow);
REGISTER_COMPONENT(Coldweaponality_sword);
REGISTER_COMPONENT(Coldweaponality_weapon);

}  // namespace zorvath
