/*
 * Works out who is in the water by comparing lists. Trigger calls gather the dummy's parts and the
 * Swimmers they see, and each physics step swaps the gathered lists in for the last ones:
 * newcomers are told they are in, the missing are let go, and whatever is inside is lifted. No
 * exit call is needed, as not being seen counts as leaving. ReleaseAll makes the same comparison
 * with empty lists.
 */
#include "game/weapons/environment/water/water.h"

#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/water/swimmer.h"

namespace zorvath {
namespace {

// The lift grows to its full strength over this depth.
constexpr float FULL_LIFT_DEPTH = 0.05f;
// The side of the tank, whose top left corner is the pool's own position.
constexpr float TANK = 3;

template <class T>
bool Lists(const std::vector<Ref<T>>& list, const Ref<T>& member) {
  return std::ranges::find(list, member) != list.end();
}

// A thing with several colliders is reported for each of them, and listing it twice would lift it
// twice.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* member) {
  if (member && !Lists<T>(list, member)) list.emplace_back(member);
}

}  // namespace

REGISTER_COMPONENT(Water);

void Water::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_waterPush, m_speedInWater, m_splash, m_lighting); }

bool Water::Contains(Vec2 point) const { return Get<BoxCollider>().Bounds().Contains(point); }

void Water::OnTriggerStay(Collider& other) {
  // In other states nothing is gathered, so the next physics step treats everything as having
  // left.
  if (Game::state() != GameState::play && Game::state() != GameState::pre_fatality) return;
  AddOnce(m_partsSeen, PartOf(other));
  AddOnce(m_swimmersSeen, other.object().TryGetAbove<Swimmer>());
}

void Water::ReleaseAll() {
  // What has been seen must go too, or the next step would put it straight back in the water.
  m_partsSeen.clear();
  m_swimmersSeen.clear();
  UpdateParts({});
  UpdateSwimmers({});
}

void Water::PhysicsStep() {
  // The exchange leaves the list empty for the next round of trigger calls.
  UpdateParts(std::exchange(m_partsSeen, {}));
  UpdateSwimmers(std::exchange(m_swimmersSeen, {}));
  const bool electrified = std::ranges::any_of(m_swimmers, [](const auto& swimmer) { return swimmer->m_electrifies; });
  // Play and Stop are called only on a change, not on every step.
  if (electrified == m_lighting->IsEmitting()) return;
  if (electrified) {
    m_lighting->Play();
  } else {
    m_lighting->Stop();
  }
}

void Water::UpdateParts(RagdollParts inside) {
  // A part can be destroyed after it was seen. Nulls go now, so the second loop can use each entry
  // untested; the old list may have lost some since, and is tested.
  std::erase(inside, nullptr);
  const RagdollParts before = std::exchange(m_parts, std::move(inside));
  for (const Ref<RagdollPart>& part : before) {
    if (part && !Lists(m_parts, part)) SetPartInWater(*part, false);
  }
  for (const Ref<RagdollPart>& part : m_parts) {
    // Drag, splash and the dummy's count are for newcomers only, while the lift is a force and has
    // to be given every step.
    if (!Lists(before, part)) SetPartInWater(*part, true);
    Lift(part->rigidbody(), 1);
  }
}

void Water::SetPartInWater(RagdollPart& part, bool inWater) const {
  part.SetDrag(inWater ? m_speedInWater : 0);
  if (inWater) {
    part.GetRagdoll().PartEnterWater();
    CreateSplash(part.rigidbody(), true);
  } else {
    part.GetRagdoll().PartExitWater();
  }
  // Only the head changes the sound and the air effects. A dead head going in starts nothing, but
  // one coming out always ends them, so a dummy that died under water doesn't leave them on.
  if (part.GetPartType() != T_HEAD || (inWater && part.isDead())) return;
  SoundManager::UnderwaterEffect(inWater);
  part.WaterAirFX(inWater);
}

void Water::UpdateSwimmers(Swimmers inside) {
  std::erase(inside, nullptr);
  const Swimmers before = std::exchange(m_swimmers, std::move(inside));
  for (const Ref<Swimmer>& swimmer : before) {
    if (!swimmer || Lists(m_swimmers, swimmer)) continue;
    swimmer->SetInWater(false);
    if (swimmer->splashesOnExit()) CreateSplash(swimmer->Get<Body>(), false);
  }
  for (const Ref<Swimmer>& swimmer : m_swimmers) {
    // Told every step, not just on entry, so that a swimmer whose owner set it to false while
    // still inside is put back in.
    swimmer->SetInWater(true);
    Body* body = swimmer->TryGet<Body>();
    if (!body) continue;
    if (swimmer->buoyancy() != 0) Lift(*body, swimmer->buoyancy());
    // The lift comes before this test, since a swimmer that was already inside needs it too but
    // must not splash again.
    if (Lists(before, swimmer) || swimmer->splash() == Swimmer::Splash::none) continue;
    CreateSplash(*body, swimmer->splash() == Swimmer::Splash::loud);
  }
}

void Water::Lift(Body& body, float factor) const {
  // Measured from the top of the collider: 0.02 below it gives 0.4 of the lift, 0.05 or more all
  // of it, and above it none.
  const float depth = Get<BoxCollider>().Bounds().max.y - body.Position().y;
  body.AddForce({0, m_waterPush * factor * Clamp01(depth / FULL_LIFT_DEPTH)});
}

// Through the side of the tank that the thing is beyond, and outwards from it. One already inside, or off past a
// corner, splashes where it is, upwards.
void Water::CreateSplash(const Body& body, bool playSound) const {
  if (!IsLive()) return;
  const Vec2 at = body.Position();
  const Vec2 corner = object().Parent() ? object().Parent()->Position() : object().Position();
  const bool overTank = corner.x < at.x && at.x < corner.x + TANK;
  const bool besideTank = corner.y - TANK < at.y && at.y < corner.y;

  // With the corner at (0, 0), a thing at (1, 0.4) splashes at (1, 0) with angle 0, and one at
  // (-0.3, -1) at (0, -1) with angle 90.
  Vec2 place = at;
  float angle = 0;
  if (overTank && at.y > corner.y) {
    place.y = corner.y;
  } else if (overTank && at.y < corner.y - TANK) {
    place.y = corner.y - TANK;
    angle = 180;
  } else if (besideTank && at.x < corner.x) {
    place.x = corner.x;
    angle = 90;
  } else if (besideTank && at.x > corner.x + TANK) {
    place.x = corner.x + TANK;
    angle = -90;
  }
  m_splash.Instantiate(place, angle);
  if (playSound) SoundManager::PlayWaterSplash(1);
}

}  // namespace zorvath
