#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite.h"
#include "game/fatalities/fatality_scene.h"
#include "game/gui/skins/skin_manager.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float FOOT_Y = -4.7f;
constexpr int BLEEDING_FRAMES = 11;

// The stake's scene: the trunk is balanced on the point for a moment, and then becomes the top of a totem pole.
class Stakality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_spikeAnimator, m_blood, m_stakealityParts, m_spikes, m_pieces);
  }

  // The stake wears the trunk of the skin that it caught, whatever is worn later.
  void AfterUpdate() override {
    if (!m_spikesSprite) return;
    const auto& parts = m_stakealityParts.For(m_curSkin);
    for (std::size_t i = 0; i < m_listParts.size(); ++i) {
      m_listParts[i]->SetImage(i < parts.size() ? parts[i] : SpriteImage());
    }
    m_spikesSprite->SetImage(m_spikes.For(m_curSkin).at(0));
    // What a robot has no insides to make.
    if (SkinManager::instance().skinType() == SkinEnum::Robot) {
      for (Ref<Sprite>& piece : m_pieces) piece->SetImage({});
    }
  }

 private:
  Sequence Run() override {
    object().SetPosition({body0().Position().x, FOOT_Y});
    Ride();
    PlayShared(STAKEALITY_SHOW);
    Object& stake = m_spikeAnimator->object();
    m_listParts = stake.Child("parts").GetAllBelow<Sprite>();
    m_spikesSprite = &stake.Child("sensor").Get<Sprite>();
    m_curSkin = SkinManager::instance().skinType();
    co_await Seconds(0.5f);

    Spawn(m_blood, body0().Position());
    m_spikeAnimator->SetTrigger("attack");
    for (RagdollPart* part : Trunk()) part->HideSprite();
    ragdoll().HideNumber();
    Launch(SpawnBlood());
    After(0.12f, [] { FatalitySound::PlayFatalitySound(STAKEALITY_FLESH, ragdoll().audioSourceMain()); });
    co_await Seconds(0.2f);

    ShowWord();
    PlayShared(STAKEALITY_TEXT);
    Announce();
  }

  // The chest sits on the point as it rises, and the rest of the trunk hangs from the chest.
  void Ride() {
    Body& chest = body0().rigidbody();
    chest.SetFrozen(Freeze::x | Freeze::rotation);
    HingeJoint& point = m_spikeAnimator->Get<HingeJoint>();
    point.Connect(&chest);
    point.SetEnabled(true);
  }

  static Sequence SpawnBlood() {
    for (int frame = 1; frame <= BLEEDING_FRAMES; ++frame) {
      const bool odd = frame % 2 == 1;
      for (int i = 0; i < (odd ? 6 : 3); ++i) Bleed(ragdoll().GetPos(), Vec2(1), odd ? Splash::decal : Splash::both);
      co_await NextFrame();
    }
  }

  Ref<Animator> m_spikeAnimator;
  Template m_blood;
  // One for each picture under "parts", in order.
  SkinPictures m_stakealityParts;
  SkinPictures m_spikes;
  std::vector<Ref<Sprite>> m_pieces;

  std::vector<Sprite*> m_listParts;
  Sprite* m_spikesSprite = nullptr;
  SkinEnum m_curSkin = SkinEnum::LogSkin;
};

}  // namespace

REGISTER_COMPONENT(Stakality);

}  // namespace zorvath
