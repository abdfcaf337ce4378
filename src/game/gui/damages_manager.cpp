#include "game/gui/damages_manager.h"

#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "game/core/pool_manager.h"

namespace zorvath {
namespace {

constexpr float DAMAGE_LIFE_TIME = 1;

// One rising number. The harder the hit, the larger and hotter it is.
class DamageDone : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_speed, m_bigDamage, m_bigScale, m_bigColor); }

  void Init(float damage) {
    m_weight = Clamp01(damage / m_bigDamage);
    m_rise = m_speed;
    m_age = 0;
    Get<WorldText>().SetText(std::to_string(static_cast<int>(damage)));
    // Tilted by its own value, which leaves the game's stream of chance alone.
    object().SetLocalAngle(Repeat(damage * 7, 2 * MAX_TILT) - MAX_TILT);
    KeepInView();
    Show();
  }

  void Update() override {
    if (Time::Delta() == 0) return;
    object().Move({0, m_rise * Time::Delta()});
    m_rise *= RISE_KEPT_EACH_FRAME;
    m_age += Time::Delta();
    Show();
  }

 private:
  static constexpr float RISE_KEPT_EACH_FRAME = 0.95f;
  static constexpr float POP_TIME = 0.2f, FADE_TIME = 0.25f, SMALLEST = 0.4f, MAX_TILT = 9;
  // The pop's overshoot, the back ease's tenth on its share; the outline and the camera's shake, in units.
  static constexpr float POP_PEAK = SMALLEST + (1 - SMALLEST) * 1.1f, EDGE = 0.12f;

  // A hit against a wall would leave half of its number off the screen: the number rises straight up, so it is moved
  // in from the side once. Its box is taken tilted and at the top of its pop, with room for its outline and a shake.
  void KeepInView() {
    const Camera* camera = Camera::TryMain();
    if (!camera) return;
    const Vec2 box = Lerp(1.f, m_bigScale, m_weight) * POP_PEAK * Get<WorldText>().Shaped().extent / PIXELS_PER_UNIT;
    const float tilt = Radians(object().LocalAngle());
    const float halfWidth = 0.5f * (box.x * std::cos(tilt) + box.y * std::abs(std::sin(tilt))) + EDGE;
    const Rect view = camera->View();
    const float left = view.min.x + halfWidth, right = view.max.x - halfWidth;
    if (left > right) return;
    const Vec2 place = object().Position();
    object().SetPosition({std::clamp(place.x, left, right), place.y});
  }

  void Show() {
    const float pop = SMALLEST + (1 - SMALLEST) * Eased(Ease::back, Clamp01(m_age / POP_TIME));
    object().SetLocalScale(Lerp(1.f, m_bigScale, m_weight) * pop);
    const float alpha = Clamp01((DAMAGE_LIFE_TIME - m_age) / FADE_TIME);
    Get<WorldText>().SetColor(Lerp(Color(), m_bigColor, m_weight).WithAlpha(alpha));
  }

  float m_speed = 4;
  float m_bigDamage = 1, m_bigScale = 1;
  Color m_bigColor;
  float m_weight = 0, m_rise = 0, m_age = 0;
};

}  // namespace

REGISTER_COMPONENT(DamagesManager);
REGISTER_COMPONENT(DamageDone);

void DamagesManager::AddDamage(Vec2 position, float damage) {
  if (auto* pools = PoolManager::TryInstance())
    pools->Spawn(PoolId::damageText, position, 0, DAMAGE_LIFE_TIME).Get<DamageDone>().Init(damage);
}

void DamagesManager::DestroyAllDamages() {
  if (auto* pools = PoolManager::TryInstance()) pools->GetPool(PoolId::damageText).ResetAllPool();
}

}  // namespace zorvath
