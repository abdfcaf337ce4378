/*
 * Puts a warning sign by the wall or block handed to SetUp, then shows the word with its sounds.
 * SetUp also records whether the sign hangs from the ceiling, which Run reads later to place the
 * word, so SetUp has to come first. A block is moved to the "fatality" layer for the scene, and
 * OnDestroy puts it on "Default".
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/fatalities/fatality_scene.h"

namespace zorvath {
namespace {

using enum FatalitySoundType;

// A wall's centre lies beyond these.
constexpr Vec2 ROOM_REACH{9, 4};
constexpr float SIGN_INSET = 1.5f;
constexpr Vec2 SIGN_ON_BLOCK{0.5f, -0.5f};
// Below a sign that hangs from the ceiling.
constexpr Vec2 WORD_UNDER_SIGN{0, -1.2f};

// The walls' scene: the wall that did it grins, and the warning sign arrives too late.
class Wallality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_sign);
  }

  void SetUp(Object* wall) override {
    // The sign stays here when there is no wall; PointAtWall then changes only the axes on which
    // the wall lies beyond ROOM_REACH.
    m_sign->object().SetPosition(ragdoll().GetPos());
    if (!wall) return;
    wall->Name() == "block(Clone)" ? PointAtBlock(*wall) : PointAtWall(wall->Position());
  }

  void OnDestroy() override {
    if (m_block) m_block->SetLayerOfSubtree("Default");
  }

 private:
  Sequence Run() override {
    PlayShared(WALLALITY_SHOW);
    co_await SlowMotion(0.3f, 0.3f);
    co_await Seconds(0.5f);
    ShowWord(m_signHangs ? WORD_UNDER_SIGN : ClearOfTrunk());
    PlayShared(WALLALITY_TEXT);
    Announce();
  }

  void PointSideways(float side) {
    m_sign->SetTrigger("right");
    m_sign->object().SetLocalScale({side, 1});
  }

  void PointAtWall(Vec2 wall) {
    Vec2 place = m_sign->Position();
    if (std::abs(wall.x) >= ROOM_REACH.x) {
      Child(wall.x > 0 ? "wall_right" : "wall_left").SetActive(true);
      PointSideways(Sign(wall.x));
      // A wall at (10, 0) puts the sign at x = 8.5 and leaves its height at the trunk's.
      place.x = wall.x - Sign(wall.x) * SIGN_INSET;
    }
    if (std::abs(wall.y) >= ROOM_REACH.y) {
      Child(wall.y > 0 ? "wall_top" : "wall_bot").SetActive(true);
      m_sign->SetTrigger(wall.y > 0 ? "top" : "bottom");
      m_signHangs = wall.y > 0;
      place.y = wall.y - Sign(wall.y) * SIGN_INSET;
    }
    m_sign->object().SetPosition(place);
  }

  void PointAtBlock(Object& block) {
    m_block = block;
    block.SetLayerOfSubtree("fatality");
    const Vec2 trunk = ragdoll().GetPos();
    // The vector from the block's nearest point to the trunk. With a block from 0 to 2 across and
    // a trunk at x = 3 level with it, this is (1, 0), and the sign points left, at the block. A
    // trunk inside the bounds gives zero, and no trigger is set.
    const Vec2 outside = trunk - block.Get<Collider>().Bounds().Clamp(trunk);
    if (outside.x != 0) PointSideways(-Sign(outside.x));
    if (outside.y != 0) m_sign->SetTrigger(outside.y > 0 ? "bottom" : "top");
    m_sign->object().SetPosition(block.Position() + SIGN_ON_BLOCK);
  }

  Ref<Animator> m_sign;
  Ref<Object> m_block;
  bool m_signHangs = false;
};

}  // namespace

REGISTER_COMPONENT(Wallality);

}  // namespace zorvath
