#include "engine/animation/animator.h"
#include "game/core/game.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/grid_element.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

constexpr float FIRST_IMPULSE = 5, IMPULSE_DECAY = 0.2f, LAST_DECAYING_IMPULSE = 0.3f;
constexpr int SPLASHES = 20;
// Of the glove along the spring, once it has settled; upright and across.
constexpr float SETTLED_REACH = 4.6f, SETTLED_REACH_ACROSS = 5.6f;

// How the scene sits on the killing spring's surface. It punches along its own x.
struct Surface {
  Placement placement;
  float angle;
  Vec2 offset;
  bool isWall;
};
constexpr Surface SURFACES[] = {
    {PLACEMENT_FLOOR, 90, {1, 0}, false},
    {PLACEMENT_L_WALL, 0, {0, -1}, true},
    {PLACEMENT_R_WALL, 180, {0, -1}, true},
    {PLACEMENT_CEILING, 270, {-1, 0}, false},
};

// The springs' scene: a far bigger one punches the trunk right across the room and flattens it there.
class Springality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_animator);
    DECLARE_ACTIONS(fields, &Springality::BreakRagdoll);
  }

  // Without a spring it comes out of the floor under the trunk.
  void SetUp(Object* spring) override {
    object().SetPosition({body0().Position().x, Game::GAME_AREA.min.y});
    if (!spring) return;
    const auto* element = spring->TryGet<GridElement>();
    const auto* surface =
        std::ranges::find(SURFACES, element ? element->GetMyPlacement() : PLACEMENT_NONE, &Surface::placement);
    if (surface == std::end(SURFACES)) return;
    m_surface = *surface;
    object().SetPosition(spring->Position() + surface->offset);
  }

 private:
  Sequence Run() override {
    object().SetAngle(m_surface.angle);
    if (m_surface.placement == PLACEMENT_R_WALL) object().SetLocalScale({1, -1});
    m_animator->SetBool("onWalls", m_surface.isWall);
    m_animator->SetTrigger("attack");
    LineTrunkUp();
    m_push = Launch(Push());
    Play(SPRINGALITY_HIT);
    After(0.3f, [this] { Play(SPRINGALITY_DESTRUCTION); });
    co_await Seconds(1);

    ShowWord(ClearOf(MiddleOfReach()));
    PlayShared(SPRINGALITY_TEXT);
    Announce();
  }

  // Halfway from the box to the settled glove: the word goes to the other side of the room's middle.
  Vec2 MiddleOfReach() const {
    return Position() + object().Right() * (m_surface.isWall ? SETTLED_REACH_ACROSS : SETTLED_REACH) * 0.5f;
  }

  // The chest alone is held and set in front of the spring; the rest of the trunk follows it on its joints.
  void LineTrunkUp() {
    const Vec2 at = body0().Position();
    body0().rigidbody().SetKinematic(true);
    body0().object().SetPose(m_surface.isWall ? Vec2(at.x, Position().y) : Vec2(Position().x, at.y),
                             m_surface.isWall ? 180 : 90);
  }

  // A frame later the chest is let go across the spring, and pushed away from it every frame until it breaks.
  Sequence Push() {
    co_await NextFrame();
    Body& chest = body0().rigidbody();
    chest.SetKinematic(false);
    chest.SetFrozen((m_surface.isWall ? Freeze::y : Freeze::x) | Freeze::rotation);
    for (float impulse = FIRST_IMPULSE;; co_await NextFrame()) {
      body0().SetImpuls(object().Right() * impulse);
      if (impulse > LAST_DECAYING_IMPULSE) impulse -= IMPULSE_DECAY;
    }
  }

  void BreakRagdoll() {
    m_push.Stop();
    ragdoll().BreakApart();
    body0().UnfreezPos();
    for (RagdollPart* part : Trunk()) {
      const Vec2 direction = Normalized({Random::Int(-1, 1), Random::Int(-1, 1)});
      part->SetImpuls(direction * static_cast<float>(Random::Int(2, 3)));
    }
    const Vec2 scatter = m_surface.isWall ? Vec2(0.25f, 1) : Vec2(1, 0.25f);
    const Vec2 shift = m_surface.isWall ? Vec2(0.25f, 0) : Vec2(0, 0.25f);
    for (int i = 0; i < SPLASHES; ++i) Bleed(ragdoll().GetPos() + shift, scatter);
  }

  Ref<Animator> m_animator;
  Surface m_surface = SURFACES[0];
  Task m_push;
};

}  // namespace

REGISTER_COMPONENT(Springality);

}  // namespace zorvath
