#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/gui/skins/skin.h"

namespace zorvath {

// Makes its object's sprite or particles follow the skin that is worn, each time that the object is switched on.
//
//   BloodSwitcher: {}                       tints a stain that is drawn in greys with the skin's blood
//   BloodSwitcher: {m_shows: debris}        makes particles of what the skin is made of
//   BloodSwitcher: {m_shows: picture, m_pictures: {default: [log.svg#half], Robot: [robot.svg#half]}}
class BloodSwitcher : public Component {
 public:
  enum class Shows { tint, debris, picture };

  void ChangeBlood();

  void Declare(Fields& fields) override;
  void OnActivate() override { ChangeBlood(); }

 private:
  Shows m_shows = Shows::tint;
  SkinPictures m_pictures;
};

// Puts the worn skin's blood over a finishing scene's word, every frame after all else.
//
//   SpikalityWordBloodSwitcher: {m_blood: word/blood, m_wordSprite: {default: [x.svg#blood], Robot: [x.svg#oil]}}
class SpikalityWordBloodSwitcher : public Component {
 public:
  void Declare(Fields& fields) override;
  void AfterUpdate() override;

 private:
  Ref<Sprite> m_blood;
  SkinPictures m_wordSprite;
};

}  // namespace zorvath
