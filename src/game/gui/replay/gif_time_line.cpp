/*
 * Turns the dragging of three handles into a trim and a shown frame of the replay. Each handle
 * only reports where it is wanted; the bar limits that position, moves the handle and passes it to
 * GIFPreviewGUI as a share of the width.
 */
#include "game/gui/replay/gif_time_line.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/gui/replay/gif_preview_gui.h"

namespace zorvath {

REGISTER_COMPONENT(GIFPreviewDragable);
REGISTER_COMPONENT(GifPreviewProgressBar);

void GIFPreviewDragable::Declare(Fields& fields) {
  Control::Declare(fields);
  DECLARE_FIELDS(fields, m_idleColor, m_overColor, m_downColor);
}

void GIFPreviewDragable::Update() {
  Get<Image>().SetColor(IsPressed() ? m_downColor : IsHovered() ? m_overColor : m_idleColor);
}

void GIFPreviewDragable::OnDown() {
  // Remembers where on the handle the press landed, so that OnDrag moves it by the difference and
  // it does not jump to the pointer.
  m_grip = PressPoint().x;
  dragged.Fire(X());
}

void GifPreviewProgressBar::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_startLimit, m_endLimit, m_pos, m_kept, m_width);
}

void GifPreviewProgressBar::OnCreate() {
  // With the end at 100, a start dragged to 90 stops at 68, which is OFFSET short of it.
  m_startLimit->dragged.Subscribe(
      *this, [this](float x) { Trim(std::max(std::min(x, m_endLimit->X() - OFFSET), 0.f), m_endLimit->X()); });
  m_endLimit->dragged.Subscribe(
      *this, [this](float x) { Trim(m_startLimit->X(), std::min(std::max(x, m_startLimit->X() + OFFSET), m_width)); });
  m_pos->dragged.Subscribe(*this, [this](float x) { Scrub(x); });
}

void GifPreviewProgressBar::ResetPosition() {
  // The trim is widened first, since Scrub would otherwise hold 0 at the old start limit.
  Trim(0, m_width);
  Scrub(0);
}

void GifPreviewProgressBar::Trim(float start, float end) {
  m_startLimit->SetX(start);
  m_endLimit->SetX(end);
  m_kept->object().SetLocalPosition({(start + end) / 2, 0});
  m_kept->SetSize({end - start, m_kept->Size().y});

  GIFPreviewGUI& replay = GIFPreviewGUI::instance();
  replay.UpdateStartFrame(start / m_width);
  replay.UpdateEndFrame(end / m_width);
  // Scrub stops the playback through UpdatePreviewImg, so it is skipped while the replay plays. A
  // moved end still counts at once, because PlayBack checks it on each step.
  if (!replay.inGifPlay()) Scrub(m_pos->X());
}

void GifPreviewProgressBar::Scrub(float x) {
  m_pos->SetX(std::clamp(x, m_startLimit->X(), m_endLimit->X()));
  GIFPreviewGUI::instance().UpdatePreviewImg(m_pos->X() / m_width);
}

}  // namespace zorvath
