/*
 * Gathers hits into short windows, and once a window passes the threshold runs a combo that ends
 * when the shown numbers stop changing. UpdateDamage only tallies and raises the banner, Update
 * runs the clocks, and AfterUpdate writes and places the texts once per step, however many hits
 * landed. All the state is in one tally, which Reset replaces whole, bolts included.
 */
#include "game/gui/combo.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/core/localization.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath {
namespace {

constexpr float MIN_DAMAGE = 400;
constexpr float INIT_DAMAGE_TIME_MAX = 0.5f;
constexpr int MIN_BOLT_COUNT = 5;
constexpr float CLOSING_TIME = 2.5f;
constexpr float EDGE_GAP = 50;
// Keeps the banner clear of the top bar.
constexpr float HIGHEST = 170;

struct Tier {
  int above;
  const char* word;
  float life;  // seconds without a hit that end the combo
  Color color;
};

// From the highest down, as WriteTexts takes the first tier whose bound is passed. The bounds are
// exclusive: a total of 800 is still combo_1, and 801 is combo_2.
constexpr Tier TIERS[] = {
    {3200, "combo_5", 0.1f, Color::Hex(0xffe3f6)}, {2400, "combo_4", 0.1f, Color::Hex(0xa5f3ff)},
    {1600, "combo_3", 0.1f, Color::Hex(0xb2f094)}, {800, "combo_2", 0.15f, Color::Hex(0xfff3b0)},
    {400, "combo_1", 0.3f, Color::Hex(0xffffff)},
};

std::string Cheer(int count, const char* key) {
  return Format("{} {}!", count, ToUpper(Localization::GetCounted(key, count)));
}

}  // namespace

REGISTER_COMPONENT(Combo);

void Combo::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_anim, m_text, m_boltText); }

void Combo::UpdateDamage(float damage) {
  if (m_tally.total == 0) m_tally.windowDamage += damage;
  // Once the banner is closing, hits can't prolong it; Reset has to start a new tally first.
  if (m_tally.closing || !Game::instance().GetRagdoll()) return;
  if (m_tally.bolts >= MIN_BOLT_COUNT) Show();
  if (m_tally.windowDamage <= MIN_DAMAGE) return;

  // The hit that starts a combo counts twice, in the window and here.
  m_tally.comboDamage += damage;
  // Hits of 300 and 200 in one window make 500 + 200 = 700; a further 100 makes 500 + 300 = 800.
  m_tally.total = static_cast<int>(m_tally.windowDamage + m_tally.comboDamage);
  Show();
}

void Combo::Update() {
  // Hits land before this step, and a banner gets its life with its first text, after it.
  if (m_tally.shownTotal > 0 || m_tally.shownBolts > 0) {
    m_tally.life -= Time::Delta();
    m_tally.closing |= m_tally.life < 0;
    if (m_tally.closing) m_tally.closingTime += Time::Delta();
    if (m_tally.closingTime > CLOSING_TIME) Reset();
  }
  if (m_tally.total == 0) {
    m_tally.windowAge += Time::Delta();
    // Windows follow one another whether or not hits land, so 300 late in one and 200 early in the
    // next don't add up.
    if (m_tally.windowAge > INIT_DAMAGE_TIME_MAX) m_tally.windowDamage = m_tally.windowAge = 0;
  }
}

void Combo::AfterUpdate() {
  const Ragdoll* ragdoll = Game::instance().GetRagdoll();
  if (!ragdoll || !m_tally.visible) return;
  // Life is renewed only in WriteTexts, so a hit that leaves the whole-number total unchanged
  // doesn't prolong the combo.
  if (m_tally.total == m_tally.shownTotal && m_tally.bolts == m_tally.shownBolts) return;
  WriteTexts();
  PlaceBeside(ragdoll->GetPos());
}

void Combo::Reset() {
  m_tally = {};
  m_anim->SetBool("visible", false);
}

void Combo::Show() {
  m_tally.visible = true;
  m_anim->SetBool("visible", true);
}

void Combo::WriteTexts() {
  m_tally.shownTotal = m_tally.total;
  m_tally.shownBolts = m_tally.bolts;
  m_boltText->SetText(m_tally.bolts >= MIN_BOLT_COUNT ? Cheer(m_tally.bolts, "combo_bolt") : "");
  m_text->SetText("");
  for (const Tier& tier : TIERS) {
    if (m_tally.total <= tier.above) continue;
    m_text->SetText(Cheer(m_tally.total, tier.word));
    m_text->SetColor(tier.color);
    m_tally.life = tier.life;
    break;
  }
}

void Combo::PlaceBeside(Vec2 worldPoint) {
  const Vec2 corner = Canvas::SIZE / 2.f;
  // The text's right end, from the banner's origin, narrows the room: a reach of 200 keeps the
  // origin at least 250 from the right edge.
  const float reach = m_text->object().Parent()->LocalPosition().x + m_text->Box().max.x;
  const Rect room{-corner, {corner.x - reach - EDGE_GAP, HIGHEST}};
  object().SetLocalPosition(room.Clamp(Canvas::FromWorld(worldPoint)));
}

}  // namespace zorvath
