#include "game/gui/save_notice.h"

#include "engine/core/time.h"
#include "game/core/game_save.h"

namespace zorvath {

REGISTER_COMPONENT(SaveNotice);

void SaveNotice::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_banner, m_shownSeconds); }

void SaveNotice::OnCreate() { m_banner->SetActive(false); }

// In real time, so that a paused game or a slowed play shows it as long.
void SaveNotice::Update() {
  if (GameSave::FailedSaves() != m_failuresTold) {
    m_failuresTold = GameSave::FailedSaves();
    m_hideAt = Time::RealNow() + m_shownSeconds;
    m_banner->SetActive(true);
  } else if (m_banner->IsActive() && Time::RealNow() >= m_hideAt) {
    m_banner->SetActive(false);
  }
}

}  // namespace zorvath
