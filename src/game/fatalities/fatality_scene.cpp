/*
 * Gives finishing scenes their common life cycle and a kit of moves for the trunk, blood, game
 * speed, sound and word. Start adjusts the trunk and then launches the derived scene's Run, which
 * calls the helpers and awaits the sequences among them. The trunk helpers reach the dummy through
 * ragdoll(), so they need it to exist. The word's two entrances share m_shownWord, and both ways
 * of speaking a line set the flag that HasAnnounced reports.
 */
#include "game/fatalities/fatality_scene.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/core/game_background.h"
#include "game/core/game_save.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_name.h"
#include "game/fatalities/fatality_text.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {

void FatalityScene::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_word, m_wordEnd, m_voice, m_trunkMass, m_trunkScale);
  DECLARE_ACTIONS(fields, &FatalityScene::DropWord, &FatalityScene::Announce, &FatalityScene::BreakApart);
  fields.AddAction("ShowWord", this, &FatalityScene::ShowWordAtCentre);
  fields.AddAction("SetSpeed", this, &FatalityScene::SetSpeedAction);
  fields.AddAction("Play", this, &FatalityScene::PlayAction);
}

// Mass and scale are set before Run is launched, so its first blow already meets the adjusted
// trunk. The scale multiplies the one that a piece has, so 1 leaves it unchanged.
void FatalityScene::Start() {
  for (RagdollPart* part : Trunk()) {
    part->rigidbody().SetMass(m_trunkMass);
    part->object().SetLocalScale(part->object().LocalScale() * m_trunkScale);
  }
  Launch(Run());
}

// Asks the game anew on each call, so no pointer to the dummy is kept across frames.
Ragdoll& FatalityScene::ragdoll() {
  Ragdoll* ragdoll = Game::instance().GetRagdoll();
  if (!ragdoll) Fail("the scene has outlived its dummy");
  return *ragdoll;
}

// Null both for a collider without a ragdoll part and for one on a limb or the head.
RagdollPart* FatalityScene::TrunkPartOf(const Collider& collider) {
  auto* part = collider.TryGet<RagdollPart>();
  return part && IsTrunkType(part->GetPartType()) ? part : nullptr;
}

void FatalityScene::HoldTrunk() {
  for (RagdollPart* part : Trunk()) {
    part->rigidbody().Stop();
    part->rigidbody().SetKinematic(true);
  }
}

void FatalityScene::ReleaseTrunk() {
  for (RagdollPart* part : Trunk()) part->rigidbody().SetKinematic(false);
}

void FatalityScene::ScatterTrunk(float impulse) {
  for (RagdollPart* part : Trunk()) part->SetImpuls(Direction(Random::Range(0, 360)) * impulse);
}

void FatalityScene::ScatterTrunkBySquare(float impulse) {
  for (RagdollPart* part : Trunk()) {
    const Vec2 point{Random::Range(-1, 1), Random::Range(-1, 1)};
    part->SetImpuls(Normalized(point) * impulse);
  }
}

void FatalityScene::Bleed(Vec2 position, Vec2 scatter, Splash splash, float scale) {
  position += scatter * Vec2{Random::Range(-1, 1), Random::Range(-1, 1)};
  // The aim's height is -0.5 or 0.5 against a constant -1 sideways.
  const Vec2 aim{-1, EitherWay(FIFTY_OR_LESS_OF_99) * 0.5f};
  DecalManager::instance().SpawnAllBlood(nullptr, position, aim, scale, splash != Splash::particles,
                                         splash != Splash::decal);
}

void FatalityScene::Spray(Vec2 position, Vec2 aim) { DecalManager::instance().SpawnAllBlood(nullptr, position, aim); }

void FatalityScene::Fountain(int count, float scale) {
  for (int splash = 0; splash < count; ++splash) {
    const Vec2 position = ragdoll().GetPos() + Vec2(Random::Range(-0.3f, 0.3f), 0);
    DecalManager::instance().SpawnAllBlood(nullptr, position, {0, 1}, scale);
  }
}

// Solves target = source + v * t + g * t * t / 2 for v. With gravity (0, -10), a target 4 to the
// right at the same height and 2 seconds, that is (2, 0) - (0, -10) = (2, 10). The time must not
// be zero.
Vec2 FatalityScene::ThrowVelocity(Vec2 source, Vec2 target, float seconds) {
  return (target - source) / seconds - Physics::Gravity() * (seconds / 2);
}

Sequence FatalityScene::StickTo(RagdollPart& part, const Object& carrier) {
  part.rigidbody().Stop();
  part.rigidbody().SetKinematic(true);
  for (Collider* collider : part.object().GetAll<Collider>()) collider->SetEnabled(false);
  // The offset is kept in the carrier's own space and the turn as a difference of angles: a part
  // at 30 on a carrier at 10 keeps 20, and stands at 70 once the carrier is at 50.
  const Vec2 place = carrier.ToLocal(part.Position());
  const float turn = part.object().Angle() - carrier.Angle();
  // This never ends by itself, and it holds references, so part and carrier must outlive it.
  while (true) {
    part.object().SetPose(carrier.ToWorld(place), carrier.Angle() + turn);
    co_await NextFrame();
  }
}

std::optional<Vec2> FatalityScene::PressedAt() { return Input::instance().MousePressed() ? HeldAt() : std::nullopt; }

std::optional<Vec2> FatalityScene::HeldAt() {
  const Input& input = Input::instance();
  if (!input.MouseHeld()) return std::nullopt;
  return Camera::Main().ScreenToWorld(input.Pointer());
}

Sequence FatalityScene::LetTrunkLand() {
  constexpr float LANDED_Y = -3.7f;
  const auto landed = [](const RagdollPart* part) { return part->Position().y < LANDED_Y; };
  while (std::ranges::none_of(Trunk(), landed)) co_await NextFrame();
}

// The braking is applied per frame, not per second, and has to be below 1 to slow anything. Were
// nothing else acting, a speed of 8 with braking 0.5 and a limit of 1 would go 4, 2, 1 and end
// after three frames.
Sequence FatalityScene::LetTrunkSettle(float speed, float braking) {
  co_await LetTrunkLand();
  Body& chest = body0().rigidbody();
  while (Length(chest.Velocity()) > speed) {
    chest.SetVelocity(chest.Velocity() * braking);
    co_await NextFrame();
  }
}

void FatalityScene::SetSpeed(float speed) {
  if (Game::IsFatalityNow()) Game::instance().SetSpeed(speed);
}

// The speed goes back to 1, not to what it was before, so of two overlapping calls the first to
// finish ends the slow motion for both.
Sequence FatalityScene::SlowMotion(float speed, float seconds) {
  SetSpeed(speed);
  co_await Seconds(seconds);
  SetSpeed(1);
}

void FatalityScene::Play(FatalitySoundType sound, float volume) const {
  FatalitySound::PlayFatalitySound(sound, Get<SoundSource>(), volume);
}

Sequence FatalityScene::ShowAfter(Ref<Object> prop, float seconds) {
  co_await Seconds(seconds);
  // The prop may have been destroyed during the wait.
  if (prop) prop->SetActive(true);
}

Object& FatalityScene::Spawn(const Template& prop, Vec2 position, float angle) {
  // Created inactive, so that pose and layer are set before the prop comes alive.
  Object& spawned = prop.InstantiateInactive(&FatalityManager::instance().object());
  spawned.SetPose(position, angle);
  // Effects that the room shares would not be drawn on their usual layer.
  if (spawned.GetLayer() == Layer()) spawned.SetLayerOfSubtree("fatality");
  spawned.SetActive(true);
  return spawned;
}

// A point at height 0 gives 2.3, one at 1 gives -2.2, and 0.5 itself counts as high. The point's x
// plays no part.
Vec2 FatalityScene::ClearOf(Vec2 point) {
  constexpr float ROOM_MIDDLE = 0.5f, ABOVE = 2.3f, BELOW = -2.2f;
  return {0, point.y < ROOM_MIDDLE ? ABOVE : BELOW};
}

Object& FatalityScene::ShowWord(Vec2 position) {
  // A word that is already up stays where it is, and the new position is ignored.
  if (!m_shownWord) m_shownWord = Spawn(m_word, position);
  return *m_shownWord;
}

FatalityText& FatalityScene::DropWord() {
  if (!m_shownWord)
    m_shownWord = FatalityText::Create(m_word, m_wordEnd, FatalityManager::instance().object()).object();
  return m_shownWord->Get<FatalityText>();
}

void FatalityScene::Announce() {
  FatalityName::PlayFatalityName(m_voice);
  NoteAnnounced();
}

void FatalityScene::Conclude() {
  DropWord();
  Announce();
}

void FatalityScene::Say(const Clip& line) {
  // Pitch belongs to the source, so a value left by an earlier sound would bend the spoken line.
  Get<SoundSource>().SetPitch(1);
  Get<SoundSource>().PlayOneShot(line);
  NoteAnnounced();
}

void FatalityScene::CountCategoryScene() {
  // The count is raised first, so that the refresh finds the new number.
  GameSave::IncFatalityCounter(FatalityManager::instance().SceneId());
  GameBackground::instance().UpdateFatalityCounters();
}

}  // namespace zorvath
