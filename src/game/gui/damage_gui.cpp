/*
 * Shows the health of groups of parts, the total damage and the record. Each gauge adds up its own
 * parts and turns the sum into one damage level, which picks the look of its bar and of its figure
 * pieces. The values are read from the dummy again on every refresh, and without a dummy only the
 * record is rewritten.
 */
#include "game/gui/damage_gui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/gui/gui_manager.h"
#include "game/gui/health_gui.h"
#include "game/ragdoll/ragdoll.h"

namespace zorvath {

REGISTER_COMPONENT(DamageStat);
REGISTER_COMPONENT(DamageFigurePiece);
REGISTER_COMPONENT(DamageGUI);

void DamageStat::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_parts, m_pieces, m_barLooks, m_text, m_bar); }

int DamageStat::DamageLevel(float life, float maxLife) {
  // Parts with no health to lose read as intact, and the division below never sees zero.
  if (maxLife <= 0) return 0;
  // Truncation keeps level 3 for a life of 0 or less: of 300, 150 left gives 1.5 and so 1, and 1
  // left gives 2.99 and so 2.
  return std::clamp(static_cast<int>((maxLife - life) * STEPS_COUNT / maxLife), 0, STEPS_COUNT);
}

void DamageStat::Read(const Ragdoll& ragdoll) {
  float life = 0, maxLife = 0;
  for (PartType part : m_parts) {
    const Ragdoll::Health health = ragdoll.HealthOf({part});
    life += health.current;
    maxLife += health.max;
  }
  SetValues(life, maxLife);
}

void DamageStat::SetValues(float life, float maxLife) {
  const int level = DamageLevel(life, maxLife);
  m_text->SetText(Format("{}/{}", static_cast<int>(life), static_cast<int>(maxLife)));
  m_bar->SetFill(InverseLerp(0, maxLife, life));
  // The bar has looks for levels 0 to 2, so level 3 shares the last; the pieces get the full
  // range.
  m_bar->SetImage(m_barLooks[std::min(level, STEPS_COUNT - 1)]);
  for (const auto& piece : m_pieces) piece->Show(level);
}

void DamageFigurePiece::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_looks); }

void DamageFigurePiece::Show(int level) { Get<Image>().SetImage(m_looks.Current().at(level)); }

void DamageGUI::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_currDamage, m_recordDamage, m_tabletBackdrop); }

void DamageGUI::OnActivate() {
  m_tabletBackdrop->SetActive(GUIManager::IsTablet());
  ShowRecord();
}

void DamageGUI::Update() {
  if (Game::state() == GameState::play) UpdateStats();
}

void DamageGUI::InitStats() {
  if (!m_statsInited) UpdateStats();
}

void DamageGUI::UpdateStats() {
  // Set by refreshes during play too, after which InitStats does nothing.
  m_statsInited = true;
  if (const Ragdoll* ragdoll = Game::instance().GetRagdoll()) {
    for (DamageStat* stat : object().GetAllBelow<DamageStat>()) stat->Read(*ragdoll);
    m_currDamage->SetText(std::to_string(static_cast<int>(ragdoll->GetTotalDamage())));
  }
  ShowRecord();
}

void DamageGUI::ShowRecord() {
  m_recordDamage->SetText(std::to_string(GUIManager::instance().GetHealthGUI().GetRecordDamage()));
}

}  // namespace zorvath
