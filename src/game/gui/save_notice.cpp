#include "game/gui/save_notice.h"

#include "engine/core/time.h"
#include "engine/platform/settings.h"
#include "game/core/game_save.h"
#include "game/core/localization.h"
#include "game/gui/localized_text.h"

namespace zorvath {
namespace {

// What counts the failures of each kind of save, and what the banner says of them: without a key, what was told.
struct Source {
  int (*failures)();
  std::string_view key;
};

const Source SOURCES[] = {
    {[] { return GameSave::FailedSaves(); }, "progress_not_saved"},
    {[] { return Settings::instance().FailedSaves(); }, "settings_not_saved"},
    {[] { return SaveNotice::ToldFailures(); }, {}},
};

}  // namespace

REGISTER_COMPONENT(SaveNotice);

void SaveNotice::Tell(std::string_view key) {
  ++m_toldFailures;
  m_toldKey = key;
}

void SaveNotice::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_banner, m_text, m_shownSeconds); }

void SaveNotice::OnCreate() {
  m_banner->SetActive(false);
  for (const Object* part : m_banner->Children()) m_authoredX.push_back(part->LocalPosition().x);
  for (const Source& source : SOURCES) m_failuresTold.push_back(source.failures());
  Localization::OnChangeLang.Subscribe(*this, [this] { FaceTheReader(); });
}

// In real time, so that a paused game or a slowed play shows it as long. A count that starts again from 0 with the
// progress, at a restart, has nothing new to tell.
void SaveNotice::Update() {
  bool failed = false;
  for (std::size_t i = 0; i < std::size(SOURCES); ++i) {
    const int failures = SOURCES[i].failures();
    if (failures > m_failuresTold[i]) {
      Show(std::string(SOURCES[i].key.empty() ? m_toldKey : SOURCES[i].key));
      failed = true;
    }
    m_failuresTold[i] = failures;
  }
  if (!failed && m_banner->IsActive() && Time::RealNow() >= m_hideAt) m_banner->SetActive(false);
}

void SaveNotice::Show(const std::string& key) {
  m_text->Get<LocalizedText>().SetKey(key);
  FaceTheReader();
  m_hideAt = Time::RealNow() + m_shownSeconds;
  m_banner->SetActive(true);
}

void SaveNotice::FaceTheReader() {
  const float side = IsRightToLeft(Localization::currentLanguage()) ? -1 : 1;
  const std::vector<Object*>& parts = m_banner->Children();
  for (std::size_t i = 0; i < parts.size() && i < m_authoredX.size(); ++i) {
    parts[i]->SetLocalPosition({side * m_authoredX[i], parts[i]->LocalPosition().y});
  }
}

}  // namespace zorvath
