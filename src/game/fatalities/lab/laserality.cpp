#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "game/fatalities/fatality_scene.h"
#include "game/gui/skins/skin.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

// In the chest's frame.
constexpr Vec2 CUTTING_CENTRE{0.1f, -0.1f};
constexpr int CUBE_COLUMNS = 3;

// The lasers' scene: a flying chef dices the trunk into fifteen cubes.
class Laserality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_animator, m_cube, m_laseralityParts, m_firstCube, m_cubeSize);
    DECLARE_ACTIONS(fields, &Laserality::ShowBrokenRagdoll);
  }

 private:
  Sequence Run() override {
    HoldTrunk();
    m_curSkin = &m_laseralityParts.Current();
    object().SetPose(body0().object().ToWorld(CUTTING_CENTRE), body0().object().Angle());
    Play(LASERALITY_SHOW);
    After(2, [this] { Play(LASERALITY_HIT); });
    co_await Until([this] { return m_animator->HasEnded(); });
    m_animator->SetEnabled(false);

    for (const Ref<Body>& cube : m_arrParts) Scatter(*cube);
    ShowWord();
    PlayShared(LASERALITY_TEXT);
    co_await Seconds(0.5f);
    Announce();
  }

  void ShowBrokenRagdoll() {
    // The cubes are as large as the trunk is drawn.
    const float scale = body0().object().LocalScale().y;
    for (RagdollPart* part : Trunk()) part->object().SetActive(false);
    for (const SpriteImage& picture : *m_curSkin) {
      const auto [row, column] = std::div(static_cast<int>(m_arrParts.size()), CUBE_COLUMNS);
      const Vec2 place = (m_firstCube + Vec2(column, -row) * m_cubeSize) * scale;
      Object& cube = Spawn(m_cube, object().ToWorld(place), object().Angle());
      cube.SetLocalScale(scale);
      cube.Get<Sprite>().SetImage(picture);
      m_arrParts.emplace_back(cube.Get<Body>());
    }
  }

  // To the left, down, both or not at all.
  static void Scatter(Body& cube) {
    cube.SetKinematic(false);
    cube.SetVelocity(cube.Velocity() / 100.f);
    const Vec2 direction{Random::Int(-1, 0), Random::Int(-1, 0)};
    cube.AddImpulse(Normalized(direction) * static_cast<float>(Random::Int(4, 5)));
  }

  Ref<Animator> m_animator;
  Template m_cube;
  // Row by row from the top.
  SkinPictures m_laseralityParts;
  // The skin's, as the scene began.
  const std::vector<SpriteImage>* m_curSkin = nullptr;
  Vec2 m_firstCube{};
  float m_cubeSize = 1;
  std::vector<Ref<Body>> m_arrParts;
};

}  // namespace

REGISTER_COMPONENT(Laserality);

}  // namespace zorvath
