#pragma once

#include <vector>

#include "engine/render/sprite_image.h"
#include "engine/scene/component.h"

namespace zorvath {

// The desert that the dummy is launched into. It scatters hills, cacti, clouds and stars, and during a flight keeps the
// floor under the dummy, scrolls the far rows, moves clouds ahead, and lets birds fly. The distance signs are built
// a chunk at a time, as the dummy passes each further hundred units. There is one while that mode runs.
class DestroyerMode : public Component, public Single<DestroyerMode> {
 public:
  // Behind the wipe: back to how it was before the flight.
  void Reset();

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void AfterUpdate() override;
  void OnDestroy() override;

 private:
  // Scenery that travels with the camera, and falls behind by the dummy's speed over `divisor` in each frame.
  struct Row {
    Ref<Object> holder;
    float divisor = 1;
    // A row of hills draws from these.
    std::vector<SpriteImage> images;
    float offset = 0;
    void Declare(Fields& fields) { DECLARE_FIELDS(fields, holder, divisor, images); }
  };

  static Object& Plant(Object& holder, const std::vector<SpriteImage>& images, Vec2 position);
  void CreateHills();
  void CreateOneHill(float direction, int startPos);
  void CreateCacti();
  void ScatterClouds();
  void ScatterStars();
  void CentreCloudsOn(float x);

  // Chunk c puts up the signs for 200c + 10 to 200c + 200 metres on that side.
  void CreateSigns(float direction);
  void BuildChunk();

  void UpdateParallax(float speed);
  void UpdateBirds();
  void UpdateStarsAndMoon();

  Template m_backPref, m_miniMapPref, m_birdPref, m_signPref;
  // Hills run from the back to the front.
  std::array<Row, 3> m_hills;
  std::vector<Row> m_sands;
  // A holder's own sprite, which is switched off, tells the sorting of what is planted under it.
  Ref<Object> m_cactusHolder, m_cloudsHolder, m_stars, m_birds, m_moon, m_signsHolder;
  std::vector<SpriteImage> m_cactusList, m_cloudList, m_starsList;
  // To a hundred units of sky.
  int m_countCloud = 20;
  // In metres above the start, and in units.
  float m_moonAltitude = 350, m_startHeight = 100;

  // Chunks built so far, and so the number of the next.
  int m_createdNum = 0;
  float m_cloudsCentre = 0;
  float m_timeToNextBird = 1;
};

}  // namespace zorvath
