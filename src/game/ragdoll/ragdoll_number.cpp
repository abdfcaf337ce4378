/*
 * Hands the number, as decimal digits, and its drawing order to the WorldText on the same object.
 */
#include "game/ragdoll/ragdoll_number.h"

#include "engine/text/world_text.h"

namespace zorvath {

REGISTER_COMPONENT(RagdollNumber);

void RagdollNumber::UpdateNumber(int number) { Get<WorldText>().SetText(std::to_string(number)); }

void RagdollNumber::UpdateLayer(SortingLayer layer, int order) { Get<WorldText>().SetSorting(layer, order); }

}  // namespace zorvath
