#include "game/fatalities/fatality_manager.h"

#include <bitset>
#include <filesystem>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/picture_loader.h"
#include "game/achievements/hooks.h"
#include "game/core/clear_screen.h"
#include "game/core/game.h"
#include "game/core/game_background.h"
#include "game/core/game_mode.h"
#include "game/core/game_save.h"
#include "game/core/save/game_data.h"
#include "game/fatalities/fatality_achievements.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/grid_element.h"
#include "game/grid/placement_grid.h"
#include "game/grid/weapon_table.h"
#include "game/gui/combo.h"
#include "game/gui/damages_manager.h"
#include "game/gui/gui_manager.h"
#include "game/gui/skins/skin_manager.h"
#include "game/gui/speed_game_gui.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/handmode/hm_base_weapon.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/camera/main_camera.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_damage_checker.h"
#include "game/weapons/environment/gravity/gravity_manager.h"
#include "game/weapons/environment/teleport/teleport_manager.h"

namespace zorvath {
namespace {

// What any play may show besides its weapons and scenes: the doors that close as it begins, the flames and smoke on
// the dummy, the combo's burst, the doors that an empty weapon leaves through and, as it may open at any moment, the
// pause screen.
constexpr std::array<std::string_view, 7> PLAY_PICTURES = {
    "core/background/door.svg", "ragdoll/effects.svg",  "gui/hud/hud.svg",  "grid/hider.svg",
    "gui/pause/door.svg",       "gui/kit/controls.svg", "gui/kit/icons.svg"};

void AddNew(std::vector<std::string>& paths, std::string_view path) {
  if (std::ranges::find(paths, path) == paths.end()) paths.emplace_back(path);
}

using RagdollDamageChecker::DamageType;

// Seconds for a dummy that died in a teleport to come out of it.
constexpr float TELEPORT_DELAY = 0.3f;
constexpr int FIRST_KILL_PLATFORM_ACHIEVEMENT = 30;
// The first kill after the rating prompt was shown is the occasion for the second.
constexpr int RATING_PROMPTS_BEFORE_A_KILL = 1;

// In the order of DamageType.
constexpr std::array CATEGORY_SCENES{CUPCAKEALITY, COLDWEAPONALITY, ELEMENTALITY,
                                     FIREGUNALITY, EXPLOSIONALITY,  FUNALITY};

constexpr std::array LIMBS_AND_HEAD{T_ARM_L_0, T_ARM_L_1, T_ARM_R_0, T_ARM_R_1, T_LEG_L_0,
                                    T_LEG_L_1, T_LEG_R_0, T_LEG_R_1, T_HEAD};
constexpr std::array TRUNK{T_BODY_0, T_BODY_1, T_BODY_2};

void TakeShareOfHealth(std::span<const PartType> parts, float share, WeaponType weaponType) {
  const Ragdoll* ragdoll = Game::TryInstance() ? Game::instance().GetRagdoll() : nullptr;
  if (!ragdoll) return;
  for (const int type : parts) {
    RagdollPart& part = *ragdoll->GetPartByType(type);
    part.TakeDamage(part.GetCurrHealth() * share, weaponType);
  }
}

// During a scene the weapons are hidden, and nothing may bump into them.
void SetWeaponsSolid(bool solid) {
  for (const char* layer : {"weapon", "bullet", "flying_axe"}) Physics::SetLayersCollide("ragdoll", layer, solid);
  Physics::SetLayersCollide("Default", "weapon", solid);
}

void PhysicsLayersFatalityMode() {
  SetWeaponsSolid(false);
  Physics::SetLayersCollide("fatality", "weapon", false);
}

void PhysicsLayersNormalMode() { SetWeaponsSolid(true); }

// These weapons stay as the kill left them, because their scenes go on from there. So does anything that is not placed.
bool KeepsItsPose(const Object& weapon) {
  const auto* element = weapon.TryGet<GridElement>();
  constexpr std::array KEPT{GUN, GRAVITY, SPEAR, M_CENTER_SPEAR};
  return !element || std::ranges::count(KEPT, element->GetWeaponType()) > 0;
}

void StillTheRoom(const Object* weap) {
  PlacementGrid& grid = PlacementGrid::instance();
  grid.AllWeaponsBuildingMode(weap && KeepsItsPose(*weap) ? weap : nullptr);
  grid.AllWeaponsFatalityWaitMode();
  Game::instance().ReduceZeroG();
  // The banner stands beside the dummy, where it would cover the scene.
  Combo::instance().Reset();
  MainCamera::instance().FatalityMode();
  ClearScreen::instance().GetClearCam().FatalityMode();
}

void CountKill(int type, const Object* weap) {
  const GridElement* block = PlacementGrid::instance().GetBlock();
  if (weap && block && weap->Parent() == &block->object()) Achievement35::Progress();
  GameSave::OpenSteamAchievement(FIRST_KILL_PLATFORM_ACHIEVEMENT);
  Achievement129::Progress();
  GameSave::IncFatalityCounter(FatalityManager::Fold(type));
}

// The categories whose every weapon the room holds, as the record counts them. A dummy thrown against the dungeon's
// crate is hurt as by the block, so the crate counts as the block as well.
std::vector<DamageType> CompletableCategories() {
  if (GameMode::GetGameMode() != GameMode::M_SANDBOX) return {};
  std::bitset<TOTAL_WEAPONS> room;
  const auto hold = [&room](int type) {
    if (type >= 0 && type < TOTAL_WEAPONS) room.set(static_cast<std::size_t>(type));
  };
  for (const Ref<GridElement>& weapon : PlacementGrid::instance().GetObjects()) {
    if (!weapon) continue;
    hold(RagdollDamageChecker::CheckEqualsWeapons(weapon->GetWeaponType()));
    if (IsBlock(weapon->GetWeaponType())) hold(BLOCK);
  }
  std::vector<DamageType> categories;
  for (std::size_t category = 0; category < CATEGORY_SCENES.size(); ++category) {
    const auto type = static_cast<DamageType>(category);
    if (std::ranges::all_of(RagdollDamageChecker::WeaponsOf(type), [&room](int weapon) { return room.test(weapon); })) {
      categories.push_back(type);
    }
  }
  return categories;
}

void UnlockModes() {
  if (GameMode::GetInSandbox() || GameMode::IsHandMode()) return;
  if (GameMode::GetGameMode() == GameMode::M_LAB_STORY) GameSave::SetLabDummyDestroyed(true);
  if (GameMode::IsDungeonMode()) GameSave::SetDungeonDummyDestroyed(true);
  GameSave::OpenSandbox();
  GameSave::OpenDesertMode();
}

}  // namespace

REGISTER_COMPONENT(FatalityManager);

int FatalityManager::Fold(int weaponType) {
  switch (weaponType) {
    case SPRING_L:
    case SPRING_R: return SPRING;
    case M_SPRING_L:
    case M_SPRING_R: return M_SPRING;
    case PERIODIC_FIRE: return FIREGUN;
    case PERIODIC_SHOCK: return LIGHTNING;
    case PERIODIC_ACID: return ACID;
    case PERIODIC_ICE: return ICEGUN;
    default: return weaponType;
  }
}

int FatalityManager::currentFatalityType() { return TryInstance() ? instance().m_currFatalityType : UNKNOWN_WEAPON; }

void FatalityManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_file); }

void FatalityManager::OnFieldsChanged() {
  Content& content = Content::instance();
  for (const auto& [id, scene] : content.Load(content.Resolve(m_file, m_file.Text())).Entries()) {
    if (scene) m_scenes.at(Fields::Read<WeaponType>(scene.MakeScalar(id))) = Fields::Read<Template>(scene);
  }
}

void FatalityManager::Create(int type, Object* weap) {
  if (GameMode::IsDesertMode()) return;
  Game::SetState(GameState::pre_fatality);
  m_beginning = Launch(Begin(type, weap, TeleportManager::instance().FetchRagdoll() ? TELEPORT_DELAY : 0));
  if (!GameMode::IsHandMode()) return;
  Achievement322::Complete();
  HM_WeaponCreater::instance().CreateFreeHand();
}

Sequence FatalityManager::Begin(int type, Ref<Object> weap, float delay) {
  GameData& progress = GameSave::gameData();
  if (progress.m_appRatingShown == RATING_PROMPTS_BEFORE_A_KILL) progress.m_showRatingAfterStops = 1;
  GravityManager::instance().ChangeGravity(GravityDirection::DOWN, false);
  co_await Seconds(delay);
  // The player has pressed stop meanwhile.
  if (Game::state() != GameState::pre_fatality) co_return;

  SpeedGameGUI::ResetSpeed();
  GUIManager::instance().HideSpeedGameGUI(false);
  Game::instance().GetRagdoll()->RemoveNotBaseJoints();
  Game::SetState(GameState::fatality);
  m_currFatalityType = type;
  StillTheRoom(weap.get());
  VeilTheRoomsStains();
  CountKill(type, weap.get());

  if (RagdollDamageChecker::IsCurrentDamageTypeRecorded()) {
    CreateScene(CATEGORY_SCENES[static_cast<std::size_t>(RagdollDamageChecker::GetDamageType())], nullptr);
  } else {
    CreateScene(type, weap.get());
    ReportFatalityAchievement(Fold(type));
  }
  GameBackground::instance().UpdateFatalityCounters();
  PhysicsLayersFatalityMode();
  HM_Balloon::EnterFatality();
}

void FatalityManager::CreateScene(int id, Object* weap) {
  m_sceneId = id;
  if (id < 0 || id >= TOTAL_WEAPONS || !m_scenes[Fold(id)]) return;
  m_currFatality = m_scenes[Fold(id)].Instantiate(&object());
  auto& scene = m_currFatality->Get<FatalityScene>();
  scene.Guarded([&] { scene.SetUp(weap); });
}

std::optional<std::string> FatalityManager::SceneFolder(int weaponType) const {
  if (weaponType < 0 || weaponType >= TOTAL_WEAPONS) return std::nullopt;
  const Template& scene = m_scenes[Fold(weaponType)];
  if (!scene) return std::nullopt;
  return std::filesystem::path(scene.Path()).parent_path().string();
}

void FatalityManager::ExpectPictures() {
  // What every scene shows: its stage, its title's rays, the blasts that most of them set off, and the dummy's wounds.
  m_expected = {"core/background/stage.svg", "fatalities/title.svg", "effects/blast.svg", "ragdoll/blood/blood.svg"};
  // The wounds of the skin that the dummy wears, and the log's burns, frost, acid and shocks, which every skin borrows.
  if (const SkinManager* skins = SkinManager::TryInstance()) {
    for (const SkinEnum type : {skins->skinType(), SkinEnum::LogSkin}) {
      if (const Skin* skin = skins->Find(type)) m_expected.push_back(skin->Folder());
    }
  }
  // What the room's weapons show as they fire and hit: every drawing that their files name, with their shots' and
  // effects'.
  m_weaponArt.clear();
  std::vector<int> weapons;
  for (const Ref<GridElement>& weapon : PlacementGrid::instance().GetObjects()) {
    if (!weapon) continue;
    weapons.push_back(weapon->GetWeaponType());
    if (const Template& prefab = WeaponTable::Row(weapons.back()).prefab) {
      for (const std::string& drawing : Content::instance().DrawingsOf(prefab.Path() + ".yaml")) {
        AddNew(m_weaponArt, drawing);
      }
    }
  }
  if (const HM_WeaponCreater* hand = HM_WeaponCreater::TryInstance()) {
    for (const Ref<HM_BaseWeapon>& weapon : hand->weapons()) {
      if (weapon) weapons.push_back(weapon->KillsAs());
    }
  }
  // Every room has walls to be thrown against.
  weapons.push_back(WALLS_WEAPONS);
  for (const DamageType category : CompletableCategories()) {
    weapons.push_back(CATEGORY_SCENES[static_cast<std::size_t>(category)]);
  }
  for (const int weapon : weapons) {
    if (std::optional<std::string> folder = SceneFolder(weapon)) m_expected.push_back(*std::move(folder));
  }
  std::ranges::sort(m_expected);
  m_expected.erase(std::ranges::unique(m_expected).begin(), m_expected.end());
  Expect();
}

void FatalityManager::ExpectSceneOf(int weaponType) {
  // Before the first play nothing is expected yet, and the play will expect what the hand holds.
  if (m_expected.empty()) return;
  std::optional<std::string> folder = SceneFolder(weaponType);
  if (!folder || std::ranges::binary_search(m_expected, *folder)) return;
  m_expected.insert(std::ranges::upper_bound(m_expected, *folder), *std::move(folder));
  Expect();
}

void FatalityManager::Expect() const {
  // The weapons' first, as a play shows them from its first shots on, then the scenes': a scene that shows before its
  // pictures are read reads them all in its first frame, while the rest of the play's come a few at a time.
  std::vector<std::string> paths = m_weaponArt;
  for (const std::string& path : m_expected) AddNew(paths, path);
  for (const std::string_view path : PLAY_PICTURES) AddNew(paths, path);
  PictureLoader::instance().Expect(std::move(paths));
}

// Over the black backdrop the room's stains, the shadows a shock burnt into its wall and its last numbers would float
// in the dark. The numbers go; the marks go on a layer that the scene's cameras leave out, and the stains keep their
// places in their pools, so that the scene's own blood takes from them as it would have.
void FatalityManager::VeilTheRoomsStains() {
  DamagesManager::instance().DestroyAllDamages();
  for (const char* holder : {"blood_holder", "shock_holder"}) {
    for (Object* mark : DecalManager::instance().object().Child(holder).Children()) {
      if (!mark->IsSwitchedOn()) continue;
      m_veiledStains.emplace_back(*mark, mark->GetLayer());
      mark->SetLayer(UNSEEN_IN_SCENES);
    }
  }
}

void FatalityManager::UnveilTheRoomsStains() {
  for (const auto& [stain, layer] : m_veiledStains) {
    if (stain) stain->SetLayer(layer);
  }
  m_veiledStains.clear();
}

void FatalityManager::DestroyCurrFatality() {
  m_beginning.Stop();
  UnveilTheRoomsStains();
  MainCamera::instance().NormalMode();
  if (std::exchange(m_currFatality, nullptr)) UnlockModes();
  // The scene and its loose props are switched off at once, so that no last step of theirs looks for the dummy.
  for (Object* prop : std::vector(object().Children())) {
    prop->SetActive(false);
    prop->Destroy();
  }
  m_currFatalityType = m_sceneId = UNKNOWN_WEAPON;
  Game::instance().SetSpeed(1);
  PhysicsLayersNormalMode();
}

void FatalityManager::AttackRagdoll() {
  TakeShareOfHealth(LIMBS_AND_HEAD, 1, MINE);
  TakeShareOfHealth(TRUNK, 0.99f, MINE);
}

void FatalityManager::DestoryRagdoll() {
  TakeShareOfHealth(LIMBS_AND_HEAD, 1, PERIODIC_FIRE);
  TakeShareOfHealth(TRUNK, 1, PERIODIC_FIRE);
}

void FatalityManager::Update() {
  Ragdoll* ragdoll = Game::instance().GetRagdoll();
  if (ragdoll && m_currFatalityType == FIREGUN) ragdoll->StartBurn();
  if (Input::instance().Pressed(Key::a) && Engine::instance().IsEnabled("developer")) AttackRagdoll();
}

// The player may leave the mode in the middle of a scene.
void FatalityManager::OnDestroy() {
  PhysicsLayersNormalMode();
  m_weaponArt.clear();
  m_expected.clear();
  if (PictureLoader* loader = PictureLoader::TryInstance()) loader->Expect({});
}

}  // namespace zorvath
