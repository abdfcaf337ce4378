#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/fatalities/fatality_scene.h"
#include "game/gui/skins/skin.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr Vec2 FLOOR{0, -4.25f};
constexpr int SPIKES = 37;
constexpr float FIRST_X = -9, STEP = 0.5f;
// In each frame.
constexpr float RISE = 0.1f;
constexpr int BLEEDING_FRAMES = 6, STAIN_STEPS = 10;
constexpr float SINKING_DRAG = 200;
constexpr float PIN_DELAY = 0.025f, HOLD_TIME = 0.5f, STAIN_STEP_TIME = 0.3f;

// The spikes' scene: the floor that the trunk lands on is a sleeping hedgehog.
class Spikality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_spike, m_hedgehog);
  }

  // The first piece of the trunk on the floor raises the spikes, in that very step.
  void OnTriggerEnter(Collider& other) override {
    if (m_spikeCreated || !TrunkPartOf(other)) return;
    m_spikeCreated = true;
    CreateSpikeFloor();
    Launch(CreateText());
  }

  // A part is listed once it is pinned, so that two spikes it meets at once both take it.
  void AddOnSpike(RagdollPart& part) {
    if (!WasOnSpike(part)) m_bodyWasOnSpike.emplace_back(part);
  }
  bool WasOnSpike(const RagdollPart& part) const { return std::ranges::count(m_bodyWasOnSpike, Ref(part)) > 0; }

 private:
  Sequence Run() override {
    object().SetPosition(FLOOR);
    PlayShared(SPIKALITY_SHOW);
    co_return;
  }

  void CreateSpikeFloor() {
    for (int i = 0; i < SPIKES; ++i) {
      Object& spike = m_spike.Instantiate(&object());
      spike.Move({FIRST_X + STEP * static_cast<float>(i), 0});
      Launch(MoveSpike(spike, Random::Range(-0.6f, -0.3f)));
    }
    m_hedgehog->SetTrigger("wake");
    PlayShared(SPIKALITY_HIT);
  }

  Sequence CreateText() {
    co_await Seconds(1);
    ShowWord(ClearOfTrunk());
    PlayShared(SPIKALITY_TEXT);
    Announce();
  }

  static Sequence MoveSpike(Ref<Object> spike, float stopPos) {
    for (; spike->LocalPosition().y < stopPos; co_await NextFrame()) spike->Move({0, RISE});
  }

  Template m_spike;
  Ref<Animator> m_hedgehog;
  RagdollParts m_bodyWasOnSpike;
  bool m_spikeCreated = false;
};

// One quill: lifts what it meets, and then lets it sink while the stain grows.
class SpikalityTrigger : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_bloodList); }

  void Start() override {
    m_stains = m_bloodList.Current();
    m_bloodSprite = &object().Child("stake_blood").Get<Sprite>();
  }

  // The first while the stain grows; the ten steps of a tenth come to just above 1, which shows the second.
  void AfterUpdate() override {
    if (m_stain == 0 || m_stains.empty()) return;
    const std::size_t last = m_stains.size() - 1;
    m_bloodSprite->SetImage(m_stains[std::min<std::size_t>(m_stain < STAIN_STEPS ? 0 : 1, last)]);
  }

  void OnTriggerEnter(Collider& other) override {
    auto* part = other.TryGet<RagdollPart>();
    if (part && !Scene().WasOnSpike(*part)) Launch(JoinBody(part));
  }

 private:
  Spikality& Scene() const { return object().GetAbove<Spikality>(); }

  Sequence JoinBody(Ref<RagdollPart> part) {
    co_await Seconds(PIN_DELAY);
    Scene().AddOnSpike(*part);
    const Ref<HingeJoint> joint = object().Add<HingeJoint>();
    joint->Connect(&part->rigidbody());
    joint->SetAnchor(object().ToLocal(part->Position()));
    m_arrJoints.emplace_back(joint);
    part->FreezRotation();
    Launch(SpawnBlood(part));
    Launch(DestroyJoint(part));
  }

  // Lets go of everything this spike holds, and the part slides down it.
  Sequence DestroyJoint(Ref<RagdollPart> part) {
    co_await Seconds(HOLD_TIME);
    for (const Ref<HingeJoint>& joint : m_arrJoints) {
      if (joint) joint->SetEnabled(false);
    }
    part->rigidbody().SetFrozen(Freeze::x | Freeze::rotation);
    part->SetDrag(SINKING_DRAG);
    Launch(SpikeBlood());
  }

  Sequence SpikeBlood() {
    for (; m_stain < STAIN_STEPS; co_await Seconds(STAIN_STEP_TIME)) {
      Get<Animator>().SetFloat("anim_progress", static_cast<float>(++m_stain) / STAIN_STEPS);
    }
  }

  static Sequence SpawnBlood(Ref<RagdollPart> part) {
    for (int frame = 0; frame < BLEEDING_FRAMES; ++frame) {
      const Vec2 place = part->Position() + Vec2{Random::Range(-0.5f, 0.5f), Random::Value()};
      DecalManager::instance().SpawnAllBlood(nullptr, place, {0, 0.5f}, Random::Range(0.8f, 1), true, false);
      co_await NextFrame();
    }
  }

  std::vector<Ref<HingeJoint>> m_arrJoints;
  int m_stain = 0;
  SkinPictures m_bloodList;
  std::vector<SpriteImage> m_stains;
  Sprite* m_bloodSprite = nullptr;
};

}  // namespace

REGISTER_COMPONENT(Spikality);
REGISTER_COMPONENT(SpikalityTrigger);

}  // namespace zorvath
