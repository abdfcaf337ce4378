#pragma once

#include "engine/scene/component.h"
#include "game/ragdoll/part_type.h"

namespace zorvath {

class RagdollPart;
class Skin;
class Sprite;

// Picks a body part's picture and overlays from its skin, by the state that the part is in.
// On a mere figure, such as the one in the door, it shows the unhurt picture of `m_figurePartType`.
class SkinSwitcher : public Component {
 public:
  void SetSkin(const Skin& skin);
  // 1 lets the unhurt head show its idle face, and 0 stops it.
  void NeedSwitchEmotion(int on);

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  void ShowPart();
  void ShowOverlays();

  PartType m_figurePartType = T_HEAD;

  Ref<const Skin> m_skin;
  Ref<RagdollPart> m_part;
  Ref<Sprite> m_sprite;
  bool m_needSwitchEmotion = false;
};

// Keeps a part's outline in the shape that the current skin gives the part.
class OutlineSkinSwitcher : public Component {
 public:
  void CheckSkin();
  void OnActivate() override { CheckSkin(); }
};

}  // namespace zorvath
