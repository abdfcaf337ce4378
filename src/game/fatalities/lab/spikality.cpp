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

// The spikes' scene: the floor that the trunk lands on is a sleeping hedgehog.
class Spikality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_spike, m_hedgehog);
  }

  void OnTriggerEnter(Collider& other) override { m_landed = m_landed || TrunkPartOf(other); }

  // False when another spike already has this part.
  bool AddOnSpike(RagdollPart& part) {
    if (std::ranges::count(m_bodyWasOnSpike, Ref(part)) > 0) return false;
    m_bodyWasOnSpike.emplace_back(part);
    return true;
  }

 private:
  Sequence Run() override {
    object().SetPosition(FLOOR);
    PlayShared(SPIKALITY_SHOW);
    co_await Until([this] { return m_landed; });

    for (int i = 0; i < SPIKES; ++i) {
      Object& spike = m_spike.Instantiate(&object());
      spike.Move({FIRST_X + STEP * static_cast<float>(i), 0});
      Launch(MoveSpike(spike, Random::Range(-0.6f, -0.3f)));
    }
    m_hedgehog->SetTrigger("wake");
    PlayShared(SPIKALITY_HIT);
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
  bool m_landed = false;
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
    if (part && object().GetAbove<Spikality>().AddOnSpike(*part)) Launch(JoinBody(part));
  }

 private:
  Sequence JoinBody(Ref<RagdollPart> part) {
    co_await Seconds(0.025f);
    const Ref<HingeJoint> joint = object().Add<HingeJoint>();
    joint->Connect(&part->rigidbody());
    joint->SetAnchor(object().ToLocal(part->Position()));
    part->FreezRotation();
    Launch(SpawnBlood(part));
    co_await Seconds(0.5f);

    joint->Remove();
    part->rigidbody().SetFrozen(Freeze::x | Freeze::rotation);
    part->SetDrag(SINKING_DRAG);
    for (; m_stain < STAIN_STEPS; co_await Seconds(0.3f)) {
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

  int m_stain = 0;
  SkinPictures m_bloodList;
  std::vector<SpriteImage> m_stains;
  Sprite* m_bloodSprite = nullptr;
};

}  // namespace

REGISTER_COMPONENT(Spikality);
REGISTER_COMPONENT(SpikalityTrigger);

}  // namespace zorvath
