/*
 * Simulates and draws clouds of short-lived pictures. StepAll runs Step on the live systems; it
 * moves the particles, drops those whose age has reached their lifetime, and then lets RunCycle
 * make new ones. Play and Stop mostly set flags that the next step acts on. Hits are gathered
 * while particles move and told to listeners only afterwards. Drawing changes no particle: it
 * either draws at once or hands the batch a copy of the particles with a shared, unchanging Look.
 */
#include "engine/particles/particles.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/batch.h"
#include "engine/scene/roster.h"

namespace zorvath {
namespace {

// Systems join in OnCreate, and StepAll goes through them from here.
Roster<Particles> systems;
// Where each particle of the system in flight started its step; kept for its room.
std::vector<Vec2> starts;

// How far a bouncing particle is set off the surface, so that its next ray does not start inside.
constexpr float SURFACE_GAP = 0.01f;
// The share of its sliding speed and spin that a particle keeps in a bounce.
constexpr float GRIP = 0.6f;

// Reads a curve whose entries are evenly spaced over t from 0 to 1; t must not be negative, as it
// becomes an index. With {0, 1, 0} and t = 0.75 the place is 1.5, halfway from entry 1 to entry 2,
// which gives 0.5. At t = 1, or with a single entry, the last one is returned.
template <class T>
T Along(const std::vector<T>& curve, float t, T neutral) {
  if (curve.empty()) return neutral;
  const float place = t * static_cast<float>(curve.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return index + 1 < curve.size() ? Lerp(curve[index], curve[index + 1], place - static_cast<float>(index))
                                  : curve.back();
}

// A particle has one size for both axes, so the object's two scales are averaged without their
// signs: (2, -4) gives 3.
float MeanScale(const Object& object) { return (std::abs(object.Scale().x) + std::abs(object.Scale().y)) / 2; }

}  // namespace

REGISTER_COMPONENT(Particles);

void ReadField(const Node& node, Interval& value) {
  const auto ends = Fields::Read<Vec2>(node);
  value = {ends.x, ends.y};
}

void Particles::Declare(Fields& fields) {
  Drawable::Declare(fields);
  DeclareEmission(fields);
  DeclareMotion(fields);
  DeclareLook(fields);
  DECLARE_ACTIONS(fields, &Particles::Emit);
}

void Particles::DeclareEmission(Fields& fields) {
  fields.Add("burst", m_burst);
  fields.Add("rate", m_rate);
  fields.Add("ratePerUnit", m_ratePerUnit);
  fields.Add("duration", m_duration);
  fields.Add("loop", m_loop);
  fields.Add("delay", m_delay);
  fields.Add("autoplay", m_autoplay);
  fields.Add("prewarm", m_prewarm);
  fields.Add("max", m_max);
  fields.Add("realTime", m_realTime);
  fields.Add("whenDone", m_whenDone);
  fields.Add("radius", m_radius);
  fields.Add("rim", m_rim);
  fields.Add("box", m_box);
  fields.Add("lifetime", m_lifetime);
}

void Particles::DeclareMotion(Fields& fields) {
  fields.Add("direction", m_direction);
  fields.Add("cone", m_cone);
  fields.Add("radial", m_radial);
  fields.Add("speed", m_speed);
  fields.Add("angle", m_angle);
  fields.Add("spin", m_spin);
  fields.Add("gravity", m_gravity);
  fields.Add("force", m_force);
  fields.Add("drag", m_drag);
  fields.Add("jitter", m_jitter);
  fields.Add("local", m_local);
  fields.Add("hits", m_hits);
  fields.Add("bounce", m_bounce);
  fields.Add("diesOnHit", m_diesOnHit);
  fields.Add("hitsTriggers", m_hitsTriggers);
  fields.Add("reportsHits", m_reportsHits);
}

void Particles::DeclareLook(Fields& fields) {
  fields.Add("image", m_image);
  fields.Add("images", m_images);
  fields.Add("flipbook", m_flipbook);
  fields.Add("size", m_size);
  fields.Add("colors", m_colors);
  fields.Add("sizeOverLife", m_sizeOverLife);
  fields.Add("alphaOverLife", m_alphaOverLife);
  fields.Add("colorOverLife", m_colorOverLife);
  fields.Add("align", m_align);
  fields.Add("stretch", m_stretch);
}

void Particles::Validate() {
  // Either is enough; Look::Draw turns to the single image only when the list is empty.
  if (!m_image && m_images.empty()) Fail("the particles have no image");
}

void Particles::OnCreate() {
  m_random = Generator(Random::Effects().Next());
  systems.Join(*this);
}

void Particles::OnActivate() {
  if (m_autoplay && !m_heldBack) Begin();
}

void Particles::OnDeactivate() {
  // Forgetting the hold lets autoplay work again at the next activation.
  m_emitting = m_heldBack = false;
  m_particles.clear();
}

void Particles::Play() {
  for (Particles* system : object().GetAllBelow<Particles>()) {
    // Begin restarts the cycle but leaves the particles in the air alone.
    if (system->object().IsActive() && !(system->m_loop && system->m_emitting)) system->Begin();
  }
}

void Particles::Stop() {
  for (Particles* system : object().GetAllBelow<Particles>()) {
    system->m_emitting = false;
    // An active object whose component is not live yet still has its OnActivate to come, which
    // would otherwise start the system again.
    system->m_heldBack = system->object().IsActive() && !system->IsLive();
  }
}

void Particles::Clear() {
  for (Particles* system : object().GetAllBelow<Particles>()) system->m_particles.clear();
}

// Needs no running cycle: Step goes on for as long as particles are in the air. Spawn ignores
// whatever would go beyond m_max.
void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn({0, 0});
}

float Particles::TotalDuration() const {
  float longest = 0;
  for (const Particles* system : object().GetAllBelow<Particles>()) {
    // With a delay of 0.5, a duration of 2 and lifetimes up to 1, a system with a rate counts 3.5
    // seconds, and one without counts 1.5.
    const float emitting = system->m_rate > 0 ? system->m_duration : 0;
    longest = std::max(longest, system->m_delay + emitting + system->m_lifetime.max);
  }
  return longest;
}

// Nothing is made before the next step, so the object can still be put in its place.
void Particles::Begin() {
  m_emitting = m_burstDue = true;
  m_warmUpDue = m_prewarm;
  // RunCycle makes nothing until this has risen above zero, which is how the delay passes.
  m_time = -m_delay;
  m_owed = 0;
  // Without this, a move made between two plays would count as distance travelled and owe
  // particles for m_ratePerUnit.
  m_lastPosition.reset();
}

void Particles::StepAll() { systems.CallLive(&Particles::Step); }

void Particles::Step() {
  if (!IsPlaying()) return;
  const float delta = m_realTime ? Time::FRAME : Time::Delta();
  // While the game is paused, a due warm-up stays due.
  if (delta == 0) return;
  if (std::exchange(m_warmUpDue, false)) WarmUp();
  Advance(delta);
  if (!m_unreported.empty()) ReportHits();
  // The system was playing when this step began, so this is the step in which it ran out; the next
  // one returns at the top.
  if (!IsPlaying()) Finish();
}

void Particles::WarmUp() {
  // Uses whole frames whatever the time scale, about thirty for a lifetime of 1. A delay uses up
  // part of them, since m_time starts below zero.
  for (float warmed = 0; warmed < m_lifetime.max; warmed += Time::FRAME) Advance(Time::FRAME);
}

void Particles::ReportHits() {
  const auto tell = [](Object& told, Object& other, Vec2 point) {
    for (Component* listener : told.GetAll<Component>())
      listener->Guarded([&] { listener->OnParticleHit(other, point); });
  };
  // The list is emptied before anyone is told, so hits that a listener causes do not disturb this
  // loop. Telling waits until Advance is over because a listener may clear or add particles, which
  // must not happen while they are being walked.
  for (const Hit& hit : std::exchange(m_unreported, {})) {
    tell(object(), *hit.object, hit.point);
    tell(*hit.object, object(), hit.point);
  }
}

inline Particles::Motion Particles::MotionOver(float delta) const {
  Vec2 pull = m_force;
  if (m_gravity != 0) {
    const Vec2 gravity = Physics::Gravity() * m_gravity;
    // Local particles live in the object's frame, so gravity is turned into it and still pulls the
    // same way in the world.
    pull += m_local ? object().Matrix().Inverse().Vector(gravity) : gravity;
  }
  // Dividing by this slows a particle without ever turning it round. With a drag of 60 and a delta
  // of 1/30 it is 3, leaving a third of the speed, where subtracting drag times delta would take
  // away twice the speed.
  return {.pull = pull, .delta = delta, .slowing = 1 + m_drag * delta};
}

inline void Particles::Move(Particle& particle, const Motion& motion) {
  Vec2 acceleration = motion.pull;
  // Drawn anew for each particle in each step, so it cannot be part of the shared Motion.
  if (m_jitter != 0) acceleration += Direction(Pick({0, 360})) * m_jitter;
  // The velocity is updated first, and the position then moves by the new one.
  particle.velocity = (particle.velocity + acceleration * motion.delta) / motion.slowing;
  particle.position += particle.velocity * motion.delta;
  particle.angle += particle.spin * motion.delta;
  particle.age += motion.delta;
}

void Particles::Advance(float delta) {
  if (!m_particles.empty()) {
    const Motion motion = MotionOver(delta);
    if (Collides()) {
      FlyAll(motion);
    } else {
      for (Particle& particle : m_particles) Move(particle, motion);
    }
    // Runs after the flight, so a particle that dies on a hit goes in the same step, and before
    // RunCycle, so its room is free for a new one. New particles are made last and are not moved
    // twice.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  }
  if (m_emitting) RunCycle(delta);
}

void Particles::RunCycle(float delta) {
  const Vec2 here = Position();
  const Vec2 moved = here - m_lastPosition.value_or(here);
  // Kept up to date during the delay too, so that moving then owes nothing.
  m_lastPosition = here;
  m_time += delta;
  if (m_time <= 0) return;
  if (std::exchange(m_burstDue, false)) Emit(m_burst);

  // Each is born at its own moment of the frame, or a stream would come in clumps.
  m_owed += m_rate * delta + m_ratePerUnit * Length(moved);
  // At a rate of 50 and a delta of 1/30, 1.67 are owed: one is made and 0.67 carried over, so the
  // next step owes 2.33 and makes two. Those that m_max leaves no room for are dropped, not owed.
  const int count = static_cast<int>(m_owed);
  m_owed -= static_cast<float>(count);
  for (int i = 0; i < count && std::ssize(m_particles) < m_max; ++i) {
    // With a count of 4 the shares are 0, 0.25, 0.5 and 0.75. Each particle starts that far back
    // along the object's path and then flies for that part of the frame. The loop has checked for
    // room, so back() is the one just made.
    const float earlier = static_cast<float>(i) / static_cast<float>(count);
    Spawn(-moved * earlier);
    if (i > 0) Fly(m_particles.back(), MotionOver(delta * earlier));
  }

  if (m_time < m_duration) return;
  // The overshoot is kept, so loops do not drift: 1.02 into a cycle of 1 starts the next at 0.02.
  // The delay is not repeated.
  m_time -= m_duration;
  m_emitting = m_burstDue = m_loop;
}

void Particles::Spawn(Vec2 worldOffset) {
  if (std::ssize(m_particles) >= m_max) return;
  const Vec2 outwards = Direction(Pick({0, 360}));
  // The root spreads particles evenly over the disc: the inner half of the radius has a quarter of
  // the area, and gets a quarter of the draws.
  Vec2 start = outwards * (m_radius * (m_rim ? 1 : std::sqrt(m_random.Value())));
  start += Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * m_box;
  // A direction of 90 with a cone of 30 gives angles from 75 to 105.
  const Vec2 heading = m_radial ? outwards : Direction(m_direction + Pick({-m_cone / 2, m_cone / 2}));
  const auto anyOf = [this](const auto& list) {
    return static_cast<std::size_t>(m_random.Int(0, static_cast<int>(list.size()) - 1));
  };

  // The picks are made in the order written, so moving one changes what the same seed produces.
  Particle particle{.position = start,
                    .velocity = heading * Pick(m_speed),
                    .age = 0,
                    .lifetime = Pick(m_lifetime),
                    .size = Pick(m_size),
                    .angle = Pick(m_angle),
                    .spin = Pick(m_spin),
                    .color = m_colors.empty() ? Color{} : m_colors[anyOf(m_colors)],
                    .image = anyOf(m_images)};
  // World particles take on the object's place, turn and scale once, at birth. Local ones get them
  // when drawn, through the object's matrix.
  if (!m_local) {
    particle.position = object().ToWorld(start) + worldOffset;
    particle.velocity = object().Matrix().Vector(particle.velocity);
    particle.size *= MeanScale(object());
  }
  m_particles.push_back(particle);
}

void Particles::Fly(Particle& particle, const Motion& motion) {
  const Vec2 from = particle.position;
  Move(particle, motion);
  if (Collides()) Collide(particle, Physics::LinecastCrossings(from, particle.position, m_hits));
}

// A particle's flight meets only itself, so all may fly before any line is asked for; most clouds are nowhere near
// anything, and then none is.
void Particles::FlyAll(const Motion& motion) {
  // Holds good only within this call, index for index with m_particles, which must not be empty
  // since front() is read next.
  starts.resize(m_particles.size());
  Rect cloud{m_particles.front().position, m_particles.front().position};
  // Any coordinate that is not finite leaves the sum so.
  float sum = 0;
  for (std::size_t i = 0; i < m_particles.size(); ++i) {
    Particle& particle = m_particles[i];
    const Vec2 from = starts[i] = particle.position;
    Move(particle, motion);
    // With both ends inside, the box contains the whole line between them.
    cloud = cloud.Including(from).Including(particle.position);
    // Huge finite coordinates may overflow the sum too; that merely sends the particles the slower
    // way, line by line.
    sum += from.x + from.y + particle.position.x + particle.position.y;
  }
  // A line that is not finite is left to the physics, which refuses it.
  if (!std::isfinite(sum)) {
    for (std::size_t i = 0; i < m_particles.size(); ++i)
      Collide(m_particles[i], Physics::LinecastCrossings(starts[i], m_particles[i].position, m_hits));
    return;
  }
  const Physics::LineSieve sieve(cloud, m_hits);
  if (sieve.IsClear()) return;
  for (std::size_t i = 0; i < m_particles.size(); ++i)
    Collide(m_particles[i], sieve.Crossings(starts[i], m_particles[i].position));
}

// A particle that is born inside something flies out of it.
void Particles::Collide(Particle& particle, const std::vector<RayHit>& crossings) {
  // Only the first crossing that counts is handled, and the rest of the step's flight is cut off
  // there.
  for (const RayHit& hit : crossings) {
    if (hit.collider->IsTrigger() && !m_hitsTriggers) continue;
    // The part of the velocity that runs along the normal. For (3, -4) on a floor with normal (0,
    // 1) it is (0, -4); the sliding part keeps 0.6 and the rest turns back with a bounce of 0.3,
    // giving (1.8, 1.2).
    const Vec2 into = hit.normal * Dot(particle.velocity, hit.normal);
    particle.velocity = (particle.velocity - into) * GRIP - into * m_bounce;
    particle.position = hit.point + hit.normal * SURFACE_GAP;
    particle.spin *= GRIP;
    if (m_diesOnHit) particle.lifetime = 0;
    if (m_reportsHits) m_unreported.push_back({&hit.collider->object(), hit.point});
    return;
  }
}

void Particles::Finish() {
  if (m_whenDone == WhenDone::destroy) object().Destroy();
  if (m_whenDone == WhenDone::deactivate) object().SetActive(false);
}

// A copy of the fields that decide the looks, never changed once made, as recordings may share it.
// A new field has to be added here, in Matches and, at the same position, in the list that
// CurrentLook fills it from.
struct Particles::Look {
  SpriteImage image;
  std::vector<SpriteImage> images;
  std::vector<float> sizeOverLife, alphaOverLife;
  std::vector<Color> colorOverLife;
  float stretch;
  bool align, flipbook;

  bool Matches(const Particles& system) const {
    return image == system.m_image && images == system.m_images && sizeOverLife == system.m_sizeOverLife &&
           alphaOverLife == system.m_alphaOverLife && colorOverLife == system.m_colorOverLife &&
           stretch == system.m_stretch && align == system.m_align && flipbook == system.m_flipbook;
  }

  void Draw(Batch& batch, const Affine& space, Color tint, std::span<const Particle> particles) const {
    for (const Particle& particle : particles) {
      const float life = InverseLerp(0, particle.lifetime, particle.age);
      const auto frame = static_cast<std::size_t>(life * static_cast<float>(images.size()));
      // Halfway through life a flipbook of 4 images shows number 2; at the very end the frame
      // would be 4 and is held at 3. The test for an empty list comes first because size() - 1
      // would wrap round.
      const SpriteImage& shown =
          images.empty() ? image : images[std::min(flipbook ? frame : particle.image, images.size() - 1)];

      const float size = particle.size * Along(sizeOverLife, life, 1.f);
      // Only the length grows with speed: a stretch of 0.1 at speed 5 makes it 1.5 times as long.
      // With `align` that axis points along the flight.
      const Vec2 scale{size * (1 + stretch * Length(particle.velocity)), size};
      const float angle = particle.angle + (align ? AngleOf(particle.velocity) : 0);
      Color color = tint * particle.color * Along(colorOverLife, life, Color{});
      color.a *= Along(alphaOverLife, life, 1.f);
      batch.Draw(shown, space * Affine::From(particle.position, angle, scale), color);
    }
  }
};

// The particles of one look, copied for the replay: working out their shapes waits until it is shown.
class Particles::Spray final : public Batch::Drawing {
 public:
  Spray(std::shared_ptr<const Look> look, const Affine& space, Color tint, std::span<const Particle> particles,
        std::pmr::memory_resource* store)
      : m_look(std::move(look)), m_space(space), m_tint(tint), m_particles(particles.begin(), particles.end(), store) {}

  void Draw(Batch& batch) const override { m_look->Draw(batch, m_space, m_tint, m_particles); }

 private:
  // Shared ownership keeps the look alive after the system has moved on to another.
  std::shared_ptr<const Look> m_look;
  Affine m_space;
  Color m_tint;
  std::pmr::vector<Particle> m_particles;
};

const Particles::Look& Particles::CurrentLook() const {
  if (!m_look || !m_look->Matches(*this)) {
    // Replaced rather than altered, so sprays recorded earlier keep the look they were made with.
    m_look = std::make_shared<const Look>(
        Look{m_image, m_images, m_sizeOverLife, m_alphaOverLife, m_colorOverLife, m_stretch, m_align, m_flipbook});
  }
  return *m_look;
}

void Particles::Draw(Batch& batch) const {
  if (m_particles.empty()) return;
  const Affine space = m_local ? object().DrawMatrix() : Affine{};
  const Look& look = CurrentLook();
  if (!batch.Notes()) return look.Draw(batch, space, GetColor(), m_particles);
  // m_look is up to date here only because CurrentLook has just run.
  batch.DrawLater<Spray>(m_look, space, GetColor(), std::span<const Particle>(m_particles));
}

}  // namespace zorvath
