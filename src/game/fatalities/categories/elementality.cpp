/*
 * Plays a scene in two acts and a finish: Ritual lights the stones and the eyes, Beam sweeps the
 * trunk round, and Run then breaks it apart. Run awaits each act, so they never overlap. During
 * the sweep the work moves to PhysicsStep, which turns the ray, pushes the chest and scorches the
 * walls for as long as Beam holds m_sweeping true.
 */
#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "game/core/game_save.h"
#include "game/core/handy_functions.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr int PLATFORM_ACHIEVEMENT = 67;
constexpr float BEAM_LENGTH = 20, BEAM_TIME = 4, BEAM_WIND_UP = 0.6f, PATCH_SPACING = 0.75f, PUSH = 3;

// The elements' scene: their stones wake a skull, whose beam wipes the room with the trunk.
class Elementality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_elements, m_rays, m_lights, m_eyes, m_mainRay, m_raySpeed, m_wallFx, m_fireOnWallFx);
    DECLARE_FIELDS(fields, m_endAttack, m_magicOk, m_skulRedyOk, m_name);
  }

 private:
  Sequence Run() override {
    CountCategoryScene();
    co_await Ritual();
    co_await Seconds(2);
    co_await Beam();

    ragdoll().BreakApart();
    // The outer pieces are driven towards the middle one, with the same strength at any distance:
    // an end lying 2 to the left of body1 gets (1, 0).
    for (RagdollPart* end : {&body0(), &body2()}) end->SetImpuls(Normalized(body1().Position() - end->Position()));
    body1().SetImpuls({0, 1});
    HandyFunctions::StopPS(*m_wallFx);
    m_mainRay->SetActive(false);
    Get<SoundSource>().PlayOneShot(m_endAttack, 0.7f);
    co_await Seconds(1);

    DropWord();
    Say(m_name);
    // Comes last, so a scene that is cut short does not open the achievement.
    GameSave::OpenSteamAchievement(PLATFORM_ACHIEVEMENT);
  }

  Sequence Ritual() {
    for (Object* stone : m_elements->Children()) {
      stone->SetActive(true);
      co_await Seconds(1);
    }
    co_await Seconds(0.5f);
    m_rays->SetActive(true);
    for (Object* stone : m_elements->Children()) stone->Get<Animator>().SetTrigger("shine");
    co_await Seconds(1);
    for (Object* light : m_lights->Children()) {
      co_await Seconds(0.75f);
      light->SetActive(true);
      Get<SoundSource>().PlayOneShot(m_magicOk, 0.9f);
    }
    co_await Seconds(0.75f);

    for (Object* stone : m_elements->Children()) stone->Get<Animator>().SetTrigger("hide");
    HandyFunctions::StopPS(*m_rays);
    Get<SoundSource>().PlayOneShot(m_skulRedyOk);
    m_eyes->SetActive(true);
  }

  // The beam catches the chest on a slider along itself, and from a moment later turns, pushing it outwards.
  Sequence Beam() {
    Object& ray = *m_mainRay;
    // Aimed before the slider takes hold of the chest, so that the chest is already on the beam's
    // line when it is tied to it.
    ray.SetAngle(AngleOf(ragdoll().GetPos() - ray.Position()));
    ray.SetActive(true);
    auto& slider = ray.Get<SliderJoint>();
    slider.Connect(&body0().rigidbody());
    slider.SetEnabled(true);
    After(0.25f, [this] { SoundManager::PlaySoundWeapon(m_mainRay->Get<SoundSource>(), FIRE_DRAGON_START_ATTACK); });
    co_await Seconds(BEAM_WIND_UP);

    // Despite its name, this effect sits on the trunk, here and in each step of the sweep; the
    // marks on the wall come from ScorchWall.
    m_wallFx->SetPosition(ragdoll().GetPos());
    m_wallFx->SetActive(true);
    m_sweeping = true;
    // The sweep gets what the wind-up leaves, 4 - 0.6 = 3.4 seconds, in which an m_raySpeed of 10
    // turns the beam by about 34 degrees.
    co_await Seconds(BEAM_TIME - BEAM_WIND_UP);
    m_sweeping = false;
    slider.Remove();
  }

  void PhysicsStep() override {
    if (!m_sweeping) return;
    Object& ray = *m_mainRay;
    ray.SetAngle(ray.Angle() + m_raySpeed * Time::Delta());
    body0().SetImpuls(ray.Right() * PUSH);
    m_wallFx->SetPosition(ragdoll().GetPos());
    ScorchWall();
    ragdoll().ElementalityAllFX();
  }

  // Leaves a patch where the beam first meets a wall, then another whenever the hit is more than
  // PATCH_SPACING from the last one. After a patch at (8, 0), a hit at (8, 0.5) is passed over and
  // one at (8, 0.8) burns and becomes the new reference. A miss keeps the old reference.
  void ScorchWall() {
    const auto hit = Physics::Raycast(m_mainRay->Position(), m_mainRay->Right(), BEAM_LENGTH, LayerMask{"walls"});
    if (!hit || (m_lastPatch && Distance(*m_lastPatch, hit->point) <= PATCH_SPACING)) return;
    m_lastPatch = hit->point;
    // A floor's normal points up, at 90 degrees, so a patch there is not turned; a wall facing
    // left, at 180, turns it by 90.
    Spawn(m_fireOnWallFx, hit->point, AngleOf(hit->normal) - 90);
  }

  Ref<Object> m_elements, m_rays, m_lights, m_eyes, m_mainRay, m_wallFx;
  float m_raySpeed = 10;
  bool m_sweeping = false;
  Template m_fireOnWallFx;
  Clip m_endAttack, m_magicOk, m_skulRedyOk, m_name;
  std::optional<Vec2> m_lastPatch;
};

}  // namespace

REGISTER_COMPONENT(Elementality);

}  // namespace zorvath
