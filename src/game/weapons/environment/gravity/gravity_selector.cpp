/*
 * Turns gravity for a set time when the dummy or the player touches the stone. The sensor and the
 * TouchSwitch both lead to On, which launches Work unless it is running; Work claims gravity,
 * shows the countdown, gives gravity back and reloads. The claim is m_lastGravityChanger in the
 * GravityManager, shared with the other gravity devices.
 */
#include "game/weapons/environment/gravity/gravity_selector.h"

#include "engine/animation/animator.h"
#include "game/achievements/hooks.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/gravity/gravity_effect.h"
#include "game/weapons/environment/gravity/gravity_manager.h"
#include "game/weapons/environment/gravity/touch_switch.h"

namespace zorvath {
namespace {

struct Setting {
  GravityDirection gravity;
  void (*report)();
};
// Indexed by Turns(), so the order must stay clockwise from up.
constexpr std::array<Setting, 4> SETTINGS{{{GravityDirection::UP, Achievement133::Up},
                                           {GravityDirection::RIGHT, Achievement133::Right},
                                           {GravityDirection::DOWN, Achievement133::Down},
                                           {GravityDirection::LEFT, Achievement133::Left}}};
constexpr float QUARTER_TURN = -90;

}  // namespace

REGISTER_COMPONENT(GravitySelector);

void GravitySelector::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_workTime, m_reloadTime, m_art, m_indicator, m_anim, m_sensor);
}

void GravitySelector::OnCreate() {
  m_art->SetLocalAngle(QUARTER_TURN * static_cast<float>(Turns()));
  m_sensor->entered.Subscribe(*this, [this](RagdollPart&) { On(); });
  m_sensor->stayed.Subscribe(*this, [this](RagdollPart&) { On(); });
  Get<TouchSwitch>().touched.Subscribe(*this, [this] {
    On();
    Achievement309::Complete();
  });
}

// The angle comes from a room file, so it may be anything.
int GravitySelector::Turns() const {
  // m_rotationSpeed holds an angle here: -270 gives 3, which is LEFT, and 450 gives -5, which
  // wraps to 3 as well.
  const float turns = Repeat(std::trunc(m_rotationSpeed / QUARTER_TURN), SETTINGS.size());
  // Infinity and NaN have no valid conversion to int, so they count as up.
  return std::isfinite(turns) ? static_cast<int>(turns) : 0;
}

void GravitySelector::ChangeDirection() {
  // The angle is rebuilt from the turn count, so it stays within one circle: after -270 comes 0.
  m_rotationSpeed = QUARTER_TURN * static_cast<float>((Turns() + 1) % SETTINGS.size());
  m_art->SetLocalAngle(m_rotationSpeed);
}

void GravitySelector::On() {
  // A lasting touch calls this again and again; the running check makes that one launch per cycle.
  if (Game::state() == GameState::play && !m_work.IsRunning()) m_work = Launch(Work());
}

Sequence GravitySelector::Work() {
  if (m_ragdoll && m_ragdoll->GetInZeroG()) Game::instance().ReduceZeroG();
  SoundManager::PlayGravity(audioSource(), 1);
  const Setting& setting = SETTINGS.at(Turns());
  // The claim comes before the change, so an earlier selector whose time ends later finds that
  // gravity is no longer its own.
  GravityManager::instance().m_lastGravityChanger = this;
  GravityManager::instance().ChangeGravity(setting.gravity, true);
  setting.report();
  GravityEffect::instance().On(Turns());
  Show(Look::working);
  co_await Over(m_workTime, [this](float share) { ShowTimeUsed(share); });

  // If one selector starts at 0 seconds and another at 3, the first skips this at 5 and the second
  // restores gravity at 8.
  if (GravityManager::instance().m_lastGravityChanger == this) RemoveGravityEffect();
  Show(Look::reloading);
  co_await Seconds(m_reloadTime);
  Show(Look::ready);
}

void GravitySelector::RemoveGravityEffect() {
  GravityManager::instance().m_lastGravityChanger = nullptr;
  GravityManager::instance().ChangeGravity(GravityDirection::DOWN, false);
  GravityEffect::instance().Off();
}

void GravitySelector::ShowTimeUsed(float share) {
  const std::vector<Object*>& segments = m_indicator->Children();
  // Rounds down: with 4 segments, a share of 0.6 puts out the first two.
  const auto spent = static_cast<std::size_t>(share * static_cast<float>(segments.size()));
  for (std::size_t i = 0; i < segments.size(); ++i) segments[i]->SetActive(i >= spent);
}

void GravitySelector::Show(Look look) {
  m_anim->SetInt("state", static_cast<int>(look));
  m_indicator->SetActive(look == Look::working);
}

void GravitySelector::ResetForBuildingMode() {
  m_work.Stop();
  // Several selectors may do this in one reset; after the first, gravity and the effect are
  // already back to normal and nothing more happens.
  RemoveGravityEffect();
  m_anim->Restart();
  Show(Look::ready);
}

}  // namespace zorvath
