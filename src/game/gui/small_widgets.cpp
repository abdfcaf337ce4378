// Widgets that do one thing each, and that only content calls.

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
REGISTER_COMPONENT(ZoomButton);
REGISTER_COMPONENT(DestroyerButtonImg);
REGISTER_COMPONENT(DummyHealthMultMenu);

}  // namespace zorvath
