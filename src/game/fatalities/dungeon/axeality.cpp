/*
 * Raises a table under the trunk and throws axes at it from both sides. Run launches the axes one
 * after another, and from then on each flies as a body and reports through its own trigger. An axe
 * that meets the trunk breaks it and flies on; one that meets the table sticks, and calls back to
 * the scene to jolt what lies near.
 */
#include <optional>

#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/dungeon/scene_throws.h"
#include "game/fatalities/fatality_scene.h"
#include "game/weapons/common/blood_stages.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float TABLE_Y = -3.6f, TABLE_SPEED = 3, MAX_VOLUME = 0.5f;
constexpr float THROWER_X = 11, KNOCK_HEIGHT = 0.4f;

// The dungeon axe's scene: the trunk is served on a tavern's table, and the guests throw axes at it.
class Axeality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_table, m_axePref, m_objOnTable, m_axeCount, m_axeImpulse, m_axeImpulsRadius);
  }

  void Update() override {
    auto& tavern = Get<SoundSource>();
    tavern.SetVolume(MoveTowards(tavern.Volume(), MAX_VOLUME, Time::Delta()));
  }

  // The reach is a box, not a circle, and the push has the same strength anywhere inside it. With
  // the default radius and impulse of 1, a dish 0.6 aside and 0.3 above the axe gets about (0.89,
  // 0.45), while one 0.5 above it is out of reach. Trunk pieces get a tenth of that.
  void AxeInTable(Vec2 axe) {
    const auto knock = [&](const Object& thing) -> std::optional<Vec2> {
      const Vec2 offset = thing.Position() - axe;
      if (std::abs(offset.x) > m_axeImpulsRadius || std::abs(offset.y) > KNOCK_HEIGHT) return std::nullopt;
      return Normalized(offset) * m_axeImpulse;
    };
    for (RagdollPart* part : Trunk()) {
      if (const auto impulse = knock(part->object())) part->SetImpuls(*impulse * 0.1f);
    }
    for (const Ref<Object>& dish : m_objOnTable) {
      if (const auto impulse = knock(*dish)) KnockOver(*dish, *impulse);
    }
  }

 private:
  Sequence Run() override {
    co_await LetTrunkSettle(0.5f, 0.9f);
    m_table->SetActive(true);
    // The table has to start below TABLE_Y: if it is already there, the loop is skipped and never
    // brings it under the chest. While it rises, it follows the chest sideways.
    while (m_table->Position().y < TABLE_Y) {
      const float y = MoveTowards(m_table->Position().y, TABLE_Y, TABLE_SPEED * Time::Delta());
      m_table->SetPosition({body0().Position().x, y});
      co_await NextFrame();
    }

    for (int axe = 0; axe < m_axeCount; ++axe) {
      if (axe > 0) co_await Seconds(Random::Range(0.1f, 0.3f));
      CreateAxe(axe);
    }
    // Nothing waits for the axes to land, so the last ones may still be in the air here.
    Conclude();
  }

  void CreateAxe(int index) const {
    const float side = -EitherWay(FIFTY_OR_LESS);
    const Vec2 source{side * THROWER_X, Random::Range(0, 4)};
    const Vec2 target = m_table->Position() + Vec2(Random::Range(-2, 2), 0);
    const float flightTime = scene_throws::FlightTime(source, target, Random::Range(5, 15));
    // The odd half turn brings the axe in upside down from how it started: a draw of 3 makes 2.5
    // turns, or 900 degrees a second over a flight of one second.
    const float turns = static_cast<float>(Random::Int(3, 6)) - 0.5f;

    Object& axe = Spawn(m_axePref, source);
    axe.SetLocalScale({-side, 1});
    axe.Get<Body>().SetVelocity(ThrowVelocity(source, target, flightTime));
    axe.Get<Body>().SetAngularVelocity(side * turns * 360 / flightTime);
    // Each axe is lifted two layers above the one before, so that later axes are drawn over
    // earlier ones.
    for (Sprite* sprite : axe.GetAllBelow<Sprite>()) sprite->SetOrder(sprite->Order() + index * 2);
  }

  static void KnockOver(Object& dish, Vec2 impulse) {
    auto& body = dish.Get<Body>();
    // Has to come before the impulse, which a kinematic body would ignore.
    body.SetKinematic(false);
    body.AddImpulse(impulse);
    // The mug stops foaming, and spills.
    if (auto* foam = dish.TryGet<Particles>(); foam && foam->IsEmitting()) {
      foam->Stop();
      // Foam already in the air keeps 40% of its remaining life: a drop aged 1 with a lifetime of
      // 3 now ends at 1.8.
      for (Particles::Particle& drop : foam->Alive()) drop.lifetime = Lerp(drop.age, drop.lifetime, 0.4f);
      dish.FindChild("ps2")->SetActive(true);
    }
  }

  Ref<Object> m_table;
  Template m_axePref;
  std::vector<Ref<Object>> m_objOnTable;
  int m_axeCount = 10;
  float m_axeImpulse = 1, m_axeImpulsRadius = 1;
};

// A thrown axe.
class AxealityBlade : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_blood); }

  void OnTriggerEnter(Collider& other) override {
    auto& body = Get<Body>();
    // Only the table ends an axe's work; until then it can wound several trunk pieces in one
    // flight.
    if (m_stuck) return;
    if (const RagdollPart* part = FatalityScene::TrunkPartOf(other)) {
      // As bloody as chance has it, from 1 to 4.
      m_blood->Get<BloodStages>().Show(Random::Int(1, 4) - 1);
      FatalityScene::Spray(part->Position(), part->Position() - Position());
      SoundManager::PlaySoundWeapon(Get<SoundSource>(), AXE_HIT, 0.4f);
      FatalityScene::ragdoll().BreakApart();
    } else if (other.object().Name() == "table_physics") {
      m_stuck = true;
      // A kinematic body keeps the speed it has, so both speeds are cleared to hold the axe in the
      // wood.
      body.SetType(BodyType::kinematic);
      body.SetVelocity({0, 0});
      body.SetAngularVelocity(0);
      // The table's collider must stay below the object with Axeality, where this lookup finds the
      // scene.
      other.object().GetAbove<Axeality>().AxeInTable(Position());
      SoundManager::PlayMAxeHitTable(Get<SoundSource>(), 0.4f);
    }
  }

 private:
  Ref<Object> m_blood;
  bool m_stuck = false;
};

}  // namespace

REGISTER_COMPONENT(Axeality);
REGISTER_COMPONENT(AxealityBlade);

}  // namespace zorvath
