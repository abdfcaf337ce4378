/*
 * Gives the block its face, its art by level and its rockets. SetEvil refills a timer that Update
 * runs down, and the face scowls while any time is left. The goblin sensor finds the block above
 * it in the object tree and asks it for a rocket, which counts against a limit that PlayMode
 * renews.
 */
#include "game/weapons/lab/block/block.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/weapon_sound.h"
#include "game/grid/placement_grid.h"
#include "game/weapons/dungeon/goblin/goblin.h"
#include "game/weapons/lab/block/block_rocket.h"

namespace zorvath {
namespace {

constexpr float MAX_EVIL_TIME = 1;
constexpr float LAUNCH_VOLUME = 0.9f;

// Reports whatever passes its side of the block.
class Block_triger : public Component {
 public:
  enum class TrigerType { NONE, LEFT, TOP, RIGHT, BOTTOM };

  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_type); }
  void OnTriggerEnter(Collider& /*other*/) override { Achievement103::Progress(static_cast<int>(m_type)); }

 private:
  // The side is handed over as a bare number, so LEFT must have the number that the achievement
  // expects.
  static_assert(static_cast<int>(TrigerType::LEFT) == Achievement103::LEFT_TRIGER);

  TrigerType m_type = TrigerType::NONE;
};

}  // namespace

REGISTER_COMPONENT(Block);
REGISTER_COMPONENT(BlockGoblinSensor);
REGISTER_COMPONENT(Block_triger);

bool Block::IsLabBlock(const Object& object) {
  const auto* block = object.TryGet<Block>();
  return block && !block->isDungeon();
}

void Block::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_anim, m_rocket, m_maxRocketCount, m_plainArt, m_upgradedArt);
}

void Block::InitLevel(int level) {
  BaseWeapon::InitLevel(level);
  m_plainArt->SetActive(level < 2);
  m_upgradedArt->SetActive(level >= 2);
}

void Block::PlayMode() {
  BaseWeapon::PlayMode();
  Get<BoxCollider>().SetEnabled(true);
  m_currentRocketCount = 0;
}

void Block::SetEvil() { m_evilTimeLeft = MAX_EVIL_TIME; }

void Block::Update() {
  // The countdown comes before the aim check, so the timer is back at a full second in each frame
  // in which a weapon aims.
  m_evilTimeLeft = MoveTowards(m_evilTimeLeft, 0, Time::Delta());
  if (PlacementGrid::instance().IsAimingFromBlock()) SetEvil();
  if (m_anim) m_anim->SetBool("evil", m_evilTimeLeft > 0);
  if (Input::instance().Pressed(Key::r) && Engine::instance().IsEnabled("developer")) CreateRocket();
}

void Block::CreateRocket() {
  // A block without a rocket template stops here. With the default limit, the fourth call in a
  // play finds 3 >= 3 and fires nothing.
  if (!m_rocket || m_currentRocketCount >= m_maxRocketCount) return;
  ++m_currentRocketCount;
  m_rocket.Instantiate(GetCenterPos()).Get<BlockRocket>().Init();
  WeaponSound::PlayRocketLaunch(audioSource(), LAUNCH_VOLUME);
}

void BlockGoblinSensor::OnTriggerEnter(Collider& other) {
  if (const auto* goblin = other.TryGet<Goblin>(); goblin && goblin->IsInJump()) OnJumpingGoblin();
}

void BlockGoblinSensor::OnJumpingGoblin() {
  Block& block = object().GetAbove<Block>();
  // A side that lies level with the centre must not count through rounding.
  constexpr float LEVEL = 0.01f;
  // Projects the side's offset on gravity. With gravity (0, -10), a side at (0, -1) gives 10 and
  // fires, one at (0, 1) gives -10, and one at (1, 0) gives 0.
  if (Dot(Position() - block.GetCenterPos(), Physics::Gravity()) > LEVEL) block.CreateRocket();
}

}  // namespace zorvath
