#include "engine/render/trail.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/weapons/dungeon/arbalest/arbalet.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr float SPIN_SPEED = 2000, AIM_DEGREES = 20, REACH = 0.4f, DROP_SPEED = 40, FLOOR_Y = -4.7f;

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

 private:
  Sequence Run() override {
    for (RagdollPart* part : Trunk()) {
      part->rigidbody().SetVelocity({0, 0});
      part->SetGravityScale(0.1f);
    }
    Launch(Sew());
    After(2.2f, [] { SoundManager::PlaySoundWeapon(nullptr, M_ARBALETALITY_IMPACT, 1, false); });
    co_await SlowMotion(0.25f, 1);

    for (RagdollPart* part : Trunk()) part->SetGravityScale(0.5f);
    m_needStop = true;
    co_await Seconds(3);
    for (int bolt = 0; bolt < m_countBolt; ++bolt) Launch(DropBolt());
    co_await Until([this] { return m_boltLanded; });
    co_await Seconds(2);
    Conclude();
  }

  void Advance() { m_bolt->SetPosition(m_bolt->Position() + m_bolt->Right() * (m_speed * Time::Delta())); }
  float AimError() const { return DeltaAngle(m_bolt->Angle(), AngleOf(body1().Position() - m_bolt->Position())); }

  // Flies on, spins round, homes on the belly and goes through it, until it is told to stick.
  Sequence Sew() {
    for (float overshoot = 2;; overshoot = Random::Range(1, 2)) {
      for (float flown = 0; flown < overshoot; flown += m_speed * Time::Delta()) {
        Advance();
        co_await NextFrame();
      }
      const float spin = EitherWay() * SPIN_SPEED;
      for (; std::abs(AimError()) >= AIM_DEGREES; co_await NextFrame()) {
        m_bolt->SetAngle(m_bolt->Angle() + spin * Time::Delta());
      }
      for (; Distance(m_bolt->Position(), body1().Position()) >= REACH; co_await NextFrame()) {
        m_bolt->SetAngle(m_bolt->Angle() + AimError());
        m_bolt->SetPosition(MoveTowards(m_bolt->Position(), body1().Position(), m_speed * Time::Delta()));
      }
      Spray(body1().Position(), m_bolt->Right());
      SoundManager::PlaySoundWeapon(Get<SoundSource>(), CROSSBOW_HIT_RAGDOLL);
      if (m_needStop) break;
    }
    m_bolt->Get<Trail>().SetEmitting(false);
    m_bolt->SetParent(&body1().object());
  }

  Sequence DropBolt() {
    const Vec2 belly = body1().Position();
    const Vec2 start{belly.x + Random::Range(-4, 4), Random::Range(6, 9)};
    Object& bolt = Spawn(m_dropBoltPref, start, AngleOf(belly + Vec2(Random::Range(-2, 2), 0) - start));
    const float speed = DROP_SPEED * Random::Range(0.8f, 1);
    for (; bolt.Position().y > FLOOR_Y; co_await NextFrame()) {
      bolt.SetPosition(bolt.Position() + bolt.Right() * (speed * Time::Delta()));
      if (RagdollPart* part = PieceNear(bolt.Position())) {
        Spray(part->Position(), {0, 1});
        bolt.SetParent(&part->object());
        break;
      }
    }
    bolt.Get<Trail>().SetEmitting(false);
    bolt.FindChild("impact")->SetActive(true);
    m_boltLanded = true;
  }

  static RagdollPart* PieceNear(Vec2 point) {
    for (RagdollPart* part : Trunk()) {
      if (Distance(part->Position(), point) < REACH) return part;
    }
    return nullptr;
  }

  Ref<Object> m_bolt;
  Template m_dropBoltPref;
  int m_countBolt = 2;
  float m_speed = 1;
  bool m_needStop = false, m_boltLanded = false;
};

}  // namespace

REGISTER_COMPONENT(MArbaletality);

}  // namespace zorvath
