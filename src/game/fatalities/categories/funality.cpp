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
// The trunk is braked by this share each frame until the chest drifts no faster than STILL sideways.
constexpr float BRAKING = 0.7f, STILL = 0.2f;
constexpr float MOUTH_Y = -4.15f, MAX_FREE_FALL = 10;
// The tunnel: the wind starts after WIND_DELAY, the fade after TUNNEL_TIME, both from the fall into the mouth.
constexpr float WIND_DELAY = 0.3f, TUNNEL_TIME = 3, BLACK_TIME = 1;
// In the tunnel the chest falls at FALL_SPEED, swaying to and fro past SWAY_EDGE with a pull of SWAY_PULL.
constexpr float FALL_SPEED = 30, SWAY_EDGE = 0.4f, SWAY_PULL = 2;
constexpr float POP_OUT_DELAY = 1.5f, SHOCK_DELAY = 1, LETTERS_DELAY = 3, VOICE_DELAY = 1;
constexpr Vec2 ABOVE_EXIT{0, 2}, WALLS_SHIFT{0, -0.3f};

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
                   m_goblinAnim, m_name, m_wind);
  }

  void Update() override {
    UpdateFading();
    UpdateRagdoll();
    UpdateLetters();
  }

  void PhysicsStep() override { UpdateTeleportation(); }

  // The fade goes with the scene.
  void OnDestroy() override { BringCameraHome(); }

  // The belly has dropped into the floor's mouth: the camera goes down the tunnel with it.
  void SetCameraFollow(bool follow) {
    m_teleportationScene->SetActive(true);
    MainCamera::instance().SetNeedUpdatePosInFunality(follow);
    After(TUNNEL_TIME, [this] { m_needUpdateFade = true; });
    After(WIND_DELAY, [this] {
      m_updateTeleportation = true;
      m_wind->Play();
    });
    PlayPortal();
  }

 private:
  Sequence Run() override {
    GameSave::OpenSteamAchievement(PLATFORM_ACHIEVEMENT);
    CountCategoryScene();
    co_return;
  }

  void UpdateRagdoll() {
    if (m_needUpdateRagdoll) {
      Body& chest = body0().rigidbody();
      if (std::abs(chest.Velocity().x) > STILL) {
        chest.SetVelocity(chest.Velocity() * Vec2(BRAKING, 1));
      } else {
        ShowTeleport1();
        m_needUpdateRagdoll = false;
      }
    }
    for (const auto& part : ragdoll().allPart()) {
      const Vec2 velocity = part->rigidbody().Velocity();
      if (velocity.y < -MAX_FREE_FALL) part->rigidbody().SetVelocity({velocity.x, -MAX_FREE_FALL});
    }
  }

  // The mouth brings its own floor, with a gap over the mouth, in place of the room's.
  void ShowTeleport1() {
    m_teleport1->SetPosition({ragdoll().GetPos().x, MOUTH_Y});
    m_teleport1->SetActive(true);
    WallManager::DestroyFloor();
  }

  void UpdateTeleportation() {
    if (!m_updateTeleportation) {
      if (m_wind->Volume() > 0) m_wind->SetVolume(m_wind->Volume() - Time::Delta());
      return;
    }
    m_wind->SetVolume(m_wind->Volume() + Time::Delta());
    const Vec2 position = body0().Position();
    m_teleportationScene->SetPosition(position);
    if (position.x > SWAY_EDGE && m_sway > 0) {
      m_sway = -1;
      m_swaySpeed = 0;
    } else if (position.x < -SWAY_EDGE && m_sway < 0) {
      m_sway = 1;
      m_swaySpeed = 0;
    }
    m_swaySpeed += m_sway * SWAY_PULL * Time::Delta();
    body0().rigidbody().SetVelocity({m_swaySpeed, -FALL_SPEED});
  }

  // To black, the other place behind it, and back after a while.
  void UpdateFading() {
    m_fade->object().SetPosition(Camera::Main().View().Centre());
    if (m_needUpdateFade && m_fade->Alpha() < 1) {
      const float alpha = m_fade->Alpha() + Time::Delta();
      if (alpha < 1) {
        m_fade->SetAlpha(alpha);
      } else {
        m_needUpdateFade = false;
        m_needUpdateReverseFade = true;
        Arrive();
        m_fade->SetAlpha(1);
      }
    }
    if (m_needUpdateReverseFade) {
      m_reverseFadeOffset -= Time::Delta();
      if (m_reverseFadeOffset < 0 && m_fade->Alpha() > 0) {
        const float alpha = m_fade->Alpha() - Time::Delta();
        m_fade->SetAlpha(std::max(alpha, 0.f));
        if (alpha <= 0) m_needUpdateReverseFade = false;
      }
    }
  }

  void UpdateLetters() {
    if (!m_updateName) return;
    for (auto& [letter, wait] : m_letterWaits) {
      if (wait <= 0) continue;
      wait -= Time::Delta();
      if (wait < 0) Appear(*letter);
    }
  }

  void PlayPortal() { SoundManager::PlaySoundWeapon(Get<SoundSource>(), M_PORTAL, 0.5f); }

  static bool BringCameraHome() {
    MainCamera* camera = MainCamera::TryInstance();
    if (!camera) return false;
    camera->SetNeedUpdatePosInFunality(false);
    camera->ResetCameraPosition();
    return true;
  }

  void EndTeleporting() {
    m_teleport1->SetActive(false);
    if (BringCameraHome()) m_fade->object().SetPosition(Camera::Main().View().Centre());
    m_teleportationScene->SetActive(false);
  }

  void Arrive() {
    EndTeleporting();
    m_scene->SetActive(true);
    for (const auto& part : ragdoll().allPart()) {
      if (!IsTrunkType(part->GetPartType())) part->HideSprite();
    }
    ShowTeleport2();
  }

  void ShowTeleport2() {
    m_teleport2->SetActive(true);
    Launch(TeleportRagdoll());
    WallManager::ShowFloor();
    WallManager::HideCeiling();
    WallManager::MoveWalls(WALLS_SHIFT);
    m_updateTeleportation = false;
  }

  Sequence TeleportRagdoll() {
    co_await Seconds(POP_OUT_DELAY);
    for (RagdollPart* part : Trunk()) {
      part->object().SetPosition(m_teleport2->Position() + ABOVE_EXIT);
      part->ResetSpeed();
    }
    PlayPortal();
    Launch(ShowText());
    After(SHOCK_DELAY, [this] { m_goblinAnim->SetTrigger("shock"); });
  }

  Sequence ShowText() {
    co_await Seconds(LETTERS_DELAY);
    m_updateName = true;
    m_letterWaits.clear();
    for (Object* letter : m_letters->Children()) m_letterWaits.emplace_back(letter, Random::Range(0, 1));
    co_await Seconds(VOICE_DELAY);
    Say(m_name);
  }

  void Appear(Object& letter) {
    letter.SetActive(true);
    Spawn(m_appearFX, letter.Position());
    SoundManager::PlayBoxPop(letter.Get<SoundSource>(), 0.6f);
  }

  Ref<Object> m_letters, m_scene, m_teleportationScene, m_teleport1, m_teleport2;
  Ref<Sprite> m_fade;
  Ref<Animator> m_goblinAnim;
  Ref<SoundSource> m_wind;
  Template m_appearFX;
  Clip m_name;

  bool m_needUpdateRagdoll = true, m_updateTeleportation = false;
  bool m_needUpdateFade = false, m_needUpdateReverseFade = false, m_updateName = false;
  float m_reverseFadeOffset = BLACK_TIME;
  // The way the tunnel's sway pulls, and how fast it has got.
  float m_sway = 1, m_swaySpeed = 1;
  std::vector<std::pair<Ref<Object>, float>> m_letterWaits;
};

// In the floor's mouth: what falls through the gap.
class FunalityTeleportSensor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    const RagdollPart* part = FatalityScene::TrunkPartOf(other);
    if (part && part->GetPartType() == T_BODY_1) object().GetAbove<Funality>().SetCameraFollow(true);
  }
};

}  // namespace

REGISTER_COMPONENT(Funality);
REGISTER_COMPONENT(FunalityUmbrella);
REGISTER_COMPONENT(FunalityTeleportSensor);

}  // namespace zorvath
