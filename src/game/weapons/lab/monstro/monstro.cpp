/*
 * Runs a creature that hops by reacting to contacts. MonstroSensor passes a touch of the ground to
 * Land, which may turn it round and then calls Jump, so each landing starts the next hop. The jaws
 * call Bite, which spends ammo until Die bursts the creature and hides it. Freezing breaks the
 * chain of hops and thawing restarts it. m_isDead stops hopping and biting until the reset for
 * building mode clears it.
 */
#include "game/weapons/lab/monstro/monstro.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/achievements/hand_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/grid_element.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/fire_and_frost.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "game/weapons/environment/water/swimmer.h"
#include "game/weapons/lab/poison/acid.h"

namespace zorvath {
namespace {

constexpr Vec2 JUMP_DIRECTION{0.5f, 1};
constexpr int MIN_JUMP = 7, MAX_JUMP = 8;
constexpr float JUMP_VOLUME = 0.25f;
// It turns at a wall whose middle is beyond this, and that jump is weaker.
constexpr float SIDE_WALL_X = 9, TURN_SLOWDOWN = 1.5f;
// It crouches this far above the ground. Seconds to the next look, after a miss and after a crouch.
constexpr float CROUCH_HEIGHT = 1.2f, LOOK_INTERVAL = 0.1f, CROUCH_INTERVAL = 1;
constexpr float POISON_RADIUS = 1;
constexpr float HAND_MODE_LINGER = 1;

float RandomJump() { return static_cast<float>(Random::Int(MIN_JUMP, MAX_JUMP)); }
// The result is -1 or between 1 and 2, never close to zero, so a piece is always thrown clearly
// along both axes.
float RandomScatter() { return Random::Chance(0.5f) ? -1 : Random::Range(1, 2); }

bool IsGround(const Object& object) {
  const auto* weapon = object.TryGetAbove<BaseWeapon>();
  const int type = weapon ? weapon->GetWeaponType() : UNKNOWN_WEAPON;
  // A spring counts even without the tag, and a teleport does not count even with it, so the
  // creature passes into a teleport instead of hopping off it. An object with no weapon above it
  // is judged by its tag alone.
  return UpgradeIdOf(type) == SPRING || (object.HasTag("walls") && !IsTeleport(type));
}

}  // namespace

REGISTER_COMPONENT(Monstro);
REGISTER_COMPONENT(MonstroSensor);

// -- Set-up

void Monstro::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_bugBody, m_bugAnim, m_doorAnim, m_jaws, m_elements, m_particle, m_bugBoom, m_boomPref);
}

Object& Monstro::creature() const { return m_bugBody->object(); }
bool Monstro::IsFrozen() const { return m_elements->inFreez(); }

void Monstro::OnCreate() {
  m_startBugPos = creature().LocalPosition();
  // Drawn once, so a given cage sends its creature the same way at every play.
  m_baseSide = Random::Chance(0.5f) ? 1 : -1;
  m_speed = RandomJump();
  m_attackeOffset = m_attackDelay;
  m_jaws->entered.Subscribe(*this, [this](RagdollPart& part) { Bite(part); });
  SubscribeToSurroundings();
}

void Monstro::SubscribeToSurroundings() {
  m_elements->firstFrozen.Subscribe(*this, Achievement289::ProgressMonsters);
  m_elements->frozenChanged.Subscribe(*this, [this](bool frozen) {
    SetAnim("frozen", frozen);
    // Land ignores contacts while it is frozen, and a creature lying on the ground gets no new
    // one, so without this jump it would stay there. The state check keeps a thaw during a reset
    // from launching it.
    if (!frozen && Game::state() == GameState::play) Jump();
  });
  creature().Get<Swimmer>().waterChanged.Subscribe(*this, [this](bool inWater) {
    inWater ? Achievement258::AddMonster(creature()) : Achievement258::RemoveMonster(creature());
  });
  // A push clear of any exit but the ceiling's.
  creature().Get<Teleportable>().arrived.Subscribe(*this, [this](const Passage& passage) {
    // A direction of (1, 0) gives a push of (2, 0), and (0, 1) gives (0, 1). For (0, -1) the push
    // is zero and it simply falls.
    Kick({2 * passage.direction.x, std::max(passage.direction.y, 0.f)});
  });
}

void Monstro::InitForHandMode(int bites) {
  m_inHand = true;
  Get<GridElement>().SetWeaponType(MONSTRO);
  BaseWeapon::Start();
  // Set after Start, so that the given number of bites is the one that stands.
  m_ammo = m_maxAmmo = m_baseAmmo = bites;
  m_doorAnim->object().SetActive(false);
  DisableCollider();
  creature().SetLocalPosition({0, 0});
  creature().SetActive(true);
  SetSolid(false);
}

// Turning this off leaves a creature that can be seen but not touched, burnt or frozen, and that
// physics no longer moves. The body is stopped either way, so no old speed survives the switch.
void Monstro::SetSolid(bool solid) {
  for (Collider* collider : creature().GetAllBelow<Collider>()) collider->SetEnabled(solid);
  m_elements->SetEnabled(solid);
  m_bugBody->Stop();
  m_bugBody->SetKinematic(!solid);
}

// The creature's animator is changed through here and not directly, or a copy that listens to the
// event would fall out of step.
void Monstro::SetAnim(std::string_view parameter, bool value) {
  m_bugAnim->SetBool(parameter, value);
  OnAnimChangedEvent.Fire(parameter, value);
}

void Monstro::ResetForPlayMode() {
  m_doorAnim->SetBool("open", true);
  creature().SetActive(true);
  SetSolid(true);
  // Walls may have turned it during the last play, so the starting side is put back. No jump is
  // given here: the first touch of the ground starts the hopping.
  Face(m_baseSide);
  Achievement111::AddMonster();
}

void Monstro::ResetForBuildingMode() {
  StopSequences();
  m_elements->StopFreez(true);
  m_elements->StopBurn();
  m_doorAnim->SetBool("open", false);
  HideCreature();
  if (m_boom) m_boom->Destroy();
  // Left true, this would make Update, Land and Bite return at once in the next play.
  m_isDead = false;
  m_raycastOffset = m_attackeOffset = 0;
}

void Monstro::HideCreature() {
  creature().SetActive(false);
  creature().SetLocalPosition(m_startBugPos);
}

// -- Hopping

void Monstro::Update() {
  if (Game::state() == GameState::build || m_isDead || !creature().IsActive()) return;
  m_attackeOffset -= Time::Delta();
  m_raycastOffset -= Time::Delta();
  if (m_raycastOffset <= 0) UpdateRaycast();
}

void Monstro::UpdateRaycast() {
  const auto isWall = [](const RayHit& hit) { return hit.collider->object().HasTag("walls"); };
  // The ray may also meet things that are not walls, so every hit is looked at, not just the
  // nearest.
  const bool nearGround = std::ranges::any_of(Physics::RaycastAll(GetPosition(), {0, -1}, CROUCH_HEIGHT), isWall);
  if (nearGround) SetAnim("jump", true);
  // A miss is repeated after 0.1 seconds to catch the ground in time; after a crouch one second
  // passes, so that one landing does not set it off again and again.
  m_raycastOffset = nearGround ? CROUCH_INTERVAL : LOOK_INTERVAL;
}

void Monstro::Land(const Collider& ground) {
  if (m_isDead || IsFrozen()) return;
  // The middle of the collider tells a side wall from a floor: a wide floor is centred near 0, a
  // side wall beyond 9 on either side.
  if (std::abs(ground.Bounds().Centre().x) > SIDE_WALL_X) {
    // A speed of 8 drops to about 5.3. Jump uses it up and draws a new one, so the slowdown lasts
    // for one hop.
    m_speed /= TURN_SLOWDOWN;
    Face(-m_side);
  }
  Jump();
}

void Monstro::Jump() {
  // Clears what is left of the fall, so that the impulse alone decides the hop. Facing left with a
  // speed of 8 it is (-4, 8).
  m_bugBody->Stop();
  Kick(JUMP_DIRECTION * Vec2(m_side, 1) * std::exchange(m_speed, RandomJump()));
  ExitPoisonFun();
  WeaponSound::PlayBugJump(audioSource(), JUMP_VOLUME);
}

void Monstro::Face(float side) {
  m_side = side;
  // Only the picture is mirrored; the body and its colliders keep their scale.
  m_bugAnim->object().SetLocalScale({side, 1});
}

void Monstro::Kick(Vec2 impulse) {
  if (m_bugBody->IsLive()) m_bugBody->AddImpulse(impulse);
}

// -- Biting and bursting

void Monstro::Bite(RagdollPart& part) {
  if (m_isDead || IsFrozen() || m_attackeOffset > 0) return;
  if (m_inHand && !part.IsBoxPartType() && Achievement264::HaveMonster(creature())) Achievement265::Monster();
  Attack(part, 0);
  Achievement107::Progress(object());
  DecalManager::instance().SpawnAllBlood(&part, GetPosition(), m_bugBody->Velocity());
  m_attackeOffset = m_attackDelay;
  // Checked after the attack, so the last bite still does its damage before the creature bursts.
  if (!HaveAmmo()) return Die();
  SetAnim("bite", true);
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::MONSTER_DIE);
}

void Monstro::Die() {
  m_isDead = true;
  // Must come before SetSolid, which switches the same component off.
  m_elements->StopBurn();
  SetSolid(false);
  SetAnim("dead", true);
  Boom();
  WeaponSound::PlayBugAttack(audioSource(), 1);
  // The creature stays in sight for the length of its death animation. The cage remains, ready for
  // the next play.
  After(m_bugAnim->LengthOf("dead"), [this] { HideCreature(); });
  if (m_inHand) object().DestroyAfter(HAND_MODE_LINGER);
}

void Monstro::Boom() {
  m_particle->Play();
  m_boom = m_boomPref.Instantiate(GetPosition(), &object());
  for (Body* piece : m_boom->GetAllBelow<Body>()) {
    piece->AddImpulse({RandomScatter(), RandomScatter()});
    // The pieces go one by one within two seconds, but their parent stays until the reset destroys
    // it.
    piece->object().DestroyAfter(Random::Range(1, 2));
  }
  if (m_lvl < 2) return;
  m_bugBoom->Play();
  if (m_ragdoll) m_ragdoll->PutOnPoison(GetPosition(), POISON_RADIUS);
}

// -- The body's contacts

void MonstroSensor::OnContactEnd(const Contact& contact) {
  // A kick or a teleport can take it off the puddle without a jump, so the dance has to end here
  // too.
  if (contact.other.TryGet<AcidOnWall>()) monstro().ExitPoisonFun();
}

void MonstroSensor::OnContactBegin(const Contact& contact) {
  if (contact.other.TryGet<AcidOnWall>()) monstro().EnterPoisonFun();
  if (IsGround(contact.other.object())) monstro().Land(contact.other);
}

void MonstroSensor::OnDestroy() {
  if (!GameMode::IsHandMode()) return;
  // Asked before the removal below, which would make the answer false.
  if (Achievement264::HaveMonster(object())) Achievement270::Progress();
  Achievement264::RemoveMonster(object(), true);
}

}  // namespace zorvath
