#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/fatalities/fatality_scene.h"
#include "game/gui/skins/skin.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

// In each frame.
constexpr float HOOK_SPEED = 0.1f;
constexpr float HOOK_START_Y = 7, CARRYING_Y = 1, GRABBING_HEIGHT = 1.4f;
// How near its mark the hook must come: it stops at the first step within, or past, that.
constexpr float LIFT_SLACK = 0.2f, CARRY_SLACK = 0.1f;
constexpr float CLEAR_OF_BARREL = 1, BARREL_SIDESTEP = 3;
constexpr std::size_t ACID_LEVELS = 3;

// The poison gun's scene: a claw crane lifts the trunk into a vat, which digests it in three stages.
class Poisonality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_barrel, m_hook, m_remains, m_acidSprites, m_wordPosition);
  }

  void SetUp(Object*) override { body0().FixX(); }
  void OnTriggerEnter(Collider& other) override {
    m_ragdollInBarrel = m_ragdollInBarrel || TrunkPartOf(other) == &body0();
  }

 private:
  Sequence Run() override {
    if (std::abs(body0().Position().x) < CLEAR_OF_BARREL) object().Move({BARREL_SIDESTEP, 0});
    Object& hook = m_hook->object();
    hook.SetPosition({body0().Position().x, HOOK_START_Y});
    hook.SetActive(false);
    FatalitySound::PlayFatalitySound(POISONALITY_SHOW, nullptr, 0.5f);
    co_await Seconds(0.5f);

    hook.SetActive(true);
    Loop(POISONALITY_MECH);
    for (; hook.Position().y - body0().Position().y > GRABBING_HEIGHT; co_await NextFrame())
      hook.Move({0, -HOOK_SPEED});
    m_hook->SetTrigger("grab");
    body0().UnfreezPos();
    body0().FreezAll();
    Clank(POISONALITY_TAKE);
    After(0.7f, [this] { Loop(POISONALITY_MECH); });
    co_await Seconds(1);

    Hang();
    for (; hook.Position().y - CARRYING_Y < LIFT_SLACK; co_await NextFrame()) hook.Move({0, HOOK_SPEED});
    co_await CarryAcross(Position().x);
    Launch(Drop());
    co_await Until([this] { return m_ragdollInBarrel; });

    Plunge();
    co_await Seconds(1);
    PlayShared(POISONALITY_TEXT);
    Announce();
    co_await Dissolve();
  }

  void Loop(FatalitySoundType sound) { FatalitySound::SetIdleSound(Get<SoundSource>(), sound, 1, false); }

  void Clank(FatalitySoundType sound) {
    Get<SoundSource>().Stop();
    FatalitySound::PlayFatalitySound(sound, Get<SoundSource>(), 1, false);
  }

  // In whole steps: going right it stops 0.1 to 0.2 past the point, going left 0 to 0.1 before it.
  Sequence CarryAcross(float target) {
    Object& hook = m_hook->object();
    if (target > hook.Position().x) {
      for (; hook.Position().x - target < CARRY_SLACK; co_await NextFrame()) hook.Move({HOOK_SPEED, 0});
    } else {
      for (; hook.Position().x - target > CARRY_SLACK; co_await NextFrame()) hook.Move({-HOOK_SPEED, 0});
    }
  }

  // The chest swings from the claw, and the rest of the trunk from the chest.
  void Hang() {
    body0().rigidbody().SetKinematic(false);
    body0().FreezRotation();
    HingeJoint& grip = m_hook->Get<HingeJoint>();
    grip.Connect(&body0().rigidbody());
    grip.SetEnabled(true);
  }

  Sequence Drop() {
    m_hook->SetTrigger("drop");
    m_hook->Get<HingeJoint>().SetEnabled(false);
    body0().object().SetPosition({Position().x, body0().Position().y});
    Get<Collider>().SetEnabled(true);
    Clank(POISONALITY_DROP);
    co_await Seconds(0.01f);
    body0().FixX();
  }

  void Plunge() {
    ragdoll().m_inAcidFatality = true;
    m_barrel->SetTrigger("inPoison");
    body0().SetDrag(15);
    body0().SetGravityScale(-1);
    ShowWord(m_wordPosition);
    Loop(POISONALITY_IDLE);
    FatalitySound::PlayFatalitySound(POISONALITY_SPLASH, Get<SoundSource>(), 1, false);
  }

  Sequence Dissolve() {
    ragdoll().HideNumber();
    std::vector<Ref<Sprite>> remains;
    for (RagdollPart* part : Trunk()) {
      part->HideSprite();
      remains.emplace_back(m_remains.Instantiate(&part->object()).Get<Sprite>());
    }
    for (std::size_t level = 0; level < ACID_LEVELS; ++level) {
      for (std::size_t piece = 0; piece < remains.size(); ++piece) {
        remains[piece]->SetImage(m_acidSprites.Current().at(piece * ACID_LEVELS + level));
      }
      co_await Seconds(1);
    }
  }

  Ref<Animator> m_barrel, m_hook;
  Template m_remains;
  // Three stages of the chest, of the belly and of the hips.
  SkinPictures m_acidSprites;
  Vec2 m_wordPosition{};
  bool m_ragdollInBarrel = false;
};

}  // namespace

REGISTER_COMPONENT(Poisonality);

}  // namespace zorvath
