#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/gui/skins/skin.h"

namespace zorvath {

// Knows the skins, which are its children, and dresses each dummy in the current one. Every mode starts with the log.
class SkinManager : public Component, public Single<SkinManager> {
 public:
  SkinEnum skinType() const { return m_currentSkinType; }
  // Throws when the content has no skin of the current type.
  const Skin& skin() const;
  // Null when the content has no skin of that type.
  const Skin* Find(SkinEnum type) const;
  // Every skin is, while the skins are enabled.
  bool IsSkinOpen(SkinEnum type) const;

  // Dresses the live parts of the dummy, and saves the progress.
  void SetSkin(SkinEnum type);
  // Dresses the figure that waits in the door.
  void SetSkinInDoor(SkinEnum type);
  void SetCurrentSkin(bool inDoor);
  // For developers: leaves only the log open.
  void ResetOpenSkins();

  void OnCreate() override;
  void Start() override;

 private:
  std::vector<Ref<Skin>> m_skins;
  std::vector<int> m_openSkinIndex;
  SkinEnum m_currentSkinType = SkinEnum::LogSkin;
};

}  // namespace zorvath
