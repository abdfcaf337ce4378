#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/sequence.h"

namespace zorvath {

class Animator;
class Body;
class Ragdoll;

// Puts the chosen helmet on the figure in the door and on the dummy, and knocks it off. A robot wears none.
class HelmetManager : public Component, public Single<HelmetManager> {
 public:
  int HelmetsCount() const { return static_cast<int>(m_helmetsPref.size()); }
  const SpriteImage& GetHelmetImg(int id) const { return m_helmetsPref.at(id); }
  // The stored helmet, open or not; the first when the record names one that does not exist.
  int currentHelmet() const;
  bool IsHelmetOpen(int id) const;

  // Wears and saves another helmet. An id that does not exist is ignored.
  void SetHelmet(int id);
  void SetCurrentHelmet(bool isRagdollInDoor);
  void SetHelmetShowing();
  // Gives the new dummy its helmet, to wear until its head is hurt.
  void Dress(Ragdoll& dummy);
  // Does nothing to a head that is already bare. The piece tumbles off, and fades after a while unless play stops.
  void BreakHelmet();
  // The last piece knocked off; null once it is gone.
  Sprite* lastPiece() const { return m_helmetSpriteRenderer.get(); }
  // For developers: leaves only the first helmet open.
  void ResetOpenHelmets();
  // Would open a helmet at random, but none opens yet.
  void OpenRandomHelmet();

  // The banner that announces a helmet newly opened, which shows for a moment.
  void ShowOpenHelmet(int id);
  bool IsAnnouncing() const { return static_cast<bool>(m_openHelmetAnim); }
  // When play stops: the banner goes, and a piece that has not begun to fade stays as it is.
  void RemoveCoroutines();
  void GoToMenu() { StopSequences(); }

  void Declare(Fields& fields) override;
  void Update() override;

 private:
  bool Exists(int id) const { return id >= 0 && id < HelmetsCount(); }
  Sequence FadeAway();
  Sequence Land(Ref<Body> piece);
  Sequence HideOpenHelmet();

  std::vector<SpriteImage> m_helmetsPref;
  Template m_brokenHelmetPref, m_openHatPref;
  bool m_openAllHelmets = false;
  Ref<Sprite> m_helmetSpriteRenderer;
  Ref<Animator> m_openHelmetAnim;
};

}  // namespace zorvath
