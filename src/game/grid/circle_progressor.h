#pragma once

#include <vector>

#include "game/gui/progressor.h"

namespace zorvath {

// The ring that shows what a weapon has left, as an arc in the Mesh on its object. Its template is grid/ring.
class CircleProgressor : public Progressor {
 public:
  void SetVals(float share);
  void SetVals(int curr, int max) override;
  float share() const { return m_share; }
  void SetBarColorMoreAmmo() override;
  void SetGreenBarColor() override;
  // Of the arc and of the track that it runs in.
  void SetLayer(SortingLayer layer, int order);

  void Declare(Fields& fields) override;
  void OnCreate() override { Draw(); }

 private:
  void Draw();

  // The arc of a full ring, and where it starts.
  float m_maxDegrees = 360, m_startDegrees = 90;
  float m_innerRadius = 2, m_width = 0.04f;
  float m_share = 1;
};

class Drawable;
class Sprite;

// What a weapon draws: its sprites, leaving out those of its ammunition rings, and the rings' own pictures.
struct WeaponPictures {
  std::vector<Sprite*> sprites;
  std::vector<Drawable*> rings;
};
WeaponPictures PicturesOf(Object& weapon);

}  // namespace zorvath
