// The shortcuts and report keys that concern the dummy.

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "game/core/game.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "play/commands.h"
#include "play/report.h"

namespace zorvath {
namespace {

// Null both when no game exists and when the game has no dummy, so report keys can be read at any
// time. Commands go through Dummy, which fails instead.
Ragdoll* TryDummy() {
  const Game* game = Game::TryInstance();
  return game ? game->GetRagdoll() : nullptr;
}

Ragdoll& Dummy() {
  if (!TryDummy()) Fail("there is no dummy");
  return *TryDummy();
}

void MoveDummy(Play&, Arguments& arguments) {
  Dummy().SetPosition(arguments.Point());
  Dummy().SilentUpdateDeltaPos();
}

void PushDummy(Play&, Arguments& arguments) {
  const Vec2 velocity = arguments.Point();
  // The parts all get the same velocity in place of their own, so they set off without pulling at
  // each other.
  for (const auto& part : Dummy().GetPartsOfRagdoll(false)) part->rigidbody().SetVelocity(velocity);
}

void Hit(Play&, Arguments& arguments) {
  // Part and damage are read into locals first because the order in which a call's arguments are
  // evaluated is not fixed. The words are part, damage, weapon id.
  const int part = arguments.Int();
  const float damage = arguments.Float();
  Dummy().DealDamage(part, damage, arguments.Int());
}

// Makes a key that is left out while there is no dummy.
template <Json (*READ)(const Ragdoll&)>
Json OfDummy() {
  // Taking the reader as a template argument makes each OfDummy<...> a plain function without
  // parameters, as the report's table needs.
  return TryDummy() ? READ(*TryDummy()) : Json();
}

Json Health(const Ragdoll& dummy) { return dummy.GetTotalHealth(); }

Json Damage(const Ragdoll& dummy) { return dummy.GetTotalDamage(); }

Json Parts(const Ragdoll& dummy) {
  // Starts as an object, so that without parts it is {} and not null. Keys must be text, hence the
  // part type as a string.
  Json health = Json::object();
  for (const auto& part : dummy.allPart()) health[std::to_string(part->GetPartType())] = part->GetCurrHealth();
  return health;
}

// The gap is the widest among hinges that join two living parts: from 0.01, 0.2 and 0.05 it is
// 0.2. It stays 0 if there is no such hinge.
Json Pose(const Ragdoll& dummy) {
  int alive = 0;
  float gap = 0;
  for (const auto& part : dummy.allPart()) {
    if (part->isDead() || part->IsBoxPartType()) continue;
    ++alive;
    const auto* hinge = part->TryGet<HingeJoint>();
    // A part may have no hinge, a hinge may be connected to nothing, and what it is connected to
    // may not be a ragdoll part. Each case leaves the gap as it is.
    const auto* other = hinge && hinge->Connected() ? hinge->Connected()->TryGet<RagdollPart>() : nullptr;
    if (other && !other->isDead()) gap = std::max(gap, hinge->Gap());
  }
  return {{"x", dummy.GetPos().x},
          {"y", dummy.GetPos().y},
          {"alive", alive},
          {"gap", gap},
          {"scale", dummy.currentScale()}};
}

Json Hits(const Ragdoll& dummy) {
  Json hits = Json::object();
  // Keyed by weapon id, with the damage as the value.
  for (auto [weapon, damage] : dummy.hits()) hits[std::to_string(weapon)] = damage;
  return hits;
}

const Commands DUMMY_COMMANDS{{"move-dummy", MoveDummy}, {"push-dummy", PushDummy}, {"hit", Hit}};

const Report DUMMY_KEYS{{"health", OfDummy<Health>},
                        {"damage", OfDummy<Damage>},
                        {"parts", OfDummy<Parts>},
                        {"dummy", OfDummy<Pose>},
                        {"hits", OfDummy<Hits>}};

}  // namespace
}  // namespace zorvath
