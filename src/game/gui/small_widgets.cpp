// Widgets that do one thing each, and that only content calls.

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ragdoll/camera/main_camera.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath {
namespace {

// A hidden target. Enough taps reveal it, and arm a killing blow and a bonus for the next mode's wallet.
class ChBt : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_ACTIONS(fields, &ChBt::Clk); }
  void Start() override { Get<Image>().SetColor({0, 0, 0, 0}); }

 private:
  static constexpr int TAPS_TO_ARM = 11;

  void Clk() {
    if (++m_counter < TAPS_TO_ARM) return;
    m_counter = 0;
    Ragdoll::m_oneShotArmed = true;
    Get<Image>().SetColor({1, 1, 1, 1});
  }

  int m_counter = 0;
};

// Keeps a part of the interface as far from an edge or a corner of the screen as it is on a 16:9 one. The canvas is
// laid out for that shape; a squarer screen shows more of it above and below, a wider one beside it, and the bars and
// buttons go out to the screen's edges while the room stays in the middle. `edge` is [0, 1] for the top, [-1, -1] for
// the bottom left corner.
class ScreenEdge : public Component {
 public:
  void Declare(Fields& fields) override { fields.Add("edge", m_edge); }
  // After every OnCreate, which may move it for a tablet.
  void Start() override {
    m_home = object().LocalPosition();
    AfterUpdate();
  }
  void AfterUpdate() override {
    if (!m_home) return;
    const Vec2 place = *m_home + m_edge * Spare();
    if (object().LocalPosition() != place) object().SetLocalPosition(place);
  }

 private:
  // How far the screen reaches beyond the canvas on each side, in canvas pixels.
  static Vec2 Spare() {
    const Vec2 seen = Canvas::FromScreen(Engine::instance().ScreenSize()) - Canvas::FromScreen({0, 0});
    const auto spare = [](float shown, float laidOut) { return std::max((std::abs(shown) - laidOut) / 2, 0.f); };
    return {spare(seen.x, Canvas::SIZE.x), spare(seen.y, Canvas::SIZE.y)};
  }

  Vec2 m_edge{0, 0};
  std::optional<Vec2> m_home;
};

// Lets the desert's camera follow the dummy below the horizon too.
class ZoomButton : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_active);
    DECLARE_ACTIONS(fields, &ZoomButton::TogleZoom);
  }

 private:
  void TogleZoom() {
    m_inZoom = !m_inZoom;
    MainCamera::instance().SetInZoom(m_inZoom);
    m_active->SetActive(m_inZoom);
  }

  Ref<Object> m_active;
  bool m_inZoom = false;
};

// Keeps a button's picture grey until the pointer is over it.
class DestroyerButtonImg : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_img);
    DECLARE_ACTIONS(fields, &DestroyerButtonImg::MouseOver, &DestroyerButtonImg::MouseOut);
  }

 private:
  static constexpr float GREY = 128.f / 255;

  void MouseOver() { m_img->SetColor({1, 1, 1, 1}); }
  void MouseOut() { m_img->SetColor({GREY, GREY, GREY, 1}); }

  Ref<Image> m_img;
};

// Shows what a multiplier would make of the sandbox dummy's health. It does not change the dummy.
class DummyHealthMultMenu : public Component {
 public:
  void Declare(Fields& fields) override {
    DECLARE_FIELDS(fields, m_slider, m_valText, m_totalHealthVal);
    DECLARE_ACTIONS(fields, &DummyHealthMultMenu::OnSliderValChange, &DummyHealthMultMenu::Exit);
  }

 private:
  static constexpr int MAX_TENTHS = 50;
  static constexpr int BASE_HEALTH = 16100;

  void OnSliderValChange() {
    const int tenths = std::max(static_cast<int>(m_slider->Value() * MAX_TENTHS), 1);
    m_valText->SetText(Format("{}", tenths / 10.));
    m_totalHealthVal->SetText(Format("{}", tenths * BASE_HEALTH / 10));
  }
  void Exit() { object().SetActive(false); }

  Ref<Slider> m_slider;
  Ref<Text> m_valText, m_totalHealthVal;
};

}  // namespace

REGISTER_COMPONENT(ChBt);
REGISTER_COMPONENT(ScreenEdge);
REGISTER_COMPONENT(ZoomButton);
REGISTER_COMPONENT(DestroyerButtonImg);
REGISTER_COMPONENT(DummyHealthMultMenu);

}  // namespace zorvath
