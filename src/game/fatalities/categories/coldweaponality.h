#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace zorvath {

class Collider;

// The plain parts of the blades' scene, for templates that want an arrow, a sword or a blade without its effects.

// An arrow that knows its key from the way it is turned, and whether it has been answered.
class Coldweaponality_arrow : public Component {
 public:
  void Start() override;
  void SetPressed() { m_pressed = true; }
  bool pressed() const { return m_pressed; }
  bool isCorrect() const { return m_isCorrect; }
  void SetCorrect(bool correct) { m_isCorrect = correct; }
  // None for an arrow turned other than straight right, up, left or down.
  std::optional<Key> direction() const { return m_dir; }

 private:
  std::optional<Key> m_dir;
  bool m_pressed = false, m_isCorrect = false;
};

// A sword that breaks the trunk at once when it meets it.
class Coldweaponality_sword : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// A blade that sticks in the first piece of the trunk that it meets, and shows its stain. It pushes nothing, and
// neither bleeds nor sounds.
class Coldweaponality_weapon : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  bool inBody() const { return m_inBody; }

 private:
  Ref<Object> m_blood;
  bool m_inBody = false;
};

}  // namespace zorvath
