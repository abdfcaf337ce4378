/*
 * Run takes the floor away in slow motion and brings in the platform, while OnTriggerEnter catches
 * the falling parts and ends the slow motion. The two share the sound source and the game speed,
 * and Run does not wait for a part to land.
 */
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/wall_manager.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr Vec2 PORTAL_POSITION{0, -4.2f}, WORD_POSITION{0, 2};

// The block's scene: the floor turns out to be lava, and only the block has found somewhere safe to be.
class Portality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_platformPref, m_name);
  }

  void OnTriggerEnter(Collider& other) override {
    auto* part = other.TryGet<RagdollPart>();
    if (!part) return;
    SetSpeed(1);
    Get<SoundSource>().SetPitch(1);
    part->rigidbody().SetKinematic(true);
    // Being kinematic only shuts out forces; the part would drift on at its old velocity without
    // this.
    part->rigidbody().Stop();
  }

 private:
  Sequence Run() override {
    auto& source = Get<SoundSource>();
    object().SetPosition(PORTAL_POSITION);
    SetSpeed(0.25f);
    FatalitySound::SetIdleSound(source, PORTALITY_IDLE_FIRE, 0.4f, false);
    FatalitySound::PlayFatalitySound(PORTALITY_EXPLODE, source, 1, false, 0.4f);
    DecalManager::instance().HideCenterBlood();
    co_await Seconds(0.2f);

    WallManager::Reset();
    WallManager::DestroyFloor();
    co_await Seconds(0.3f);

    Spawn(m_platformPref, {0, 0});
    // The source's present pitch is handed back to it, so a pitch already reset by a landed part
    // stays at 1.
    FatalitySound::PlayFatalitySound(PORTALITY_OPEN, source, 1, false, source.Pitch());
    co_await Seconds(1);

    ShowWord(WORD_POSITION);
    FatalitySound::PlayFatalitySound(PORTALITY_TEXT, nullptr, 0.8f);
    // The one-shot is scaled by the source's volume, and the inverse cancels that: at 0.4 the
    // factor is 2.5, and the name sounds at full volume.
    source.PlayOneShot(m_name, 1 / source.Volume());
    NoteAnnounced();
  }

  Template m_platformPref;
  Clip m_name;
};

}  // namespace

REGISTER_COMPONENT(Portality);

}  // namespace zorvath
