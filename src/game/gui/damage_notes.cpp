#include "game/gui/damage_notes.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/core/sound/ui_sounds.h"

namespace zorvath {
namespace {

constexpr float SIZE_Y = 87;
// More than three at once would hide the dummy; the rest wait, and hurry the notes on screen along.
constexpr std::size_t MOST_NOTES = 3;
constexpr float HURRIED_SPEED = 2;
// The share of the remaining way that the stack rises in a frame, and the rest that it skips.
constexpr float RISE = 0.1f, SNAP = 1;
constexpr float FLAG_FLIPS_AT = 1550;

// One note of the stack, whose animation ends with HideMe.
class NewWeaponNote : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_ACTIONS(fields, &NewWeaponNote::HideMe); }

 private:
  void HideMe() { object().GetAbove<NewWeapons>().HideLastWeapon(); }
};

}  // namespace

REGISTER_COMPONENT(NewWeaponNote);
REGISTER_COMPONENT(NewWeapons);
REGISTER_COMPONENT(DamageRecord);

void NewWeapons::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_note); }

void NewWeapons::AddWeapon(std::string name, SpriteImage icon, float posX) {
  m_waiting.push_back({std::move(name), std::move(icon), posX});
  ShowWaiting();
}

// A finishing scene keeps the screen to itself: its notes wait for it to end.
bool NewWeapons::HasRoom() const {
  if (Game::IsFatalityNow()) return false;
  return m_newWeapons.size() < MOST_NOTES;
}

void NewWeapons::ShowWaiting() {
  while (!m_waiting.empty() && HasRoom()) {
    Show(std::move(m_waiting.front()));
    m_waiting.pop_front();
  }
  const float speed = m_waiting.empty() && !Game::IsFatalityNow() ? 1 : HURRIED_SPEED;
  for (const Ref<Object>& note : m_newWeapons) note->Get<Animator>().SetSpeed(speed);
}

void NewWeapons::Show(Waiting waiting) {
  object().SetLocalPosition({waiting.posX, object().LocalPosition().y});
  Object& note = m_note.Instantiate(&object());
  if (!m_newWeapons.empty()) note.SetLocalPosition(m_newWeapons.back()->LocalPosition() - Vec2(0, SIZE_Y));
  note.Child("bg/triangle").SetActive(m_newWeapons.empty());
  note.Child("bg/name").Get<Text>().SetText(std::move(waiting.name));
  note.Child("bg/icon").Get<Image>().SetImage(std::move(waiting.icon));
  m_newWeapons.emplace_back(note);
}

void NewWeapons::HideLastWeapon() {
  m_newWeapons.at(0)->Destroy();
  m_newWeapons.erase(m_newWeapons.begin());
  if (!m_newWeapons.empty()) m_newWeapons.front()->Child("bg/triangle").SetActive(true);
}

void NewWeapons::Update() {
  const float gap = m_newWeapons.empty() ? 0 : -m_newWeapons.front()->LocalPosition().y;
  if (gap > 0) {
    const Vec2 rise(0, gap < SNAP ? gap : gap * RISE);
    for (const Ref<Object>& note : m_newWeapons) note->SetLocalPosition(note->LocalPosition() + rise);
  }
  ShowWaiting();
}

void DamageRecord::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_plate, m_bonus); }

void DamageRecord::SetXPos(float x, int newMoney) {
  const Vec2 plate = m_plate->LocalPosition();
  m_plate->SetLocalPosition({std::copysign(plate.x, FLAG_FLIPS_AT - x), plate.y});
  m_bonus->SetText(Format("+ ${}", newMoney));
  object().SetLocalPosition({x, object().LocalPosition().y});
  Get<Animator>().SetTrigger("show");
  UISounds::NewRecord();
}

}  // namespace zorvath
