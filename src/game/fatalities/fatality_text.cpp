#include "game/fatalities/fatality_text.h"

#include "game/core/sound/fatality_sound.h"

namespace zorvath {
namespace {

constexpr Vec2 START{0, 7};
// The share of the remaining way that it covers in a second.
constexpr float EASING = 6;
constexpr float SNAP_DISTANCE = 0.05f;

}  // namespace

FatalityText& FatalityText::Create(const Template& word, Vec2 endPoint, Object& parent) {
  FatalitySound::PlayFatalitySound(FatalitySoundType::SHOTGUNALITY_SHOW_TEXT);
  auto& text = word.Instantiate(START, &parent).Add<FatalityText>();
  text.m_endPos = endPoint;
  return text;
}

void FatalityText::Update() {
  Vec2 position = Lerp(Position(), m_endPos, EASING * Time::Delta());
  if (position.y - m_endPos.y < SNAP_DISTANCE) {
    position.y = m_endPos.y;
    SetEnabled(false);
  }
  object().SetPosition(position);
}

}  // namespace zorvath
