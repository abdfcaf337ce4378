/*
 * Runs the idle faces as one endless sequence: a random pause, a random face held for its own
 * time, then emotion 0 again, until a pause ends during a finishing scene.
 */
#include "game/ragdoll/ragdoll_head.h"

#include "game/gui/skins/skin_switcher.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath {

REGISTER_COMPONENT(RagdollHead);

void RagdollHead::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_minPause, m_maxPause, m_holdTimes); }

Sequence RagdollHead::Fidget() {
  while (true) {
    co_await Seconds(Random::Effects().Range(m_minPause, m_maxPause));
    // A finishing scene directs the face itself.
    if (object().GetAbove<Ragdoll>().inFatality()) co_return;
    SetNextIdleId();
    Get<SkinSwitcher>().NeedSwitchEmotion(1);
    // Faces count from 1 and the array from 0, so face 3 is held for m_holdTimes[2].
    co_await Seconds(m_holdTimes[m_animState - 1]);
    Get<SkinSwitcher>().NeedSwitchEmotion(0);
  }
}

}  // namespace zorvath
