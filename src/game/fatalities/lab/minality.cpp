#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

constexpr Vec2 FIELD_CENTRE{0, -1};
constexpr int BLASTS_TO_BREAK = 6;
constexpr float FLING_IMPULSE = 2, BLAST_IMPULSE = 0.5f;

// The mine's scene: the trunk is flung in slow motion into a field of sticky mines that pops up round it
// and spells the title.
class Minality : public FatalityScene {
 public:
  void CountBlast() {
    if (++m_explosedMines >= BLASTS_TO_BREAK) ragdoll().BreakApart();
  }

  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_field, m_mines, m_topLeft, m_spacing);
  }

 private:
  Sequence Run() override {
    object().SetPosition(FIELD_CENTRE);
    Launch(ShowRandomMines());
    body1().SetImpuls(Normalized(-body1().Position()) * FLING_IMPULSE);
    PlayShared(FatalitySoundType::GRAVITALITY_SHOW);
    co_await SlowMotion(0.3f, 1);
    Announce();
  }

  struct Place {
    Vec2 position;
    const Template* mine;
  };

  std::vector<Place> MinePlaces() const {
    std::vector<Place> places;
    for (std::size_t row = 0; row < m_field.size(); ++row) {
      for (std::size_t column = 0; column < m_field[row].size(); ++column) {
        const auto mine = m_mines.find(std::string(1, m_field[row][column]));
        if (mine != m_mines.end()) places.push_back({m_topLeft + m_spacing * Vec2(column, row), &mine->second});
      }
    }
    return places;
  }

  Sequence ShowRandomMines() {
    std::vector<Place> hidden = MinePlaces();
    while (!hidden.empty()) {
      co_await NextFrame();
      for (int batch = Random::Int(3, 9); batch > 0 && !hidden.empty(); --batch) {
        std::swap(Random::Pick(hidden), hidden.back());
        hidden.back().mine->Instantiate(object().ToWorld(hidden.back().position), &object());
        hidden.pop_back();
      }
    }
  }

  // A map of the field, a string a row, and the mine that each letter on it stands for.
  std::vector<std::string> m_field;
  std::map<std::string, Template> m_mines;
  Vec2 m_topLeft{}, m_spacing{};
  int m_explosedMines = 0;
};

// Sticks to a part that touches it, and blows it away half a second later. Each touch makes a blast of its own.
class MinalityMine : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_explosion, m_art, m_armed); }
  void OnCreate() override { m_minality = object().GetAbove<Minality>(); }

  void OnTriggerEnter(Collider& other) override {
    if (auto* part = other.TryGet<RagdollPart>()) Launch(StickAndBlow(part));
  }

 private:
  Sequence StickAndBlow(Ref<RagdollPart> part) {
    co_await NextFrame();
    object().SetParent(&part->object());
    m_armed->SetActive(true);
    co_await Seconds(0.5f);
    if (IsDoomed()) co_return;

    FatalityScene::Spawn(m_explosion, Position()).DestroyAfter(0.4f);
    m_art->SetActive(false);
    part->SetImpuls(Normalized(part->Position() - Position()) * BLAST_IMPULSE);
    SoundManager::PlayMineExplosion();
    m_minality->CountBlast();
    object().DestroyAfter(0.4f);
  }

  Template m_explosion;
  Ref<Object> m_art, m_armed;
  Ref<Minality> m_minality;
};

}  // namespace

REGISTER_COMPONENT(Minality);
REGISTER_COMPONENT(MinalityMine);

}  // namespace zorvath
