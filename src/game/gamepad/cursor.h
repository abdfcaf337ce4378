#pragma once

#include <array>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/gamepad/my_input_manager.h"

namespace zorvath {

class Image;

// The pointer that the left stick moves while the player picks placed weapons. It is kept in canvas pixels round the
// middle of the screen, and the grid points where it is.
class ControllerMouse : public Component, public Single<ControllerMouse> {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

  // In the world.
  Vec2 WorldPosition() const;
  // Puts the cursor over a world point, as on a weapon just dropped.
  void SetPosition(Vec2 world);
  // The picture shows only while the pad is the device.
  void IconShow(bool show);

 private:
  void UpdateInput(InputType type);
  void CursorUpdate();
  void Place();

  float m_mouseSpeed = 8;
  Vec2 m_mousePos{0, 0};
  bool m_needUpdate = false;
  InputType m_prevType = InputType::GAMEPAD;
};

// Owns the prompts of the pad's buttons beside a weapon: one at its top, one at its bottom.
class ControllerIcons : public Component, public Single<ControllerIcons> {
 public:
  enum class Place { top, bottom };

  void Declare(Fields& fields) override;
  void OnCreate() override;

  // The prompt of A, B, X or Y at a place of a weapon, `offset` world units from its top left corner.
  void ShowIcon(PadButton button, Place place, Object& anchor, Vec2 offset);
  void HideIcon(Place place);
  void HideAllIcons();
  // For the grid, which builds without the interface too.
  static void TryShow(PadButton button, Place place, Object& anchor, Vec2 offset);
  static void TryHide(Place place);
  // A's prompt over the weapon in hand, or over one just picked up.
  static void ShowHandPrompt(Object& weapon, Vec2 size);

 private:
  void UpdateButton(InputType type);
  Object& Holder(Place place) const { return *(place == Place::top ? m_top : m_bottom); }

  Template m_buttonA, m_buttonB, m_buttonX, m_buttonY;
  Ref<Object> m_top, m_bottom;
};

// One prompt, which follows its weapon as it turns and mirrors.
class ControllerIcon : public Component {
 public:
  void AfterUpdate() override;

  void SetAnchorObject(Object& anchor);
  void SetOffset(Vec2 offset) { m_offset = offset; }
  Object* anchorObject() const { return m_anchorObject.get(); }
  Vec2 anchorSize() const { return m_anchorSize; }
  // Where it stands in the world, for an anchor of that size, angle and mirroring.
  static Vec2 AngleDependOffset(Vec2 size, float degrees, bool mirrored);

 private:
  Ref<Object> m_anchorObject;
  Vec2 m_anchorSize{0, 0}, m_offset{0, 0};
};

// The d-pad in a corner of the screen: what each direction opens while building, or which speed it picks in play. The
// direction last pressed lights up and fades.
class DPadIcon : public Component, public Single<DPadIcon> {
 public:
  enum class DpadType { SPEED, MENUS };
  enum class DpadButton { Top, Buttom, Left, Right };

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

  void Show(DpadType type, DpadButton button, bool withoutFade);
  void ShowDpad(bool show);
  void SetDPadType(DpadType type);
  void StartFade() { m_needUpdateFade = true; }
  void ResetFade();
  // The labels of the set in use at rest, and no direction lit.
  void HideAllIcons();

 private:
  void UpdateInput(InputType type);
  void SetAlpha(float alpha);

  std::array<Ref<Object>, 4> m_highlights;
  Ref<Object> m_speed, m_menus;
  Ref<Object> m_current;
  DpadType m_currentSet = DpadType::SPEED;
  float m_fadeAlpha = 1;
  float m_fadeSpeed = 0.02f;
  bool m_needUpdateFade = false;
};

}  // namespace zorvath
