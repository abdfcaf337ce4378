#include "game/gui/skins/helmet_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/gui/skins/skin_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

constexpr int FIRST_HELMET = 0;
constexpr float KNOCK_TORQUE = 5;
constexpr float SHARE_OF_VELOCITY = 1.f / 3;
constexpr float SECONDS_BEFORE_FADE = 2;
constexpr int FADE_FRAMES = 10;

bool IsRobot() { return SkinManager::instance().skinType() == SkinEnum::Robot; }

Object& DoorHelmet() { return Object::Named("GameBackground/door/opening/carrier/log/head/helmetDrop"); }

// Null without a dummy, a head or a helmet on it.
Object* WornHelmet() {
  const Ragdoll* dummy = Game::instance().GetRagdoll();
  const RagdollPart* head = dummy ? dummy->GetPartByType(T_HEAD) : nullptr;
  Object* helmet = head ? head->object().FindChild("helmet/staticHelmet") : nullptr;
  return helmet && !helmet->IsDoomed() ? helmet : nullptr;
}

// A helmet that was knocked off: it tumbles for a while and fades away.
class BrokenHelmet : public Component {
 public:
  void Start() override { Launch(FadeAway()); }

 private:
  Sequence FadeAway() {
    co_await Seconds(SECONDS_BEFORE_FADE);
    for (int left = FADE_FRAMES - 1; left > 0; --left) {
      Get<Sprite>().SetColor({1, 1, 1, static_cast<float>(left) / FADE_FRAMES});
      co_await NextFrame();
    }
    object().Destroy();
  }
};

}  // namespace

REGISTER_COMPONENT(BrokenHelmet);
REGISTER_COMPONENT(HelmetManager);

void HelmetManager::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_helmetsPref, m_brokenHelmetPref, m_openAllHelmets);
}

int HelmetManager::currentHelmet() const {
  const int stored = GameSave::GetCurrentHat();
  return Exists(stored) ? stored : FIRST_HELMET;
}

bool HelmetManager::IsHelmetOpen(int id) const {
  if (!Exists(id)) return false;
  if (id == FIRST_HELMET || m_openAllHelmets || Engine::instance().IsEnabled("skins")) return true;
  return std::ranges::count(GameSave::GetOpenHats(), id) > 0;
}

void HelmetManager::SetHelmet(int id) {
  if (!Exists(id) || id == currentHelmet()) return;
  GameSave::SetCurrentHat(id);
  SetCurrentHelmet(false);
}

void HelmetManager::SetCurrentHelmet(bool isRagdollInDoor) {
  Object* helmet = isRagdollInDoor ? &DoorHelmet() : WornHelmet();
  if (helmet) helmet->Get<Sprite>().SetImage(GetHelmetImg(currentHelmet()));
}

void HelmetManager::SetHelmetShowing() {
  DoorHelmet().SetActive(!IsRobot());
  if (Object* worn = WornHelmet()) worn->SetActive(!IsRobot());
}

void HelmetManager::Dress(Ragdoll& dummy) {
  SetCurrentHelmet(false);
  dummy.GetPartByType(T_HEAD)->damageLevelChanged.Subscribe(*this, [this](int level) {
    if (level > 0) BreakHelmet();
  });
}

void HelmetManager::BreakHelmet() {
  Object* worn = WornHelmet();
  if (!worn || IsRobot()) return;
  Object& piece = m_brokenHelmetPref.Instantiate(worn->Position());
  piece.SetAngle(worn->Angle());
  piece.Get<Sprite>().SetImage(worn->Get<Sprite>().GetImage());
  worn->Destroy();

  Body& body = piece.Get<Body>();
  body.AddTorque(KNOCK_TORQUE);
  body.AddImpulse(Game::instance().GetRagdoll()->mainBody().rigidbody().Velocity() * SHARE_OF_VELOCITY);
}

void HelmetManager::ResetOpenHelmets() {
  GameSave::SetOpenHats({FIRST_HELMET});
  GameSave::SetCurrentHat(FIRST_HELMET);
}

}  // namespace zorvath
