#pragma once

#include "engine/ui/control.h"

namespace zorvath {

class Image;

// A handle of the time line. It lights up under the pointer, and tells where the finger wants it.
class GIFPreviewDragable : public Control {
 public:
  void Declare(Fields& fields) override;
  void Update() override;

  float X() const { return object().LocalPosition().x; }
  void SetX(float x) { object().SetLocalPosition({x, object().LocalPosition().y}); }

  // With an x in the bar's frame.
  Event<float> dragged;

 protected:
  void OnDown() override;
  void OnDrag(Vec2) override { dragged.Fire(X() + (PressPoint().x - m_grip) * object().LocalScale().x); }
  bool KeepsDrag() const override { return true; }

 private:
  Color m_idleColor, m_overColor, m_downColor;
  float m_grip = 0;
};

// The replay's time line: two limits that trim the recording, and between them the position that is shown.
// Its origin is the left end of the bar.
class GifPreviewProgressBar : public Component {
 public:
  // The closest that the limits come.
  static constexpr float OFFSET = 32;

  void Declare(Fields& fields) override;
  void OnCreate() override;

  // Back to the first frame of the whole recording.
  void ResetPosition();
  // Follows the playback.
  void ShowPosition(float prc) { m_pos->SetX(prc * m_width); }

 private:
  void Trim(float start, float end);
  void Scrub(float x);

  Ref<GIFPreviewDragable> m_startLimit, m_endLimit, m_pos;
  Ref<Image> m_kept;
  float m_width = 1;
};

}  // namespace zorvath
