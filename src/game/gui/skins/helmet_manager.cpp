/*
 * Keeps the helmets on the door's figure and on the dummy in line with the saved choice, and runs
 * the loose piece after a blow. Dress listens to the dummy's head, whose damage calls BreakHelmet;
 * that swaps the worn helmet for a separate body and launches FadeAway and Land side by side. The
 * piece can vanish while either waits, so both test their reference again after each frame. The
 * banner of a new helmet has its own sequence, HideOpenHelmet.
 */
#include "game/gui/skins/helmet_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/ui/image.h"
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
constexpr float FADE_STEP = 0.1f;
// How far the rim reaches below the helmet's origin, and how much of its tilt a landed helmet keeps each frame.
constexpr float RIM_DEPTH = 0.05f;
constexpr float SETTLE_SHARE = 0.6f;
constexpr float SETTLED_DEGREES = 0.5f;
constexpr float BANNER_SECONDS = 1;

bool IsRobot() { return SkinManager::instance().skinType() == SkinEnum::Robot; }

Object& DoorHelmet() { return Object::Named("GameBackground/door/opening/carrier/log/head/helmetDrop"); }

// Null without a dummy, a head or a helmet on it.
Object* WornHelmet() {
  const Ragdoll* dummy = Game::instance().GetRagdoll();
  const RagdollPart* head = dummy ? dummy->GetPartByType(T_HEAD) : nullptr;
  Object* helmet = head ? head->object().FindChild("helmet/staticHelmet") : nullptr;
  // A helmet already marked for destruction can still be found under the head, so it counts as
  // none.
  return helmet && !helmet->IsDoomed() ? helmet : nullptr;
}

}  // namespace

REGISTER_COMPONENT(HelmetManager);

void HelmetManager::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_helmetsPref, m_brokenHelmetPref, m_openHatPref, m_openAllHelmets);
}

void HelmetManager::Update() {
  if (Engine::instance().IsEnabled("developer") && Input::instance().Pressed(Key::h)) OpenRandomHelmet();
}

void HelmetManager::OpenRandomHelmet() { Random::Index(static_cast<std::size_t>(HelmetsCount())); }

int HelmetManager::currentHelmet() const {
  const int stored = GameSave::GetCurrentHat();
  return Exists(stored) ? stored : FIRST_HELMET;
}

bool HelmetManager::IsHelmetOpen(int id) const {
  if (!Exists(id)) return false;
  // The first helmet is open even when the saved list doesn't name it.
  if (id == FIRST_HELMET || m_openAllHelmets || Engine::instance().IsEnabled("skins")) return true;
  return std::ranges::count(GameSave::GetOpenHats(), id) > 0;
}

void HelmetManager::SetHelmet(int id) {
  // A record that names no existing helmet counts as the first, so choosing the first then saves
  // nothing.
  if (!Exists(id) || id == currentHelmet()) return;
  GameSave::SetCurrentHat(id);
  // Redraws the dummy's helmet only; the door's figure needs a call with true.
  SetCurrentHelmet(false);
}

void HelmetManager::SetCurrentHelmet(bool isRagdollInDoor) {
  Object* helmet = isRagdollInDoor ? &DoorHelmet() : WornHelmet();
  if (helmet) helmet->Get<Sprite>().SetImage(GetHelmetImg(currentHelmet()));
}

void HelmetManager::SetHelmetShowing() {
  // Hidden and not destroyed, so that the helmet can return with another skin.
  DoorHelmet().SetActive(!IsRobot());
  if (Object* worn = WornHelmet()) worn->SetActive(!IsRobot());
}

void HelmetManager::Dress(Ragdoll& dummy) {
  // The helmet is looked up through Game and not through the parameter, so Game must already hold
  // this dummy.
  SetCurrentHelmet(false);
  dummy.GetPartByType(T_HEAD)->damageLevelChanged.Subscribe(*this, [this](int level) {
    if (level > 0) BreakHelmet();
  });
}

void HelmetManager::BreakHelmet() {
  Object* worn = WornHelmet();
  if (!worn || IsRobot()) return;
  Object& piece = m_brokenHelmetPref.Instantiate(worn->Position());
  piece.SetName("broken_helmet");
  piece.SetAngle(worn->Angle());
  piece.Get<Sprite>().SetImage(worn->Get<Sprite>().GetImage());
  // Destroyed last, after the piece has taken over its position, angle and image.
  worn->Destroy();

  m_helmetSpriteRenderer = piece.Get<Sprite>();

  Body& body = piece.Get<Body>();
  body.AddTorque(KNOCK_TORQUE);
  // The dummy can't be null here, since WornHelmet found a helmet on it.
  body.AddImpulse(Game::instance().GetRagdoll()->mainBody().rigidbody().Velocity() * SHARE_OF_VELOCITY);
  Launch(FadeAway());
  Launch(Land(body));
}

// The piece has no collider, so that it takes no part in how the room's bodies meet; it stops at the floor line by
// itself and rocks onto its rim there.
Sequence HelmetManager::Land(Ref<Body> piece) {
  // The room's inner area starts at the floor's surface.
  const float floor = Game::CENTER_AREA.min.y + RIM_DEPTH;
  while (piece && (piece->Velocity().y > 0 || piece->object().Position().y > floor)) co_await NextFrame();
  // The piece may have faded away before it reached the floor.
  if (!piece) co_return;
  // From here on the piece is placed by hand, so physics lets go of it and its remaining speed is
  // cleared.
  piece->SetKinematic(true);
  piece->SetVelocity({0, 0});
  piece->SetAngularVelocity(0);
  Object& helmet = piece->object();
  // The last step of the fall may have gone below the line, so the height is set exactly.
  helmet.SetPosition({helmet.Position().x, floor});
  // A tilt of 30 degrees goes to 18, 10.8, 6.48 and so on until it is within half a degree. The
  // piece is tested first because helmet is a plain reference, which must not be used once
  // FadeAway has destroyed the object.
  while (piece && std::abs(DeltaAngle(0, helmet.Angle())) > SETTLED_DEGREES) {
    helmet.SetAngle(DeltaAngle(0, helmet.Angle()) * SETTLE_SHARE);
    co_await NextFrame();
  }
  if (piece) helmet.SetAngle(0);
}

Sequence HelmetManager::FadeAway() {
  co_await Seconds(SECONDS_BEFORE_FADE);
  while (m_helmetSpriteRenderer) {
    Sprite& piece = *m_helmetSpriteRenderer;
    // The step is per frame and not per second: an opaque piece is gone after about ten frames.
    const float alpha = piece.Alpha() - FADE_STEP;
    if (alpha <= 0) {
      piece.object().Destroy();
      m_helmetSpriteRenderer = nullptr;
      break;
    }
    piece.SetAlpha(alpha);
    co_await NextFrame();
  }
}

void HelmetManager::ShowOpenHelmet(int id) {
  if (m_openHelmetAnim) m_openHelmetAnim->object().Destroy();
  Object& banner = m_openHatPref.Instantiate(&Object::Named("Canvas"));
  banner.SetName("open_helmet");
  banner.Child("banner/icon").Get<Image>().SetImage(GetHelmetImg(id));
  m_openHelmetAnim = banner.Get<Animator>();
  Launch(HideOpenHelmet());
}

Sequence HelmetManager::HideOpenHelmet() {
  co_await RealSeconds(BANNER_SECONDS);
  m_openHelmetAnim->SetTrigger("hide");
  // Leaves the hide animation a second to play before the banner is destroyed.
  co_await RealSeconds(BANNER_SECONDS);
  m_openHelmetAnim->object().Destroy();
  m_openHelmetAnim = nullptr;
}

void HelmetManager::RemoveCoroutines() {
  // Stopping the sequences also ends HideOpenHelmet, which would have removed the banner, so it is
  // removed here.
  if (m_openHelmetAnim) {
    m_openHelmetAnim->object().Destroy();
    m_openHelmetAnim = nullptr;
  }
  StopSequences();
}

void HelmetManager::ResetOpenHelmets() {
  GameSave::SetOpenHats({FIRST_HELMET});
  // The choice is reset too, because currentHelmet returns the stored helmet even if it is not
  // open.
  GameSave::SetCurrentHat(FIRST_HELMET);
}

}  // namespace zorvath
