#pragma once

#include "engine/scene/component.h"

namespace zorvath {

// The serial number on a dummy's chest.
class RagdollNumber : public Component {
 public:
  void UpdateNumber(int number);
  void UpdateLayer(SortingLayer layer, int order);
};

}  // namespace zorvath
