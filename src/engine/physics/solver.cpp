#include "engine/physics/solver.h"

#include <box2d/b2_timer.h>
#include <dlfcn.h>

#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace zorvath {
namespace {

// Beyond this many fixtures on a mask the tree of bounds finds those near a line faster, and masks are forgotten
// beyond this many.
constexpr std::size_t FEW_FIXTURES = 64, MASKS_KEPT = 8;

int DepthInTree(const Object& object) { return object.Parent() ? DepthInTree(*object.Parent()) + 1 : 0; }

}  // namespace

// Looked up once, as the program loads, behind the stand-in at the end of this file.
const TimeOfImpactSearch LIBRARY_TIME_OF_IMPACT =
    reinterpret_cast<TimeOfImpactSearch>(dlsym(RTLD_NEXT, "_Z14b2TimeOfImpactP11b2TOIOutputPK10b2TOIInput"));

bool IsSound(const Component& asker, const char* what, Vec2 value) {
  if (std::isfinite(LengthSquared(value))) return true;
  ReportError(Format("{}: {} refused its {}, which is not finite", asker.object().Path(), asker.TypeName(), what));
  return false;
}

Solver::Solver() : m_world(ToB2(Physics::DEFAULT_GRAVITY)) {
  if (!LIBRARY_TIME_OF_IMPACT) {
    Fail(
        "The physics library's own search for the time of impact was not found beside the game's (is the library "
        "linked statically?): no world can be stepped without it");
  }
  const b2BodyDef ground;
  m_ground = m_world.CreateBody(&ground);
  m_world.SetAutoClearForces(false);
  m_world.SetContactFilter(this);
  m_world.SetDestructionListener(this);
  m_world.SetContactListener(&m_contacts);
  LoadMatrix(Content::instance().Load(LAYER_TABLE));
}

void Solver::LoadMatrix(const Node& table) {
  m_matrix.fill(LayerMask::All());
  const auto keepOnly = [this](Layer layer, LayerMask kept) {
    for (int i = 0; i < Layer::Count(); ++i) {
      if (!kept.Contains(Layer::FromIndex(i))) SetLayersCollide(layer, Layer::FromIndex(i), false);
    }
  };
  for (const auto& [name, others] : table["ignore"].Entries()) keepOnly(Layer(name), ~Fields::Read<LayerMask>(others));
  for (const auto& [name, others] : table["only"].Entries()) keepOnly(Layer(name), Fields::Read<LayerMask>(others));
  m_visibleLayers = ~Fields::Read<LayerMask>(table["unseenByRays"]);
}

void Solver::SetLayersCollide(Layer a, Layer b, bool collide) {
  if (LayersCollide(a, b) == collide) return;
  m_matrix[a.Index()].Set(b, collide);
  m_matrix[b.Index()].Set(a, collide);
  for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (Collider& collider = ColliderOf(*fixture); collider.object().GetLayer() == a) collider.OnLayerChanged();
    }
  }
}

// Asked for every ray, so what is seldom needed is left to ListFixturesOn.
const std::vector<b2Fixture*>* Solver::FewFixturesOn(LayerMask mask) {
  const auto kept = std::ranges::find(m_fixturesOnMasks, mask, &FixturesOnMask::mask);
  const FixturesOnMask& list =
      kept != m_fixturesOnMasks.end() && kept->version == m_fixturesVersion ? *kept : ListFixturesOn(mask);
  return list.many ? nullptr : &list.fixtures;
}

Solver::FixturesOnMask& Solver::ListFixturesOn(LayerMask mask) {
  auto kept = std::ranges::find(m_fixturesOnMasks, mask, &FixturesOnMask::mask);
  if (kept == m_fixturesOnMasks.end()) {
    if (m_fixturesOnMasks.size() == MASKS_KEPT) m_fixturesOnMasks.clear();
    kept = m_fixturesOnMasks.insert(m_fixturesOnMasks.end(), {.mask = mask});
  }
  kept->version = m_fixturesVersion;
  kept->fixtures.clear();
  for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (mask.Contains(ColliderOf(*fixture).object().GetLayer())) kept->fixtures.push_back(fixture);
    }
  }
  kept->many = kept->fixtures.size() > FEW_FIXTURES;
  return *kept;
}

// Triggers are left to the contact tracker: the library makes no contact unless one body is dynamic.
bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !a->IsSensor() && !b->IsSensor() &&
         LayersCollide(ColliderOf(*a).object().GetLayer(), ColliderOf(*b).object().GetLayer());
}

void Solver::SayGoodbye(b2Joint* joint) {
  if (auto* owner = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) owner->m_joint = nullptr;
}

void Solver::Queue(Body& body) { m_changedBodies.emplace_back(body); }
void Solver::Queue(Collider& collider) { m_changedColliders.emplace_back(collider); }

void Solver::WakeAround(b2Fixture& fixture) {
  if (fixture.IsSensor() || !fixture.GetBody()->IsEnabled()) return;
  Query(fixture.GetAABB(0), [](b2Fixture& near) { near.GetBody()->SetAwake(true); });
}

// Bodies are placed before their colliders are built, and weighed after.
void Solver::Sync() {
  for (const Ref<Body>& body : m_changedBodies) {
    if (body) body->SyncPlace();
  }
  for (const Ref<Collider>& collider : m_changedColliders) {
    if (collider) collider->Sync();
  }
  for (const Ref<Body>& body : m_changedBodies) {
    if (body) body->SyncMotion();
  }
  m_changedBodies.clear();
  m_changedColliders.clear();
}

void Solver::Step() {
  Sync();
  for (Joint* joint : m_joints) joint->Sync();
  for (Body* body : m_bodies) body->BeginStep();
  Solve();
  ReadBack();
  Sync();
  m_contacts.FindAll();

  for (const Ref<Joint>& joint : std::vector<Ref<Joint>>(m_joints.begin(), m_joints.end())) {
    if (joint) joint->BreakIfOverloaded();
  }
  m_contacts.Deliver();
}

void Solver::Solve() {
  m_contacts.ListTriggers();
  const float substepTime = Time::STEP / static_cast<float>(m_fineness.substeps);
  for (int substep = 0; substep < m_fineness.substeps; ++substep) {
    if (substep > 0) m_contacts.FindTriggersOfFastBodies();
    m_world.Step(substepTime, m_fineness.velocityIterations, m_fineness.positionIterations);
    for (Joint* joint : m_joints) {
      if (joint->m_joint) joint->m_load += FromB2(joint->m_joint->GetReactionForce(1 / Time::STEP));
    }
  }
  m_world.ClearForces();
}

// Parents first, as moving one also moves the bodies under it.
void Solver::ReadBack() {
  m_driven.clear();
  for (Body* body : m_bodies) {
    if (body->IsDriven()) m_driven.push_back({DepthInTree(body->object()), static_cast<int>(m_driven.size()), body});
  }
  // Those at one depth keep the order of the list.
  std::ranges::sort(m_driven, {}, [](const Driven& driven) { return std::pair(driven.depth, driven.order); });
  m_readingBack = true;
  for (const Driven& driven : m_driven) driven.body->ReadBack();
  m_readingBack = false;
}

void Solver::Interpolate(float fraction) {
  Sync();
  for (Body* body : m_bodies) body->Interpolate(fraction);
}

}  // namespace zorvath

// The physics library times every part of every step for a profile that the game never reads, and each timing asks
// the system for the clock: a tenth of a busy room's time or more. These stand in for its timer, which it calls
// through the dynamic linker, so the clock is never asked. Nothing of a step's result depends on them.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }

namespace {

// Up to how far any point of the shape may move in the sweep: its centre's way, and the turn at its farthest corner.
float Travel(const b2DistanceProxy& proxy, const b2Sweep& sweep) {
  float reach = 0;
  for (int corner = 0; corner < proxy.m_count; ++corner) {
    reach = std::max(reach, b2DistanceSquared(proxy.m_vertices[corner], sweep.localCenter));
  }
  return b2Distance(sweep.c0, sweep.c) + std::abs(sweep.a - sweep.a0) * std::sqrt(reach);
}

// Round the shape's core in the pose: a polygon's corners, a circle's centre, without the rounding that the distance
// leaves out as well.
b2AABB Bounds(const b2DistanceProxy& proxy, const b2Transform& pose) {
  b2AABB bounds{b2Mul(pose, proxy.m_vertices[0]), b2Mul(pose, proxy.m_vertices[0])};
  for (int corner = 1; corner < proxy.m_count; ++corner) {
    const b2Vec2 point = b2Mul(pose, proxy.m_vertices[corner]);
    bounds.lowerBound = b2Min(bounds.lowerBound, point);
    bounds.upperBound = b2Max(bounds.upperBound, point);
  }
  return bounds;
}

float Gap(const b2AABB& a, const b2AABB& b) {
  const b2Vec2 gap = b2Max(b2Max(a.lowerBound - b.upperBound, b.lowerBound - a.upperBound), b2Vec2_zero);
  return gap.Length();
}

// Beyond the library's own tolerance for a touch, so that the rounding of its own way to the distance cannot differ.
constexpr float APART_MARGIN = 0.1f * b2_linearSlop;

}  // namespace

// In every substep the library searches for the time of impact of each contact between a moving body and a fixed or
// continuous one, and acts only on a touch: it stops the pair at that time, and takes any other answer for none. Most
// pairs lie further apart than the whole of their way in the substep could close, which their bounds or one distance
// tell for a fraction of the search; those are answered here, and the rest are left to the library's own search.
void b2TimeOfImpact(b2TOIOutput* output, const b2TOIInput* input) {
  b2Sweep sweepA = input->sweepA, sweepB = input->sweepB;
  sweepA.Normalize();
  sweepB.Normalize();
  b2DistanceInput start{.proxyA = input->proxyA, .proxyB = input->proxyB, .useRadii = false};
  sweepA.GetTransform(&start.transformA, 0);
  sweepB.GetTransform(&start.transformB, 0);
  // Where the library would see a touch, and how much nearer the pair may come in the sweep.
  const float touch = std::max(b2_linearSlop, input->proxyA.m_radius + input->proxyB.m_radius - 3 * b2_linearSlop) +
                      0.25f * b2_linearSlop + APART_MARGIN;
  const float nearing = Travel(input->proxyA, sweepA) + Travel(input->proxyB, sweepB);
  const auto separated = [&] { *output = {.state = b2TOIOutput::e_separated, .t = input->tMax}; };
  // The bounds' gap is never wider than the shapes', and is found for much less.
  if (Gap(Bounds(input->proxyA, start.transformA), Bounds(input->proxyB, start.transformB)) - nearing > touch) {
    return separated();
  }
  b2SimplexCache cache{};
  b2DistanceOutput apart;
  b2Distance(&apart, &cache, &start);
  if (apart.distance - nearing > touch) return separated();
  zorvath::LIBRARY_TIME_OF_IMPACT(output, input);
}
