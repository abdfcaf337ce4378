/*
 * Moves the dummy, its rocket and fish, loose parts and other travellers from an entry mouth to
 * its partner. The dummy's trip is spread over physics steps: NeedTeleportation stores a request,
 * the next PhysicsStep moves the body, and the one after that sets the exit velocity.
 * m_startTeleport marks a waiting request, and m_leaving holds the parts that wait for their
 * velocity. TeleportOther and TeleportBullets do their work within the call and leave this state
 * alone.
 */
#include "game/weapons/environment/teleport/teleport_manager.h"

#include "engine/physics/body.h"
#include "game/achievements/hooks.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/environment/teleport/teleport.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "game/weapons/environment/teleport/teleportation_anim.h"

namespace zorvath {
namespace {

constexpr float IGNORE_TIME = 0.1f;

TeleportedRocket* RocketOf(const Ragdoll& ragdoll) {
  return ragdoll.m_isOnRocket && ragdoll.m_rocket ? ragdoll.m_rocket->TryGet<TeleportedRocket>() : nullptr;
}

// The living parts, with the trunk that they hang on, which goes dead or alive. A dummy with no living part
// left goes only in the desert or on its way to its finishing scene, and then only its trunk.
RagdollParts PartsThatGo(const Ragdoll& ragdoll) {
  // Box parts neither go nor count as alive. With a living leg, a dead arm and a dead trunk, the
  // leg and the trunk go and the arm stays. With nothing alive, in an ordinary room, the list
  // comes out empty.
  RagdollParts parts = ragdoll.allPart();
  const bool anyAlive =
      std::ranges::any_of(parts, [](const auto& part) { return !part->IsBoxPartType() && !part->isDead(); });
  const bool trunkGoes = anyAlive || GameMode::IsDesertMode() || Game::state() == GameState::pre_fatality;
  std::erase_if(parts, [trunkGoes](const Ref<RagdollPart>& part) {
    if (part->IsBoxPartType()) return true;
    return part->isDead() && !(trunkGoes && IsTrunkType(part->GetPartType()));
  });
  return parts;
}

void ReportPassengers(RagdollPart& part) {
  Achievement211::Inc(part.goblinsCount());
  if (!GameMode::IsHandMode()) return;
  for (Object* child : part.object().Children()) {
    if (child->HasTag("water_fish")) Achievement311::Progress(child);
  }
}

void FlashMouths(const Teleport& entry, const Teleport& exit) {
  entry.portal().Flash(TeleportationAnim::Flow::in);
  exit.portal().Flash(TeleportationAnim::Flow::out);
}

void Carry(Object& mount, Vec2 point) {
  mount.SetPosition(point);
  // Cleared after the jump, so that no streak is drawn from one mouth to the other.
  ClearTrails(mount);
}

}  // namespace

REGISTER_COMPONENT(TeleportManager);

void TeleportManager::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_cube, m_minTeleportSpeed, m_maxTeleportSpeed);
}

// A later call before the next step replaces the earlier one, so the last mouth and part count.
void TeleportManager::NeedTeleportation(Teleport& entry, RagdollPart& touching) {
  m_startTeleport = entry;
  m_partOfBodyOnTeleport = touching;
}

bool TeleportManager::FetchRagdoll() {
  const std::vector<Teleport*> mouths = PlacementGrid::instance().WeaponsOf<Teleport>();
  const Ragdoll* ragdoll = Game::instance().GetRagdoll();
  if (mouths.size() < 2 || !ragdoll || Game::IsInCenterArea(ragdoll->GetPos())) return false;
  const auto distance = [&](std::size_t i) { return Distance(mouths[i]->Position(), ragdoll->GetPos()); };
  // True means that the trip is asked for, not made: PhysicsStep still has to carry it out.
  NeedTeleportation(*mouths[distance(0) < distance(1) ? 0 : 1], ragdoll->mainBody());
  return true;
}

// The touching part and m_speed may keep old values, as they are read only when m_startTeleport or
// m_leaving is set.
void TeleportManager::Reset() {
  m_startTeleport = nullptr;
  m_leaving.clear();
  m_returnSensorDelay = 0;
}

bool TeleportManager::IsOnRocket(const RagdollPart& part) {
  const TeleportedRocket* rocket = RocketOf(part.GetRagdoll());
  return rocket && rocket->PartOnRocket() == &part;
}

void TeleportManager::PhysicsStep() {
  if (Game::state() == GameState::build) return;
  m_returnSensorDelay -= Time::STEP;
  // Runs before a new trip is begun. The other way round, parts moved in this step would get their
  // exit velocity at once. A part may have been destroyed since the last step, hence the test for
  // null.
  for (const Ref<RagdollPart>& part : std::exchange(m_leaving, {})) {
    if (part) part->rigidbody().SetVelocity(m_speed);
  }
  // Taken out before the trip, so a request is used up even if the mouth turns out to have no
  // partner.
  const Ref<Teleport> entry = std::exchange(m_startTeleport, nullptr);
  if (entry && m_partOfBodyOnTeleport) Teleportation(*entry, *m_partOfBodyOnTeleport);
}

void TeleportManager::Teleportation(Teleport& entry, RagdollPart& touching) {
  Achievement26::Reset();
  Teleport* exit = entry.GetOtherTeleport();
  if (!exit) return;
  exit->PlaySoundOut();
  exit->m_teleportState = Teleport::GRAVITATION_FROM;
  const Passage passage{entry.object(), exit->object(), exit->GetAnchorPos(), exit->ExitDirection()};

  // A rocket that has flown off with a lost limb is no longer tied to the dummy: only the one that came in goes.
  Ragdoll& ragdoll = touching.GetRagdoll();
  TeleportedRocket* rocket = RocketOf(ragdoll);
  const bool parted = rocket && rocket->PartOnRocket() && rocket->PartOnRocket()->isDead();
  const bool rocketCameIn = IsOnRocket(touching);
  // Without a rocket, the dummy goes alone. With one still tied to it, both go. Once they have
  // parted, a touch by the lost limb sends the rocket and limb, and a touch by another part sends
  // just the dummy.
  if (!parted || !rocketCameIn) MoveRagdoll(ragdoll, entry, passage);
  if (rocket && (!parted || rocketCameIn)) {
    // Must come before Carry, which moves the rocket and would make this offset zero. With the
    // rocket at (2, 1) and the exit at (8, 5), a limb at (2.5, 1) lands at (8.5, 5).
    if (parted) touching.object().Move(passage.point - ragdoll.m_rocket->Position());
    Carry(*ragdoll.m_rocket, passage.point);
    rocket->LeaveTeleport(passage.direction);
    Achievement50::Progress();
  }
  if (ragdoll.m_fish) Carry(*ragdoll.m_fish, passage.point);
  m_returnSensorDelay = IGNORE_TIME;

  if (entry.GetPlacement() == PLACEMENT_CEILING) Achievement18::Progress();
  Achievement29::Progress();
  Achievement78::Progress(TELEPORT);
  Achievement210::Complete();
  FlashMouths(entry, *exit);
  Teleportable::DummyTeleported().Fire(passage);
}

// The dummy turns as one piece, so that it lies in the exit's shaft as it lay in the entry's. It keeps the
// velocity it came in with for this step, and takes the exit's on the next one.
void TeleportManager::MoveRagdoll(Ragdoll& ragdoll, const Teleport& entry, const Passage& passage) {
  // Example: the entry faces right and the exit up, a quarter turn. A part half a unit inside the
  // entry, at (-0.5, 0) from its anchor, comes out at (0, -0.5), again half a unit behind the
  // mouth.
  const float turn = DeltaAngle(AngleOf(entry.ExitDirection()), AngleOf(passage.direction));
  m_leaving = PartsThatGo(ragdoll);
  if (m_leaving.empty()) return;
  const float speed = Length(m_leaving.back()->rigidbody().Velocity());
  // The last part's speed stands for the whole dummy. With the default limits 3 becomes 10 and 20
  // becomes 15, but a dummy at rest stays at rest.
  m_speed = passage.direction * (speed > 0 ? std::clamp(speed, m_minTeleportSpeed, m_maxTeleportSpeed) : 0);

  for (const Ref<RagdollPart>& part : m_leaving) {
    ReportPassengers(*part);
    if (ragdoll.m_isInDethRay) part->UnfreezPos();
    const Vec2 point = passage.point + Rotated(part->Position() - entry.GetAnchorPos(), turn);
    part->TeleportBalloon(point);
    part->object().SetPose(point, part->object().Angle() + turn);
  }
  if (ragdoll.inScale()) {
    ragdoll.PositionHelperOn(false);
    ragdoll.ResetTeleportDelayForScale();
  }
  ragdoll.SilentUpdateDeltaPos();
  ClearTrails(ragdoll.object());
}

// Unlike the dummy, a loose part keeps its angle, lands right on the anchor and gets its exit
// velocity at once.
void TeleportManager::TeleportOther(RagdollPart& loosePart, Teleport& entry) {
  const Teleport* exit = entry.GetOtherTeleport();
  if (!exit) return;
  loosePart.TeleportBalloon(exit->GetAnchorPos());
  Carry(loosePart.object(), exit->GetAnchorPos());
  Body& body = loosePart.rigidbody();
  body.SetVelocity(exit->ExitDirection() * Teleportable::ExitSpeed(Length(body.Velocity())));
  FlashMouths(entry, *exit);
}

void TeleportManager::TeleportBullets(Teleportable& traveller, Teleport& entry) {
  const Teleport* exit = entry.GetOtherTeleport();
  if (!exit || Game::state() == GameState::build) return;
  const Vec2 point = traveller.exit() == Teleportable::Exit::anchor ? exit->GetAnchorPos() : exit->GetMuzzlePos();
  // The mouths flash only if the traveller accepts the passage.
  if (traveller.Pass({entry.object(), exit->object(), point, exit->ExitDirection()})) FlashMouths(entry, *exit);
}

}  // namespace zorvath
