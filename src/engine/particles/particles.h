#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite_image.h"

namespace zorvath {

struct RayHit;

// A number drawn anew for each particle. Content writes [least, most], or one number.
struct Interval {
  float min = 0, max = 0;
};
void ReadField(const Node& node, Interval& value);

// Sparks, smoke and sprays: many short-lived copies of a picture. Beside a drawable's fields (whose `color` tints all):
//
//   image, or images            one of `images` is picked for each particle; with `flipbook` they play over its life
//   burst, rate, ratePerUnit    particles at the start of each cycle, each second, and for each unit that it moves
//   duration (1), loop, delay   the cycle, in seconds
//   autoplay (true)             plays whenever it is activated
//   prewarm                     starts as if it had been running for a lifetime
//   max (300), realTime
//   whenDone                    stay, deactivate or destroy: the object, once its own last particle is gone
//   radius, box                 where a particle starts: in a circle (on it with `rim`), or in a box of that size
//   direction, cone (360)       the local angle that it flies at, give or take half the cone; `radial` flies outwards
//   lifetime (1), speed, size (1), angle, spin        intervals; `size` scales the picture
//   colors                      one is picked for each particle
//   sizeOverLife, alphaOverLife, colorOverLife        lists, spaced evenly over the life
//   gravity, force, drag, jitter      a share of the world's gravity; an acceleration; slowing; a random acceleration
//   local                       particles move with the object instead of staying in the world
//   align, stretch              turns each along its flight; lengthens it by this share for each unit of speed
//   hits, bounce, diesOnHit, hitsTriggers, reportsHits      the layers that it collides with, and what happens then
//
// The object's scale applies to all lengths. Play, Stop and Clear also reach the systems under this one.
class Particles : public Drawable {
 public:
  enum class WhenDone { stay, deactivate, destroy };

  struct Particle {
    // In the world, or in the object's frame if the system is `local`.
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin;
    Color color;
    std::size_t image;
  };

  // Starts a new cycle; a looping system that is emitting just goes on.
  void Play();
  // No more are made; those in the air live on.
  void Stop();
  void Clear();
  void Emit(int count);

  bool IsEmitting() const { return m_emitting; }
  // Emitting, or with particles still in the air.
  bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
  float Duration() const { return m_duration; }
  // From Play until the last particle of one cycle is gone, over this system and those under it.
  float TotalDuration() const;
  // A particle is removed by setting its lifetime to 0.
  std::span<Particle> Alive() { return m_particles; }

  void SetLooping(bool loop) { m_loop = loop; }
  float Rate() const { return m_rate; }
  void SetRate(float perSecond) { m_rate = perSecond; }
  Interval Lifetime() const { return m_lifetime; }
  void SetLifetime(Interval seconds) { m_lifetime = seconds; }
  Interval Speed() const { return m_speed; }
  void SetSpeed(Interval speed) { m_speed = speed; }
  void SetSize(Interval size) { m_size = size; }
  void SetBox(Vec2 size) { m_box = size; }
  void SetImage(SpriteImage image) { m_image = std::move(image); }
  const std::vector<SpriteImage>& Images() const { return m_images; }
  // Clears the particles in the air, which have picked from the old list.
  void SetImages(std::vector<SpriteImage> images) {
    m_particles.clear();
    m_images = std::move(images);
  }

  // The engine's particle stage.
  static void StepAll();

  void Declare(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Draw(Batch& batch) const override;

 private:
  void DeclareEmission(Fields& fields);
  void DeclareMotion(Fields& fields);
  void DeclareLook(Fields& fields);
  float Pick(Interval interval) { return m_random.Range(interval.min, interval.max); }
  void Begin();
  void Step();
  void WarmUp();
  void Advance(float delta);
  void RunCycle(float delta);
  void Spawn(Vec2 worldOffset);
  // What is the same for each particle over one step.
  struct Motion {
    Vec2 pull;
    float delta, slowing;
  };
  Motion MotionOver(float delta) const;
  bool Collides() const { return !m_local && m_hits != LayerMask(); }
  void Fly(Particle& particle, const Motion& motion);
  void FlyAll(const Motion& motion);
  void Move(Particle& particle, const Motion& motion);
  void Collide(Particle& particle, const std::vector<RayHit>& crossings);
  void ReportHits();
  void Finish();

  SpriteImage m_image;
  std::vector<SpriteImage> m_images;
  std::vector<Color> m_colors, m_colorOverLife;
  std::vector<float> m_sizeOverLife, m_alphaOverLife;
  Interval m_lifetime{1, 1}, m_speed, m_size{1, 1}, m_angle, m_spin;
  Vec2 m_box{0, 0}, m_force{0, 0};
  LayerMask m_hits;
  WhenDone m_whenDone = WhenDone::stay;
  int m_burst = 0, m_max = 300;
  float m_rate = 0, m_ratePerUnit = 0, m_duration = 1, m_delay = 0;
  float m_radius = 0, m_direction = 0, m_cone = 360;
  float m_gravity = 0, m_drag = 0, m_jitter = 0, m_stretch = 0, m_bounce = 0.3f;
  bool m_loop = false, m_autoplay = true, m_prewarm = false, m_realTime = false, m_flipbook = false;
  bool m_rim = false, m_radial = false, m_local = false, m_align = false;
  bool m_diesOnHit = false, m_hitsTriggers = false, m_reportsHits = false;

  struct Hit {
    Object* object;
    Vec2 point;
  };
  // The fields that say how particles look, shared with the replay's recording for as long as they stay the same.
  struct Look;
  class Spray;
  const Look& CurrentLook() const;
  mutable std::shared_ptr<const Look> m_look;
  // Its own stream, so that the number of sparks does not change how a game goes.
  Generator m_random;
  std::vector<Particle> m_particles;
  std::vector<Hit> m_unreported;
  std::optional<Vec2> m_lastPosition;
  // Into the cycle; below zero during the delay.
  float m_time = 0;
  float m_owed = 0;
  bool m_emitting = false, m_burstDue = false, m_warmUpDue = false;
  // Stopped by an OnCreate, before `autoplay` has had its turn.
  bool m_heldBack = false;
};

}  // namespace zorvath
