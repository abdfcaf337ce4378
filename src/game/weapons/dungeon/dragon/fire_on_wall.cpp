/*
 * Ties the end of a fire patch to its flames: when WallPatch calls Disappear they begin to fade,
 * and the patch destroys itself once they are gone.
 */
#include "game/achievements/dungeon_hooks.h"
#include "game/weapons/dungeon/dragon/dragon_material_changer.h"
#include "game/weapons/dungeon/dragon/wall_patch.h"

namespace zorvath {

// The flames that the fire dragon leaves on a wall.
class FireOnWall : public WallPatch {
 public:
  FireOnWall() : WallPatch(DragonType::FIRE) {}

  void Declare(Fields& fields) override {
    WallPatch::Declare(fields);
    DECLARE_FIELDS(fields, m_flames);
  }

  // This has to come before the first Update, which destroys a patch whose flames are not live.
  void OnCreate() override { m_flames->Show(); }

  void Update() override {
    WallPatch::Update();
    if (!m_flames->IsLive()) object().Destroy();
  }

 private:
  void Disappear() override { m_flames->Hide(); }
  void OnHit(RagdollPart&, bool) override { Achievement193::Progress(); }

  Ref<DragonMaterialChanger> m_flames;
};

REGISTER_COMPONENT(FireOnWall);

}  // namespace zorvath
