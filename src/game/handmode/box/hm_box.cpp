#include "game/handmode/box/hm_box.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/text/world_text.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/core/player_money.h"
#include "game/core/save/game_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/circle_progressor.h"
#include "game/grid/grid_element.h"
#include "game/gui/damages_manager.h"
#include "game/handmode/hm_base_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/handmode/hm_weapon_formation.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/blackhole/blackhole_mesh.h"

namespace zorvath {
namespace {

constexpr bool GameData::*DESTROYED[] = {&GameData::m_box1Destroyed, &GameData::m_box2Destroyed,
                                         &GameData::m_box3Destroyed, &GameData::m_box4Destroyed};

constexpr float THINNEST_RING = 0.15f, EMPTY_RING = 0.0001f;
// Hits closer together than this show as one number.
constexpr float DAMAGE_NUMBER_DELAY = 0.1f;
constexpr float OVERLAP_CHECK_TIME = 1, TIME_TO_PUSH = 1, PARTING_STEP = 0.05f;
// The reset after a stop comes on the fifth frame after the first frame of building.
constexpr int RESET_DELAY_FRAMES = 4;
const Vec2 MONEY_OFFSET{0.675f, 0.9f};
const Rect MONEY_AREA{{-8, -3.13f}, {8, 3.13f}};

constexpr float SWIRL_TIME = 1.5f, SWIRL_DEPTH = 0.05f, SWIRL_VOLUME = 0.7f;

std::vector<Ref<HM_Box>> g_boxes;
std::vector<Ref<Object>> g_eyeTargets;

}  // namespace

// Counts a broken box's reward up as it rises.
class BoxMoney : public Component {
 public:
  void Init(int money) {
    m_money = money;
    object().DestroyAfter(LIFE);
  }

  void Update() override {
    const int step = std::max(LEAST_STEP, static_cast<int>(Time::Delta() * COUNT_RATE * static_cast<float>(m_money)));
    m_currMoney += std::min(step, m_money);
    m_money -= std::min(step, m_money);
    Child("text").Get<WorldText>().SetText(Format("+ ${}", m_currMoney));
  }

 private:
  static constexpr int LEAST_STEP = 5;
  static constexpr float COUNT_RATE = 4, LIFE = 2;

  int m_money = 0, m_currMoney = 0;
};

// The pupil of a box, which leans towards the dummy, or whatever is held, thrown or let loose.
class HM_Box_eye : public Component {
 public:
  void Update() override {
    m_currWatchTime -= Time::Delta();
    if (m_currWatchTime < 0) SelectNewTarget();
    // Without a target it looks at its own centre.
    object().SetPosition(MoveTowards(Position(), WatchedPoint(), SPEED * Time::Delta()));
    const Vec2 local = ClampLength(object().LocalPosition(), REACH);
    object().SetLocalPosition(local);
    // It leans half as far as it looks round.
    object().SetLocalAngle(local == Vec2{} ? 0 : -AngleOf(local) / 2);
  }

 private:
  static constexpr float SPEED = 0.6f, REACH = 0.12f, STARTLING_DISTANCE = 4;

  void SelectNewTarget() {
    std::vector<Object*> candidates{nullptr};
    if (const Ragdoll* ragdoll = Game::instance().GetRagdoll(); ragdoll && Game::state() == GameState::play) {
      for (const auto& part : ragdoll->GetPartsOfRagdoll(false)) candidates.push_back(&part->object());
    }
    if (Object* held = HM_WeaponCreater::instance().currentWeapon()) candidates.push_back(held);
    for (const Ref<HM_BaseWeapon>& copy : HM_WeaponFormation::instance().objs()) {
      if (copy) candidates.push_back(&copy->object());
    }
    for (const Ref<Object>& target : g_eyeTargets) {
      if (target) candidates.push_back(target.get());
    }
    // It only looks, so it leaves the game's chance alone.
    Generator& chance = Random::Effects();
    m_target = chance.Pick(candidates);
    m_currWatchTime = static_cast<float>(chance.Int(3, 4));
    const bool startles = chance.Int(0, 1) == 1;
    if (startles && Distance(WatchedPoint(), Position()) < STARTLING_DISTANCE) Get<Animator>().SetTrigger("need_big");
  }

  // Its own centre stands for no target.
  Vec2 WatchedPoint() const { return m_target ? m_target->Position() : object().Parent()->Position(); }

  Ref<Object> m_target;
  float m_currWatchTime = 0;
};

REGISTER_COMPONENT(HM_Box);
REGISTER_COMPONENT(HM_Box_eye);
REGISTER_COMPONENT(BoxMoney);
REGISTER_COMPONENT(BoxAppearFX);

void HM_Box::AddEyeTarget(Object& target) {
  std::erase_if(g_eyeTargets, [](const Ref<Object>& known) { return !known; });
  g_eyeTargets.emplace_back(target);
}

bool HM_Box::WasDestroyed(std::size_t box) { return GameSave::gameData().*DESTROYED[box]; }

void HM_Box::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_maxHealth, m_partType, m_money, m_rings, m_moneyPref, m_popFX);
}

void HM_Box::OnCreate() {
  m_part = Get<RagdollPart>();
  m_part->Init(m_maxHealth, m_partType);
  m_lastHealth = m_maxHealth;
  m_originalChilds = object().Children();
  std::erase(g_boxes, nullptr);
  g_boxes.emplace_back(*this);
}

void HM_Box::Update() {
  const bool anythingLeft = ShowRings();
  CollectDamageNumber();
  // The last box's health is what its four buckets have left, which sums can leave a hair above 0 when all are full.
  if (m_part->GetCurrHealth() <= 0 || !anythingLeft) return Break();
  FollowGameState();
  KeepApart();
}

void HM_Box::FollowGameState() {
  const GameState state = Game::state();
  if (state == m_gameState) return;
  if (state == GameState::play) return JoinDummy();
  if (state != GameState::build) return;
  // The reset waits a few frames after the stop, for whatever is still on its way to stick in the box.
  m_part->ResetBulletAndBladeBamageLvl();
  m_part->ResetDamageLevel();
  if (!std::exchange(m_inDelay, true))
    m_delay = RESET_DELAY_FRAMES;
  else if (--m_delay < 0)
    Heal();
}

void HM_Box::JoinDummy() {
  m_gameState = GameState::play;
  Game::instance().GetRagdoll()->AddExternalPart(*m_part);
  object().SetLayer("hide_weapon");
  // Only now may weapons take it for a part: until here it has no dummy to pass their hits to.
  object().SetTag("Player");
  m_part->ResetDamgeTypes();
  m_uncountedDamage = 0;
}

void HM_Box::Heal() {
  m_inDelay = false;
  m_gameState = GameState::build;
  object().SetLayer("flying_axe");
  object().SetTag("");
  m_part->StopBurn();
  m_part->StopFreez();
  m_part->StopShock();
  m_part->Heal();
  m_lastHealth = m_maxHealth;
  for (Joint* joint : object().GetAll<Joint>()) joint->Remove();
  LetGoOfRoomWeapons();
  for (Object* child : std::vector(object().Children())) {
    if (std::ranges::count(m_originalChilds, child) == 0) child->Destroy();
  }
}

bool HM_Box::ShowRings() {
  if (m_partType != T_BOX_4) {
    const auto whole = [](float health) { return std::trunc(health); };
    m_rings.front()->SetVals(whole(m_part->GetCurrHealth()) / whole(m_maxHealth));
    return true;
  }
  bool anythingLeft = false;
  for (std::size_t i = 0; i < m_rings.size(); ++i) {
    const float share = m_part->GetHMBox4DamagePrc(static_cast<RagdollPart::BoxDamage>(i));
    m_rings[i]->SetVals(share > EMPTY_RING ? std::max(share, THINNEST_RING) : 0);
    anythingLeft |= share > EMPTY_RING;
  }
  return anythingLeft;
}

void HM_Box::CollectDamageNumber() {
  m_damageDelay -= Time::Delta();
  if (const float health = m_part->GetCurrHealth(); health < m_lastHealth) {
    m_uncountedDamage += std::exchange(m_lastHealth, health) - health;
    m_damageDelay = DAMAGE_NUMBER_DELAY;
  }
  if (m_uncountedDamage > 0 && m_damageDelay < 0)
    DamagesManager::instance().AddDamage(Position(), std::exchange(m_uncountedDamage, 0.f));
}

void HM_Box::Break() {
  GameSave::gameData().*DESTROYED[m_partType - T_BOX_1] = true;
  PlayerMoney::IncDollars(m_money, true);
  m_moneyPref.Instantiate(MONEY_AREA.Clamp(Position() + MONEY_OFFSET)).Get<BoxMoney>().Init(m_money);
  SoundManager::PlayBoxPop(m_popFX.Instantiate(Position()).Get<SoundSource>(), 0.6f);
  LetGoOfRoomWeapons();
  object().Destroy();
}

void HM_Box::LetGoOfRoomWeapons() {
  for (Object* child : std::vector(object().Children())) {
    if (child->TryGet<GridElement>()) child->SetParent(nullptr);
  }
}

// Boxes pass through each other while the player builds, and must not come to rest like that. Every second a box
// looks for another that it overlaps; a second later the two step apart until they no longer do.
void HM_Box::KeepApart() {
  const auto overlaps = [this](const HM_Box& other) {
    return Get<Collider>().Bounds().Overlaps(other.Get<Collider>().Bounds());
  };
  if (!m_intersectedBox) {
    m_intersectionTime += Time::Delta();
    if (m_intersectionTime < OVERLAP_CHECK_TIME) return;
    m_intersectionTime = 0;
    for (const Ref<HM_Box>& other : g_boxes) {
      if (other && other->m_partType != m_partType && overlaps(*other)) m_intersectedBox = other;
    }
    m_pushTime = 0;
    return;
  }
  m_pushTime += Time::Delta();
  if (m_pushTime < TIME_TO_PUSH) return;
  if (!overlaps(*m_intersectedBox)) {
    m_intersectionTime = m_pushTime = 0;
    m_intersectedBox = nullptr;
    return;
  }
  Object& other = m_intersectedBox->object();
  object().Move(Normalized(Position() - other.Position()) * PARTING_STEP);
  other.Move(Normalized(other.Position() - Position()) * PARTING_STEP);
}

void BoxAppearFX::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_mesh, m_particles); }

void BoxAppearFX::Init(Object& box) {
  m_box = box;
  box.SurviveSceneLoads();
  box.SetActive(false);
  object().SurviveSceneLoads();
  Launch(Reveal());
}

Sequence BoxAppearFX::Reveal() {
  SoundManager::PlaySoundWeapon(Get<SoundSource>(), WeaponSoundType::BLACKHOLE_START, SWIRL_VOLUME);
  co_await Swirl(0, SWIRL_DEPTH);
  m_box->SetActive(true);
  m_box->Get<Body>().SetKinematic(true);
  m_particles->SetActive(true);
  SoundManager::PlaySoundWeapon(Get<SoundSource>(), WeaponSoundType::BLACKHOLE_END, SWIRL_VOLUME);
  co_await Swirl(SWIRL_DEPTH, 0);
  if (m_box) m_box->Get<Body>().SetKinematic(false);
  object().Destroy();
}

Sequence BoxAppearFX::Swirl(float from, float to) {
  for (float time = 0; time < SWIRL_TIME; time += Time::Delta()) {
    m_mesh->SetDisplacement(Lerp(from, to, time / SWIRL_TIME));
    co_await NextFrame();
  }
}

}  // namespace zorvath
