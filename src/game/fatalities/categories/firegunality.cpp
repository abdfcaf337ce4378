#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/placement_grid.h"

namespace zorvath {
namespace {

using enum WeaponSoundType;

constexpr int PLATFORM_ACHIEVEMENT = 65;
constexpr float CELL_PITCH = 0.61f, WINDOW_HALF_HEIGHT = 0.85f, CRAWL_SPEED = 0.5f;
constexpr float DROP_SPEED = 30;
// After a jackpot: the burst comes so long after it, and the machine calms down so long after that.
constexpr float JACKPOT_BURST = 2, JACKPOT_CALM = 1;

struct Prize {
  WeaponType id = UNKNOWN_WEAPON;
  SpriteImage picture;

  void Declare(Fields& fields) { DECLARE_FIELDS(fields, id, picture); }
};

// A reel: an endless strip of prizes, in an order of its own, behind a window whose middle is the pay line.
class FiregunalityMachineColumn : public Component {
 public:
  void Load(std::vector<Prize> prizes, const Template& cell) {
    m_prizes = std::move(prizes);
    for (Prize& prize : m_prizes) std::swap(prize, Random::Pick(m_prizes));
    for (const Prize& prize : m_prizes) cell.Instantiate(&object()).Get<Sprite>().SetImage(prize.picture);
    TurnTo(0);
  }

  Sequence Spin(float topSpeed, float seconds) {
    float speed = 0;
    for (float time = 0; time < seconds; time += Time::Delta()) {
      speed = MoveTowards(speed, topSpeed, topSpeed / 25);
      TurnTo(m_turned + speed * Time::Delta());
      co_await NextFrame();
    }
    for (; speed >= 1; speed -= topSpeed / 50) {
      TurnTo(m_turned + speed * Time::Delta());
      co_await NextFrame();
    }
    const float rest = std::ceil(m_turned / CELL_PITCH) * CELL_PITCH;
    for (; m_turned < rest; co_await NextFrame()) TurnTo(MoveTowards(m_turned, rest, CRAWL_SPEED * Time::Delta()));
  }

  const Prize& OnPayLine() const {
    return m_prizes[static_cast<std::size_t>(std::lround(m_turned / CELL_PITCH)) % m_prizes.size()];
  }

 private:
  void TurnTo(float turned) {
    m_turned = turned;
    const float period = CELL_PITCH * static_cast<float>(m_prizes.size());
    float place = 0;
    for (Object* cell : object().Children()) {
      const float y = Repeat(place - turned + period / 2, period) - period / 2;
      cell->SetLocalPosition({0, y});
      cell->SetActive(std::abs(y) < WINDOW_HALF_HEIGHT);
      place += CELL_PITCH;
    }
  }

  std::vector<Prize> m_prizes;
  float m_turned = 0;
};

// A prize on its way down. It comes through the ceiling, and lands on what is below.
class FiregunalityWeapon : public Component {
 public:
  void PhysicsStep() override {
    if (Position().y < 2.5f) Get<BoxCollider>().SetTrigger(false);
  }

  void OnContactBegin(const Contact& contact) override {
    if (!contact.other.TryGet<RagdollPart>() || Length(contact.relativeVelocity) <= 1) return;
    FatalityScene::Fountain(3, 1.5f);
    SoundManager::PlaySoundWeapon(Get<SoundSource>(), HM_DAGGER_HIT, 0.7f);
    if (FatalityScene::TrunkPartOf(contact.other)) FatalityScene::ragdoll().BreakApartWithImpulse(contact.point, 1, 1);
  }
};

// The slot machine as it falls. It comes in through the ceiling, and is solid once wholly below it, clear of the
// ceiling's wall; its first knock on the room, on the floor, sounds, raises dust and squashes it.
class FiregunalityMachineLanding : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_hitSound, m_smoke); }
  void Start() override { m_smoke->SetActive(false); }

  void PhysicsStep() override {
    auto& box = Get<BoxCollider>();
    if (box.IsTrigger() && m_inWalls == 0 && Position().y + box.Offset().y + box.Size().y / 2 < Game::GAME_AREA.max.y)
      box.SetTrigger(false);
  }

  void OnTriggerEnter(Collider& other) override { m_inWalls += other.object().HasTag("walls") ? 1 : 0; }
  void OnTriggerExit(Collider& other) override {
    if (other.object().HasTag("walls") && m_inWalls > 0) --m_inWalls;
  }

  void OnContactBegin(const Contact& contact) override {
    if (m_landed || !contact.other.object().HasTag("walls")) return;
    m_landed = true;
    Get<SoundSource>().PlayOneShot(m_hitSound);
    m_smoke->SetActive(true);
    Get<Animator>().SetTrigger("land");
  }

  bool landed() const { return m_landed; }

 private:
  Clip m_hitSound;
  Ref<Object> m_smoke;
  bool m_landed = false;
  int m_inWalls = 0;
};

// The firearms' scene: a slot machine pays out guns, on top of the trunk.
class Firegunality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_door, m_doorPos, m_machine, m_columns, m_prizes, m_cell, m_weaponPref, m_numbers,
                   m_spinSpeed, m_spinTime);
    DECLARE_FIELDS(fields, m_slotStart, m_slotHit, m_jackpot, m_name, m_jackpotFX);
  }

 private:
  Sequence Run() override {
    GameSave::OpenSteamAchievement(PLATFORM_ACHIEVEMENT);
    CountCategoryScene();
    // Nudged off the walls, wherever it lies, until the chest is all but still.
    for (;; co_await NextFrame()) {
      if (std::abs(ragdoll().GetPos().x) > 8) body0().SetImpuls({-0.2f * Sign(ragdoll().GetPos().x), 0});
      if (Length(body0().rigidbody().Velocity()) < 0.05f) break;
    }

    m_door->SetPosition({body1().Position().x, m_door->Position().y});
    m_door->SetActive(true);
    SoundManager::PlaySoundWeapon(m_door->Get<SoundSource>(), NEON_ON, 0.6f, false);
    co_await Seconds(1);
    co_await DropMachine();
    co_await Until([this] { return IsMachineHit(); });
    co_await Spin();
    Launch(PayOut());
    // The arm takes more pulls. The points add up, but nothing more drops.
    while (true) {
      co_await Until([this] { return IsMachineHit(); });
      co_await Spin();
    }
  }

  // It is hurled down well aside of the trunk, and falls as a body.
  Sequence DropMachine() {
    const float trunkX = ragdoll().GetPos().x;
    Object& machine = m_machine->object();
    machine.SetPosition({(trunkX + (trunkX > 0 ? -12.f : 12.f)) / 2, 15});
    machine.SetActive(true);
    for (const auto& column : m_columns) column->Load(m_prizes, m_cell);
    machine.Get<Body>().SetVelocity({0, -DROP_SPEED});
    co_await Until([&machine] { return machine.Get<FiregunalityMachineLanding>().landed(); });
  }

  // Its arm included.
  bool IsMachineHit() const {
    const auto press = PressedAt();
    return press && Rect::Around(m_machine->Position() + Vec2(0.3f, 2.6f), {5, 5.2f}).Contains(*press);
  }

  Sequence Spin() {
    const std::size_t stopped = m_countColumnsStopped + m_columns.size();
    Get<SoundSource>().PlayOneShot(m_slotStart);
    m_machine->Get<SoundSource>().Play(0.2f);
    m_machine->SetTrigger("hit");
    for (const auto& column : m_columns) {
      Launch(SpinColumn(*column));
      co_await Seconds(0.2f);
    }
    co_await Until([this, stopped] { return m_countColumnsStopped == stopped; });
  }

  Sequence SpinColumn(FiregunalityMachineColumn& column) {
    co_await column.Spin(m_spinSpeed, m_spinTime);
    m_points += PlacementGrid::GetCost(column.OnPayLine().id);
    m_numbers->SetText(std::to_string(100000 + m_points % 100000).substr(1));
    Get<SoundSource>().PlayOneShot(m_slotHit);
    // The third reel stops in silence.
    if (++m_countColumnsStopped % m_columns.size() == 2) m_machine->Get<SoundSource>().Stop();
  }

  Sequence PayOut() {
    std::vector<Prize> won;
    won.reserve(m_columns.size());
    for (const auto& column : m_columns) won.push_back(column->OnPayLine());
    const bool jackpot = std::ranges::count(won, won[0].id, &Prize::id) == std::ssize(won);
    if (jackpot) {
      won = m_prizes;
      m_machine->SetTrigger("jackpot");
      Get<SoundSource>().PlayOneShot(m_jackpot, 0.6f);
      Launch(StopJackpot());
    }
    for (const Prize& prize : won) {
      co_await Seconds(0.5f);
      Object& weapon =
          Spawn(m_weaponPref, m_doorPos->Position() + Vec2(Random::Range(-0.2f, 0.2f), 0), Random::Range(0, 360));
      weapon.FindChild("art")->Get<Sprite>().SetImage(prize.picture);
      weapon.Get<Body>().SetVelocity({0, jackpot ? -DROP_SPEED / 2 : -DROP_SPEED});
      if (&prize == &won.front()) Launch(CreateTextOffset(static_cast<float>(won.size())));
    }
  }

  Sequence StopJackpot() {
    co_await Seconds(JACKPOT_BURST);
    m_jackpotFX->SetActive(true);
    co_await Seconds(JACKPOT_CALM);
    m_machine->SetBool("stop", true);
  }

  Sequence CreateTextOffset(float weaponsCount) {
    co_await Seconds(0.25f);
    co_await SlowMotion(0.25f, 1);
    co_await Seconds(weaponsCount * 0.5f);
    ShowWord({0, 2});
    Say(m_name);
  }

  Ref<Object> m_door, m_doorPos, m_jackpotFX;
  Ref<Animator> m_machine;
  std::vector<Ref<FiregunalityMachineColumn>> m_columns;
  std::vector<Prize> m_prizes;
  Template m_cell, m_weaponPref;
  Ref<WorldText> m_numbers;
  float m_spinSpeed = 1, m_spinTime = 10;
  Clip m_slotStart, m_slotHit, m_jackpot, m_name;

  int m_points = 0;
  std::size_t m_countColumnsStopped = 0;
};

}  // namespace

REGISTER_COMPONENT(Firegunality);
REGISTER_COMPONENT(FiregunalityMachineColumn);
REGISTER_COMPONENT(FiregunalityMachineLanding);
REGISTER_COMPONENT(FiregunalityWeapon);

}  // namespace zorvath
