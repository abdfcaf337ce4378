#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"
#include "game/gui/skins/skin.h"
#include "game/ragdoll/part_type.h"

namespace zorvath {

class DamageFigurePiece;
class Image;
class Ragdoll;
class Text;

// One gauge of the damage screen: the health of some parts of the dummy, and the pieces of the figure that show them.
class DamageStat : public Component {
 public:
  static constexpr int STEPS_COUNT = 3;

  // From 0 for an intact part to STEPS_COUNT for a destroyed one.
  static int DamageLevel(float life, float maxLife);

  void Declare(Fields& fields) override;
  void Read(const Ragdoll& ragdoll);
  void SetValues(float life, float maxLife);

 private:
  std::vector<PartType> m_parts;
  std::vector<Ref<DamageFigurePiece>> m_pieces;
  std::array<SpriteImage, STEPS_COUNT> m_barLooks;
  Ref<Text> m_text;
  Ref<Image> m_bar;
};

// A piece of the figure on the damage screen, with a picture for each level of damage in the skin that is worn.
class DamageFigurePiece : public Component {
 public:
  void Declare(Fields& fields) override;
  void Show(int level);

 private:
  SkinPictures m_looks;
};

// The damage screen. It follows the dummy during play, and while building shows what became of the last one.
class DamageGUI : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnActivate() override;
  void Update() override;

  void UpdateStats();
  // Takes the first dummy's health. Later dummies leave their predecessor's results standing.
  void InitStats();

 private:
  void ShowRecord();

  Ref<Text> m_currDamage, m_recordDamage;
  Ref<Object> m_tabletBackdrop;
  bool m_statsInited = false;
};

}  // namespace zorvath
