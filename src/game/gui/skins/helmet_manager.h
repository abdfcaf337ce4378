#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace zorvath {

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
  // Does nothing to a head that is already bare.
  void BreakHelmet();
  // For developers: leaves only the first helmet open.
  void ResetOpenHelmets();

  void Declare(Fields& fields) override;

 private:
  bool Exists(int id) const { return id >= 0 && id < HelmetsCount(); }

  std::vector<SpriteImage> m_helmetsPref;
  Template m_brokenHelmetPref;
  bool m_openAllHelmets = false;
};

}  // namespace zorvath
