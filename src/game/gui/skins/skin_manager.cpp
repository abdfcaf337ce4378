/*
 * Keeps the current skin type and the list of open skins, and passes the matching Skin to the
 * SkinSwitcher of each figure part. OnCreate gathers the Skin components below this object, and
 * Start loads the open list from GameSave. SetSkin and SetSkinInDoor store the type before they
 * dress a figure, because skin() looks up the stored type.
 */
#include "game/gui/skins/skin_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/text/world_text.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/gui/skins/helmet_manager.h"
#include "game/gui/skins/skin_switcher.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_number.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

constexpr int LOG_SKIN = static_cast<int>(SkinEnum::LogSkin);

}  // namespace

REGISTER_COMPONENT(SkinManager);

void SkinManager::OnCreate() {
  for (Skin* skin : object().GetAllBelow<Skin>()) m_skins.emplace_back(skin);
}

void SkinManager::Start() {
  m_openSkinIndex = GameSave::GetOpenSkins();
  // An empty save opens the log alone, so the list becomes {3}.
  if (m_openSkinIndex.empty()) m_openSkinIndex = {LOG_SKIN};
}

const Skin* SkinManager::Find(SkinEnum type) const {
  const auto found = std::ranges::find(m_skins, type, &Skin::type);
  return found == m_skins.end() ? nullptr : found->get();
}

const Skin& SkinManager::skin() const {
  const Skin* found = Find(m_currentSkinType);
  if (!found) Fail("there is no skin {}", EnumName(m_currentSkinType));
  return *found;
}

bool SkinManager::IsSkinOpen(SkinEnum type) const {
  if (Engine::instance().IsEnabled("skins")) return true;
  return std::ranges::count(m_openSkinIndex, static_cast<int>(type)) > 0;
}

void SkinManager::SetSkin(SkinEnum type) {
  m_currentSkinType = type;
  if (Ragdoll* ragdoll = Game::instance().GetRagdoll()) {
    for (const auto& part : ragdoll->aliveParts()) {
      if (auto* switcher = part->TryGet<SkinSwitcher>()) switcher->SetSkin(skin());
    }
    ragdoll->SetNumberColor(skin().numberColor());
  }
  HelmetManager::instance().SetHelmetShowing();
  // Reached without a ragdoll too. The number is the enum's position, so reordering SkinEnum would
  // change what an existing save means.
  GameSave::SetCurrentSkin(static_cast<int>(type));
}

// Unlike SetSkin, this makes no GameSave call: the current type changes in memory only.
void SkinManager::SetSkinInDoor(SkinEnum type) {
  m_currentSkinType = type;
  Object& door = Object::Named("GameBackground/door");
  for (auto* switcher : door.GetAllBelow<SkinSwitcher>()) switcher->SetSkin(skin());
  for (auto* number : door.GetAllBelow<RagdollNumber>()) number->Get<WorldText>().SetColor(skin().numberColor());
  HelmetManager::instance().SetHelmetShowing();
}

void SkinManager::SetCurrentSkin(bool inDoor) {
  if (inDoor) {
    SetSkinInDoor(m_currentSkinType);
  } else {
    SetSkin(m_currentSkinType);
  }
}

void SkinManager::ResetOpenSkins() {
  // Dresses nothing itself; SetCurrentSkin puts the log on a figure that already stands.
  m_openSkinIndex = {LOG_SKIN};
  m_currentSkinType = SkinEnum::LogSkin;
  GameSave::SetOpenSkins(m_openSkinIndex);
}

}  // namespace zorvath
