// The held weapons that let something loose, which then lives by its own rules.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/ui_sounds.h"
#include "game/grid/grid_element.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/handmode/box/hm_box.h"
#include "game/handmode/hm_base_ranged_weapon.h"
#include "game/handmode/hm_room.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/camera/outline.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/goblin/goblin.h"
#include "game/weapons/dungeon/spider/spider.h"
#include "game/weapons/environment/water/fish.h"
#include "game/weapons/lab/barrel/barrel.h"
#include "game/weapons/lab/barrel/barrel_holder.h"
#include "game/weapons/lab/monstro/monstro.h"

namespace zorvath {

// Shows a likeness of its creature, and makes a live one in its place with every attack.
class HM_Releaser : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_creaturePref);
  }

 protected:
  virtual void Release(Object& creature) = 0;

 private:
  void Attack() override {
    if (!isReady() || !IsCanBeBought()) return;
    Buy();
    Release(m_creaturePref.Instantiate(Position()));
    Get<Animator>().Play("release");
  }

  Template m_creaturePref;
};

class HM_Spider : public HM_Releaser {
  static constexpr float HOME_DISTANCE = 20;

  // It turns to its target twice as fast as the others.
  void Update() override {
    HM_Releaser::Update();
    if (m_needUpdatePosAndAim && !IsDoomed() && Game::instance().GetRagdoll()) UpdateAimAndPosition();
  }

  void Release(Object& creature) override {
    auto& spider = creature.Get<Spider>();
    creature.SetAngle(AngleOf(m_aim) - 90);
    HM_Box::AddEyeTarget(creature);
    spider.DamageMulHand();
    spider.SetFakeBasePosition(Direction(Random::Range(0, 360)) * HOME_DISTANCE);
    if (m_target->IsBoxPartType()) return spider.AddPart(*m_target);
    Ragdoll& ragdoll = m_target->GetRagdoll();
    const RagdollParts parts = ragdoll.GetPartsOfRagdollRandomOrder();
    // With nothing left alive, it goes for the body that is left.
    if (parts.empty()) return spider.AddPart(ragdoll.mainBody());
    spider.AddPart(*parts[Random::Index(parts.size())]);
    for (const Ref<RagdollPart>& part : parts) spider.AddPart(*part);
  }
};

class HM_Fish : public HM_Releaser {
  void Release(Object& creature) override {
    creature.SetAngle(object().Angle());
    creature.Get<Fish>().InitForHandMode(HM_Room::instance().pool(), m_damage);
    HM_Box::AddEyeTarget(creature);
    UISounds::PlayPlaceWeapon();
  }
};

class HM_Monstro : public HM_Releaser {
  static constexpr int BITES = 5;

  void AfterUpdate() override { object().SetAngle(0); }

  void Release(Object& creature) override {
    auto& monstro = creature.Get<Monstro>();
    monstro.InitForHandMode(BITES);
    monstro.SetDamage(m_damage);
    monstro.PlayMode();
    monstro.ResetAttacOffset();
    HM_Box::AddEyeTarget(monstro.creature());
    UISounds::PlayPlaceWeapon();
  }
};

// The silhouette of a released spider, for the balloon's outline. Its figure copies the spider's every move but the
// bite.
class HM_SpiderOutline : public Component, public Outlined {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_outline); }

  void OnCreate() override {
    auto& figure = m_outline->Get<Animator>();
    figure.SetInt("state", Spider::RUN);
    Get<Spider>().OnAnimChangedEvent.Subscribe(*this, [&figure](Spider::Pose pose) {
      if (pose != Spider::ATTACK) figure.SetInt("state", pose);
    });
  }

  Object* outlineObj() const override { return m_outline.get(); }

 private:
  Ref<Object> m_outline;
};

// Beside a released Monstro's body: a balloon takes the spring out of its hop. The creature is weighed down while one
// balloon holds it, so that it still hops along the floor and bites; two or more lift it away.
class HM_MonstroLoad : public Component, public BalloonLoad {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_weightOnBalloon); }

 private:
  void SetOnBaloon(bool tied) override {
    auto& body = Get<Body>();
    m_balloons = std::max(m_balloons + (tied ? 1 : -1), 0);
    if (tied) body.SetVelocity(body.Velocity() * 0.5f);
    body.SetGravityScale(m_balloons > 0 ? m_weightOnBalloon : 1);
  }

  float m_weightOnBalloon = 1;
  int m_balloons = 0;
};

// The hand is empty until the barrel that it lit has exploded. The barrel flies on towards the finger whatever the
// hand takes meanwhile, until it meets a wall or burns out.
class HM_Barrel : public HM_Releaser {
  bool isReady() const override { return !m_lit && Barrel::BarrelsInFlight() == 0; }

  void Update() override {
    HM_Releaser::Update();
    m_art->SetActive(isReady());
  }

  void Release(Object& creature) override {
    UISounds::PlayPlaceWeapon();
    m_lit = creature;
    auto& holder = creature.Get<BarrelHolder>();
    creature.Get<GridElement>().SetWeaponType(BARREL);
    holder.SetDamage(m_damage);
    holder.rocket().object().SetPose(Position(), object().Angle());
    holder.rocket().PutOnFront();
    holder.rocket().StartEngine();
  }

  Ref<Object> m_lit;
};

// Its barrel's animation fires the goblin, and loads the next in time for the next attack.
class HM_Goblin : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_goblinPref, m_cannonAnim);
    DECLARE_ACTIONS(fields, &HM_Goblin::CreateGoblin);
  }

  void Start() override {
    HM_BaseRangedWeapon::Start();
    m_reloadAnimLength = m_cannonAnim->LengthOf("m_cannon_load");
  }

  void Update() override {
    HM_BaseRangedWeapon::Update();
    UpdateReload();
  }

 private:
  void Attack() override {
    if (!IsCanBeBought()) return;
    Buy();
    HM_BaseRangedWeapon::Attack();
    m_cannonAnim->SetTrigger("attack");
  }

  // The loading ends as the next attack becomes possible.
  void UpdateReload() {
    m_currReloadkDelay += Time::Delta();
    if (m_loaded || m_attackDelay - m_currReloadkDelay > m_reloadAnimLength) return;
    m_currReloadkDelay = 0;
    m_loaded = true;
    m_cannonAnim->SetTrigger("reload");
  }

  void CreateGoblin() {
    SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::GOBLIN_CANNON);
    Object& goblin = m_goblinPref.Instantiate();
    goblin.SetName("goblin");
    goblin.Get<Goblin>().FireFrom(m_cannonAnim->object(), m_damage);
    m_loaded = false;
    m_currReloadkDelay = 0;
  }

  Template m_goblinPref;
  Ref<Animator> m_cannonAnim;
  float m_reloadAnimLength = 0, m_currReloadkDelay = 0;
  // It comes to the hand with a goblin in the barrel, so its first attack fires without a reload.
  bool m_loaded = true;
};

REGISTER_COMPONENT(HM_Spider);
REGISTER_COMPONENT(HM_SpiderOutline);
REGISTER_COMPONENT(HM_Fish);
REGISTER_COMPONENT(HM_Monstro);
REGISTER_COMPONENT(HM_MonstroLoad);
REGISTER_COMPONENT(HM_Barrel);
REGISTER_COMPONENT(HM_Goblin);

}  // namespace zorvath
