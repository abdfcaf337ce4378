/*
 * Writes the whole shared log into its Text at each update.
 */
#include "game/gui/log_output.h"

#include "engine/ui/text.h"

namespace zorvath {

REGISTER_COMPONENT(LogOutput);

void LogOutput::Update() { Get<Text>().SetText(m_log); }

}  // namespace zorvath
