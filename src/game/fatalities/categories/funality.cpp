#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/core/game_save.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/weapon_sound.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/wall_manager.h"
#include "game/ragdoll/camera/main_camera.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr int PLATFORM_ACHIEVEMENT = 68;
constexpr float MOUTH_Y = -4.15f, SWALLOWED_Y = -4.9f, TUNNEL_TIME = 3, FALL_SPEED = 30, MAX_FREE_FALL = 10;

class FunalityUmbrella : public Component {
 public:
  void OnContactBegin(const Contact& contact) override {
    if (contact.other.TryGet<RagdollPart>()) Get<Animator>().SetTrigger("hit");
    WeaponSound::PlayBugJump(Get<SoundSource>(), 0.8f);
  }
};

// The odd weapons' scene: the trunk falls down a teleport, and comes out over a goblin's beach holiday.
class Funality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_letters, m_appearFX, m_scene, m_teleportationScene, m_teleport1, m_teleport2, m_fade,
                   m_goblinAnim, m_name);
  }

  void Update() override {
    m_fade->object().SetPosition(Camera::Main().View().Centre());
    if (m_teleportationScene->IsActive()) return;
    for (const auto& part : ragdoll().allPart()) {
      const Vec2 velocity = part->rigidbody().Velocity();
      if (velocity.y < -MAX_FREE_FALL) part->rigidbody().SetVelocity({velocity.x, -MAX_FREE_FALL});
    }
  }

  void OnDestroy() override { BringCameraHome(); }

 private:
  Sequence Run() override {
    GameSave::OpenSteamAchievement(PLATFORM_ACHIEVEMENT);
    CountCategoryScene();
    for (Body& chest = body0().rigidbody(); std::abs(chest.Velocity().x) > 0.2f; co_await NextFrame()) {
      chest.SetVelocity(chest.Velocity() * Vec2(0.7f, 1));
    }
    m_teleport1->SetPosition({ragdoll().GetPos().x, MOUTH_Y});
    m_teleport1->SetActive(true);
    WallManager::DestroyFloor();
    co_await Until([] { return body1().Position().y < SWALLOWED_Y; });

    PlayPortal();
    MainCamera::instance().SetNeedUpdatePosInFunality(true);
    m_teleportationScene->SetActive(true);
    Launch(FallDownTunnel());
    co_await Seconds(TUNNEL_TIME);
    co_await FadeTo(1);

    Arrive();
    After(1, [this] { Launch(FadeTo(0)); });
    co_await Seconds(1.5f);
    PopOut();
    After(1, [this] { m_goblinAnim->SetTrigger("shock"); });
    co_await Seconds(3);

    for (Object* letter : m_letters->Children()) After(Random::Value(), [this, letter] { Appear(*letter); });
    co_await Seconds(1);
    Say(m_name);
  }

  void PlayPortal() { SoundManager::PlaySoundWeapon(Get<SoundSource>(), M_PORTAL, 0.5f); }

  Sequence FallDownTunnel() {
    for (float time = 0; m_teleportationScene->IsActive(); time += Time::Delta()) {
      m_teleportationScene->SetPosition(Camera::Main().View().Centre());
      m_teleportationScene->Get<SoundSource>().SetVolume(time);
      for (RagdollPart* part : Trunk()) part->rigidbody().SetVelocity({std::cos(time * 3), -FALL_SPEED});
      co_await NextFrame();
    }
  }

  Sequence FadeTo(float alpha) {
    for (float now = 1 - alpha; now != alpha; co_await NextFrame()) {
      now = MoveTowards(now, alpha, Time::Delta());
      m_fade->SetAlpha(now);
    }
  }

  static void BringCameraHome() {
    if (MainCamera* camera = MainCamera::TryInstance()) {
      camera->SetNeedUpdatePosInFunality(false);
      camera->ResetCameraPosition();
    }
  }

  void Arrive() {
    m_teleport1->SetActive(false);
    m_teleportationScene->SetActive(false);
    BringCameraHome();
    m_scene->SetActive(true);
    for (const auto& part : ragdoll().allPart()) {
      if (!IsTrunkType(part->GetPartType())) part->HideSprite();
    }
    WallManager::ShowFloor();
    WallManager::HideCeiling();
    WallManager::MoveWalls({0, -0.3f});
  }

  void PopOut() {
    const Vec2 shift = m_teleport2->Position() + Vec2(0, 2) - body1().Position();
    for (RagdollPart* part : Trunk()) {
      part->object().SetPosition(part->Position() + shift);
      part->ResetSpeed();
    }
    PlayPortal();
  }

  void Appear(Object& letter) {
    letter.SetActive(true);
    Spawn(m_appearFX, letter.Position());
    SoundManager::PlayBoxPop(Get<SoundSource>(), 0.6f);
  }

  Ref<Object> m_letters, m_scene, m_teleportationScene, m_teleport1, m_teleport2;
  Ref<Sprite> m_fade;
  Ref<Animator> m_goblinAnim;
  Template m_appearFX;
  Clip m_name;
};

}  // namespace

REGISTER_COMPONENT(Funality);
REGISTER_COMPONENT(FunalityUmbrella);

}  // namespace zorvath
