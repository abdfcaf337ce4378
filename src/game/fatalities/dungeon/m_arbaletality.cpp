/*
 * Sends an enchanted bolt back and forth through the floating trunk, then rains further bolts on
 * it. The scene steers the magic bolt, while the bolt's own component handles its hits and asks
 * the scene whether to stop. ReturnTime gives that leave when normal speed returns; the next hit
 * then sticks the bolt and takes it from the scene, which ends the steering. The rain is timed
 * separately, and the first of its bolts to land starts the countdown to Conclude.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/ragdoll/decal_manager.h"
#include "game/weapons/dungeon/arbalest/arbalet.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float SPIN_SPEED = 2000, AIM_DEGREES = 20, REACH = 0.4f, FIRST_OVERSHOOT = 2, DROP_SPEED = 40;
constexpr float SLOW_FOR = 1, DROP_AFTER = 4, IMPACT_AFTER = 2.2f, WORD_DELAY = 2;

// Takes the bolt out of the simulation and leaves it in what it hit.
void Stick(Object& bolt, Object& into) {
  if (auto* body = bolt.TryGet<Body>()) body->Remove();
  if (auto* collider = bolt.TryGet<Collider>()) collider->Remove();
  bolt.SetParent(&into);
}

// The arbalest's scene: its last bolt, enchanted, sews the floating trunk to and fro.
class MArbaletality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_bolt, m_dropBoltPref, m_countBolt, m_speed);
  }

  void SetUp(Object* weapon) override {
    const auto* arbalest = weapon ? weapon->TryGet<mArbalet>() : nullptr;
    const Object* shot = arbalest ? arbalest->GetLastBolt() : nullptr;
    m_bolt->SetPosition(shot ? shot->Position() : ragdoll().GetPos());
    if (shot) m_bolt->SetAngle(shot->Angle());
  }

  void Update() override {
    if (m_bolt) Fly();
    // Counts 2 seconds from the first landing. Later bolts only set the same flag again and do not
    // restart the delay.
    if (m_inCreateText) {
      m_textDelay -= Time::Delta();
      if (m_textDelay < 0 && !IsWordShown()) Conclude();
    }
  }

  bool NeedStop() const { return m_needStop; }
  // The magic bolt has stuck: its flight is over.
  void NullBolt() {
    m_bolt = nullptr;
    m_needStop = false;
  }
  void CreateText() { m_inCreateText = true; }

 private:
  Sequence Run() override {
    for (RagdollPart* part : Trunk()) {
      part->rigidbody().SetVelocity({0, 0});
      part->SetGravityScale(0.1f);
    }
    // Relies on SetUp having placed and turned the bolt: the first mark lies 2 units ahead of it.
    m_targetPos = m_bolt->Position() + m_bolt->Right() * FIRST_OVERSHOOT;
    SetSpeed(0.25f);
    Launch(ReturnTime(SLOW_FOR));
    Launch(StartBoltDrop(DROP_AFTER));
    After(IMPACT_AFTER, [] { SoundManager::PlaySoundWeapon(nullptr, M_ARBALETALITY_IMPACT, 1, false); });
    co_return;
  }

  Sequence ReturnTime(float slowFor) {
    co_await Seconds(slowFor);
    for (RagdollPart* part : Trunk()) part->SetGravityScale(0.5f);
    SetSpeed(1);
    // From here on the next part of the dummy that the magic bolt touches keeps it.
    m_needStop = true;
  }

  // Flies on past its mark, spins round until it faces the belly, homes on it and goes through, and again.
  void Fly() {
    Object& bolt = *m_bolt;
    const Vec2 belly = body1().Position();
    // Has to come before the mark is chosen below: the bolt then points at the belly, and a mark 1
    // to 2 units along its heading lies on the far side.
    if (m_moveToRagdoll) bolt.SetAngle(AngleOf(belly - bolt.Position()));
    if (!m_isRotate) {
      const Vec2 target = m_moveToRagdoll ? belly : m_targetPos;
      if (Distance(bolt.Position(), target) < REACH) {
        // Reaching the belly sets a new mark beyond it and the bolt flies on; reaching such a mark
        // starts the spin. Both clear m_moveToRagdoll, and only the end of the spin sets it again.
        if (m_moveToRagdoll) {
          m_targetPos = bolt.Position() + bolt.Right() * Random::Range(1, 2);
        } else {
          m_isRotate = true;
          m_rotateDir = Random::Int(0, 99) < 50 ? 1 : -1;
        }
        m_moveToRagdoll = false;
      }
    }
    if (m_isRotate) {
      bolt.SetAngle(bolt.Angle() + SPIN_SPEED * Time::Delta() * m_rotateDir);
      const Vec2 toBelly = belly - bolt.Position();
      // A bolt right on the belly has no direction to compare, so it counts as aimed. Otherwise
      // the window is 40 degrees wide, while a spin step at 60 frames a second is about 33, so the
      // spin does not easily skip over it.
      if (Length(toBelly) < 1e-5f || std::abs(DeltaAngle(bolt.Angle(), AngleOf(toBelly))) < AIM_DEGREES) {
        m_isRotate = false;
        m_moveToRagdoll = true;
      }
    }
    // Runs in every phase, so the bolt also moves along its changing heading while it spins and
    // draws a small loop.
    bolt.SetPosition(bolt.Position() + bolt.Right() * (m_speed * Time::Delta()));
  }

  Sequence StartBoltDrop(float after) {
    co_await Seconds(after);
    // There is no wait between the drops, so all of them appear in one frame; the random start,
    // aim and speed of 32 to 40 set them apart.
    for (int drop = 0; drop < m_countBolt; ++drop) {
      const Vec2 belly = body1().Position();
      const Vec2 start{Random::Range(belly.x - 4, belly.x + 4), Random::Range(6, 9)};
      const Vec2 aim{Random::Range(belly.x - 2, belly.x + 2), belly.y};
      Object& bolt = Spawn(m_dropBoltPref, start, AngleOf(aim - start));
      bolt.Get<Body>().SetVelocity(bolt.Right() * (DROP_SPEED * Random::Range(0.8f, 1)));
    }
  }

  Ref<Object> m_bolt;
  Template m_dropBoltPref;
  int m_countBolt = 2;
  float m_speed = 1;
  Vec2 m_targetPos;
  int m_rotateDir = 1;
  bool m_isRotate = false, m_moveToRagdoll = false, m_needStop = false, m_inCreateText = false;
  float m_textDelay = WORD_DELAY;
};

// The magic bolt: it fades in, and bleeds whatever part of the dummy it passes through.
class MArbaletalityBolt : public Component {
 public:
  void Update() override {
    m_alpha = std::min(m_alpha + Time::Delta(), 1.f);
    Get<Sprite>().SetAlpha(m_alpha);
  }

  void OnTriggerEnter(Collider& other) override {
    if (m_done || !other.object().HasTag("Player")) return;
    // The bolt must be placed below the scene's object. The scene is looked up before Stick, which
    // moves the bolt under the part it hit.
    auto& scene = object().GetAbove<MArbaletality>();
    DecalManager::instance().SpawnAllBlood(nullptr, other.object().Position(), object().Right());
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), CROSSBOW_HIT_RAGDOLL);
    // Until the scene gives leave, a hit only draws blood and a sound, and the bolt passes on to
    // the next part.
    if (!scene.NeedStop()) return;
    scene.NullBolt();
    Get<Trail>().SetEmitting(false);
    m_done = true;
    Stick(object(), other.object());
  }

 private:
  float m_alpha = 0;
  bool m_done = false;
};

// A bolt that rains down: below the middle of the room it sticks in the floor or in the dummy, and the word follows.
class MArbaletalityDropBolt : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    // Contacts in the upper half are ignored, so a bolt that starts at a height of 6 to 9 cannot
    // stick in a wall or a raised limb up there.
    if (object().Position().y >= 0) return;
    auto* scene = FatalityManager::instance().currentFatality()->TryGet<MArbaletality>();
    if (other.object().HasTag("walls")) {
      Get<Body>().Remove();
      Get<Collider>().Remove();
      Land(scene);
      // Replaces the height of the contact with one just around the floor, so that the bolts stand
      // in it at slightly different depths.
      object().SetPosition({object().Position().x, Random::Range(-4.8f, -4.7f)});
    } else if (other.object().HasTag("Player") && !m_done) {
      m_done = true;
      DecalManager::instance().SpawnAllBlood(nullptr, other.object().Position(), {0, 1});
      Land(scene);
      Stick(object(), other.object());
    }
    Get<Trail>().SetEmitting(false);
  }

 private:
  void Land(MArbaletality* scene) {
    object().Child("impact").SetActive(true);
    if (scene) scene->CreateText();
  }

  bool m_done = false;
};

}  // namespace

REGISTER_COMPONENT(MArbaletality);
REGISTER_COMPONENT(MArbaletalityBolt);
REGISTER_COMPONENT(MArbaletalityDropBolt);

}  // namespace zorvath
