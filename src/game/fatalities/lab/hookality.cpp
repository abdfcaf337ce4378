#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float WALL_X = 10, OUT_OF_SIGHT_X = 20, CRAB_CLEARANCE = 1.6f;
// The chains run back from behind the hooks, and are fastened once their far ends have come this near.
constexpr int LINKS = 50;
constexpr float LINK_LENGTH = 0.48f, CHAIN_START = 0.8f, FASTENED_X = 12;
// In each frame.
constexpr float CHAIN_IMPULSE = 1.5f;
constexpr int BLEEDING_FRAMES = 31, SPLASHES_PER_FRAME = 3;

class Hookality;

// Flies at the trunk on its chain, and stops dead in the chest.
class HookalityHook : public Component {
 public:
  bool HasBitten() const { return m_bitten; }
  // -1 for the one from the left.
  float Side() const { return m_side; }

  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_side); }

  // The scene counts the bites; this hook stops where it struck, and its chain is fastened a moment later.
  void OnTriggerEnter(Collider& other) override;

  // Each link hangs by the one before it, the first by the hook.
  void LayChain(const Template& link) {
    Body* ahead = &Get<Body>();
    Vec2 aheadEnd{-CHAIN_START, 0};
    for (int i = 0; i < LINKS; ++i) {
      Object& piece = link.Instantiate(object().Parent());
      piece.SetLocalScale({-m_side, 1});
      piece.SetPosition(Position() + Vec2(m_side * (CHAIN_START + static_cast<float>(i) * LINK_LENGTH), 0));
      auto& joint = piece.Get<HingeJoint>();
      joint.SetAnchor({0, 0});
      joint.SetConnectedAnchor(aheadEnd);
      joint.Connect(ahead);
      joint.SetEnabled(true);
      m_chain.emplace_back(piece.Get<Body>());
      ahead = m_chain.back().get();
      aheadEnd = {-LINK_LENGTH, 0};
    }
  }
  const std::vector<Ref<Body>>& Chain() const { return m_chain; }
  Body& FarEnd() const { return *m_chain.back(); }
  bool IsChainTaut() const { return FarEnd().Position().x * m_side < FASTENED_X; }
  void Fasten(bool fastened) const {
    FarEnd().Stop();
    FarEnd().SetKinematic(fastened);
  }

  void HoldOn(RagdollPart& part) {
    Get<HingeJoint>().Connect(&part.rigidbody());
    Get<HingeJoint>().SetEnabled(true);
    part.FreezRotation();
  }

 private:
  float m_side = 1;
  bool m_bitten = false;
  std::vector<Ref<Body>> m_chain;
};

// The hook's scene: two crabs cast their hooks into the trunk and play tug of war with it.
class Hookality : public FatalityScene {
 public:
  // False once both bites are counted.
  bool CountBite() { return m_bites < BITES && ++m_bites > 0; }

  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_hooks, m_crabs, m_bloodPref, m_link);
  }

 private:
  Sequence Run() override {
    object().SetPosition(body0().Position());
    m_crabs->object().SetPosition({0, Position().y});
    StandClearOfTrunk();
    for (const Ref<HookalityHook>& hook : m_hooks) {
      hook->object().SetPosition({hook->Side() * WALL_X, Position().y});
      hook->LayChain(m_link);
    }
    body0().rigidbody().Stop();
    body0().rigidbody().SetKinematic(true);
    PlayShared(MACEALITY_SHOW);
    Launch(MoveToRagdoll());
    co_await Until([this] { return m_bites == BITES; });
    co_await Seconds(0.5f);

    TakeTheStrain();
    co_await Seconds(0.5f);

    Break();
    co_await SlowMotion(0.25f, 0.2f);
    co_await Seconds(0.5f);

    ShowWord();
    Announce();
    PlayShared(MACEALITY_TEXT);
  }

  // A crab on the trunk's own side backs off, so as not to stand over it.
  void StandClearOfTrunk() {
    const float trunk = Position().x;
    Object& crab = m_crabs->Child(trunk > 0 ? "right" : "left");
    const float x = std::max(std::abs(crab.LocalPosition().x), std::abs(trunk) + CRAB_CLEARANCE);
    crab.SetLocalPosition({Sign(trunk) * x, crab.LocalPosition().y});
  }

  // The hooks fly with the near half of their chains, which drag the rest until it is fastened.
  Sequence MoveToRagdoll() {
    while (m_bites < BITES) {
      for (const Ref<HookalityHook>& hook : m_hooks) {
        const Vec2 impulse{-hook->Side() * CHAIN_IMPULSE, 0};
        if (!hook->HasBitten()) hook->Get<Body>().AddImpulse(impulse);
        for (std::size_t i = 0; i < hook->Chain().size() / 2; ++i) hook->Chain()[i]->AddImpulse(impulse);
        if (hook->IsChainTaut()) hook->Fasten(true);
      }
      co_await NextFrame();
    }
  }

  // The trunk becomes so light and so hollow that the chains drag it through anything.
  void TakeTheStrain() {
    body0().rigidbody().SetKinematic(false);
    for (RagdollPart* part : Trunk()) {
      part->rigidbody().SetMass(0.01f);
      part->Get<Collider>().SetTrigger(true);
    }
    m_hooks[0]->HoldOn(body0());
    m_hooks[1]->HoldOn(body1());
    m_crabs->SetTrigger("heave");
    Launch(MoveBack());
  }

  void Break() {
    FatalitySound::PlayFatalitySound(MACEALITY_FLESH, ragdoll().audioSourceMain());
    // Whichever of the two carries the joint between the chest and the belly.
    for (RagdollPart* part : {&body0(), &body1()}) {
      for (Joint* joint : part->object().GetAll<Joint>()) {
        if (joint->Connected() != &body2().rigidbody()) joint->SetEnabled(false);
      }
    }
    Spawn(m_bloodPref, body0().Position());
    m_crabs->SetTrigger("tumble");
    // The taut chains now pull the halves apart.
    for (const Ref<HookalityHook>& hook : m_hooks) hook->Get<Body>().SetKinematic(false);
    Launch(SpawnBlood());
  }

  // The chains are hauled in, link by link, while the hooks hold fast; once they let go, they go with the chains.
  Sequence MoveBack() {
    for (const Ref<HookalityHook>& hook : m_hooks) {
      hook->Get<Body>().Stop();
      hook->Get<Body>().SetKinematic(true);
      hook->Fasten(false);
      hook->FarEnd().SetFrozen(Freeze::y);
      for (const Ref<Body>& link : hook->Chain()) link->Stop();
    }
    co_await Seconds(0.1f);
    while (m_hooks[0]->Position().x > -OUT_OF_SIGHT_X) {
      for (const Ref<HookalityHook>& hook : m_hooks) {
        for (const Ref<Body>& link : hook->Chain()) link->AddImpulse({hook->Side() * CHAIN_IMPULSE, 0});
      }
      co_await NextFrame();
    }
  }

  static Sequence SpawnBlood() {
    for (int frame = 0; frame < BLEEDING_FRAMES; ++frame) {
      for (int splash = 0; splash < SPLASHES_PER_FRAME; ++splash) {
        for (const RagdollPart* part : {&body0(), &body2()}) Bleed(part->Position(), Vec2(0.2f));
      }
      co_await NextFrame();
    }
  }

  // The left, then the right.
  std::array<Ref<HookalityHook>, 2> m_hooks;
  // Of either hook: two bites by one hook start the haul as well.
  static constexpr int BITES = 2;
  int m_bites = 0;
  Ref<Animator> m_crabs;
  Template m_bloodPref, m_link;
};

void HookalityHook::OnTriggerEnter(Collider& other) {
  const RagdollPart* part = FatalityScene::TrunkPartOf(other);
  if (part != &FatalityScene::body0() || !object().GetAbove<Hookality>().CountBite()) return;
  m_bitten = true;
  Get<Body>().Stop();
  Get<Body>().SetKinematic(true);
  FatalitySound::PlayFatalitySound(MACEALITY_ATTACH, FatalityScene::ragdoll().audioSourceMain());
  After(0.01f, [this] { Fasten(true); });
}

}  // namespace

REGISTER_COMPONENT(Hookality);
REGISTER_COMPONENT(HookalityHook);

}  // namespace zorvath
