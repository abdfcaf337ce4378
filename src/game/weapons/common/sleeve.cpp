/*
 * Throws shells and limits how many lie about. CreateSleeve adds each shell to a list shared by
 * its family, and a shell destroys itself in Update when its life is over. LiveSleeves clears out
 * such dead entries each time, so its callers can use what they get without a null test.
 */
#include "game/weapons/common/sleeve.h"

#include "engine/physics/body.h"
#include "engine/render/sprite.h"

namespace zorvath {
namespace {

constexpr float FADE_TIME = 0.5f;
// Degrees a second.
constexpr int MIN_SPIN = 500, MAX_SPIN = 999;

}  // namespace

REGISTER_COMPONENT(Sleeve);
REGISTER_COMPONENT(SleeveEjector);

void Sleeve::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_lifeTime, m_art); }

void Sleeve::Update() {
  m_lifeTime -= Time::Delta();
  // With 0.25 seconds left the alpha is 0.5; above half a second it stays at 1.
  m_art->SetAlpha(Clamp01(m_lifeTime / FADE_TIME));
  if (m_lifeTime < 0) object().Destroy();
}

void SleeveEjector::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_sleevePref, m_family, m_sleevePoint, m_impulse);
  DECLARE_ACTIONS(fields, &SleeveEjector::CreateSleeve);
}

Sleeve& SleeveEjector::CreateSleeve() {
  auto& sleeves = LiveSleeves();
  // Checked before the new shell is made: at 50 the oldest goes, leaving 49, and the new one makes
  // 50 again.
  if (sleeves.size() >= MAX_COUNT_OF_SLEEVES) {
    sleeves.front()->Destroy();
    sleeves.pop_front();
  }
  Object& sleeve = m_sleevePref.Instantiate(m_sleevePoint->Position(), m_sleevePoint->Angle());
  sleeves.emplace_back(sleeve);

  Body& body = sleeve.Get<Body>();
  // The point's matrix turns the impulse along with the gun, and mirrors it for a mirrored one.
  body.AddImpulse(m_sleevePoint->Matrix().Vector(m_impulse));
  body.SetAngularVelocity(static_cast<float>(Random::Int(MIN_SPIN, MAX_SPIN)));
  return sleeve.Get<Sleeve>();
}

void SleeveEjector::ClearSleeves() {
  for (const Ref<Object>& sleeve : std::exchange(LiveSleeves(), {})) sleeve->Destroy();
}

std::deque<Ref<Object>>& SleeveEjector::LiveSleeves() const {
  // Static, so one map serves all ejectors and the cap holds across guns.
  static std::map<std::string, std::deque<Ref<Object>>> sleevesByFamily;
  auto& sleeves = sleevesByFamily[m_family.empty() ? m_sleevePref.Path() : m_family];
  // Shells that have died of age must not count towards the cap.
  std::erase(sleeves, nullptr);
  return sleeves;
}

}  // namespace zorvath
