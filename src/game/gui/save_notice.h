#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace zorvath {

// Tells the player, for a few seconds, that a save of theirs has not reached the disk: their progress or a mode's
// room, their settings, or what a save screen wrote besides the room. It lives through every scene, over every other
// interface, and faces the other way in a right-to-left language.
class SaveNotice : public Component {
 public:
  // A failed save that nothing counts by itself, with the key of what to say.
  static void Tell(std::string_view key);
  static int ToldFailures() { return m_toldFailures; }

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  void Show(const std::string& key);
  // The mark at the start of the line, as the player reads it.
  void FaceTheReader();

  Ref<Object> m_banner, m_text;
  float m_shownSeconds = 6;

  std::vector<int> m_failuresTold;
  std::vector<float> m_authoredX;
  float m_hideAt = 0;

  static inline int m_toldFailures = 0;
  static inline std::string m_toldKey;
};

}  // namespace zorvath
