/*
 * Builds the dummy from its child objects and keeps the two lists through which other code reaches
 * its parts. Init must run before the lookups, because it fills the table by type and both lists.
 * The full list keeps dead parts, while SetAsDead takes them out of the live one. Boxes join at
 * the end of both lists and leave through RemoveExternalPart.
 */
#include "game/ragdoll/ragdoll.h"

#include "engine/audio/sound_source.h"
#include "engine/text/world_text.h"
#include "game/core/game_mode.h"
#include "game/core/sound/sound_manager.h"
#include "game/grid/base_weapon.h"
#include "game/gui/skins/skin_switcher.h"
#include "game/ragdoll/ragdoll_achievements.h"
#include "game/ragdoll/ragdoll_number.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

struct PartSpec {
  PartType type;
  const char* path;
  float health;
};

// In the order of allPart(). The healths add up to TOTAL_HEALTH_NORMAL_RAGDOLL.
constexpr PartSpec PARTS[] = {
    {T_HEAD, "head", 1500},          {T_BODY_0, "body/body0", 1600},  {T_BODY_1, "body/body1", 1600},
    {T_BODY_2, "body/body2", 1600},  {T_LEG_L_0, "legL/legL0", 1500}, {T_LEG_L_1, "legL/legL1", 1300},
    {T_LEG_R_0, "legR/legR0", 1500}, {T_LEG_R_1, "legR/legR1", 1300}, {T_ARM_L_0, "armL/armL0", 1300},
    {T_ARM_L_1, "armL/armL1", 800},  {T_ARM_R_0, "armR/armR0", 1300}, {T_ARM_R_1, "armR/armR1", 800},
};

// Brings the total of 16100 to about 50000; the hand mode's 0.5 makes it 8050.
constexpr float SANDBOX_HEALTH_MULTIPLER = 3.1056f;
constexpr float HANDMODE_HEALTH_MULTIPLER = 0.5f;
constexpr auto NUMBER_PATH = "body/body0/number";

float HealthMultiplier() {
  if (GameMode::GetGameMode() == GameMode::M_SANDBOX) return SANDBOX_HEALTH_MULTIPLER;
  return GameMode::IsHandMode() ? HANDMODE_HEALTH_MULTIPLER : 1;
}

}  // namespace

REGISTER_COMPONENT(Ragdoll);

void Ragdoll::Declare(Fields& fields) {
  DECLARE_FIELDS(fields, m_iceSpark, m_webOnWall, m_audioSource, m_idleAudioSource, m_slamAfter, m_slamDamage);
}

// Puts the twelve at the front of the list, where OwnParts looks for them, so boxes may be added
// only afterwards. A second call would append the twelve again.
void Ragdoll::Init() {
  for (const PartSpec& spec : PARTS) {
    RagdollPart& part = Child(spec.path).Get<RagdollPart>();
    part.Init(spec.health * HealthMultiplier(), spec.type);
    m_partsByType[spec.type] = part;
    m_arrPartOfRagdoll.emplace_back(part);
  }
  m_arrNotDeadPartOfRagdoll = m_arrPartOfRagdoll;
  for (int type : HUNG_IN_DOOR) Part(type).FreezAll();
  // m_prevPos starts at zero; without this, the distance from there to the door could count as
  // movement in the first frame.
  SilentUpdateDeltaPos();

  SoundManager::SetRagdollAudioSource(m_audioSource);
  SoundManager::SetRagdollAudioSourceIdle(m_idleAudioSource);
}

void Ragdoll::Update() {
  m_timeSinceShockDecal += Time::Delta();
  TrackMovement();
  CheckRoundEnd();
  UpdateDamageNumber();
  RagdollAchievements::OnFrame(*this);
  UpdateScaling();
}

void Ragdoll::OnDestroy() {
  // A weapon that is stuck to a part, as a mine is, belongs to the room.
  for (const auto& part : m_arrPartOfRagdoll) {
    if (!part) continue;
    // Walks a copy, because SetParent changes the list of children.
    for (Object* child : std::vector(part->object().Children())) {
      if (child->TryGet<BaseWeapon>()) child->SetParent(nullptr);
    }
  }
}

void Ragdoll::SetId(int id) { Child(NUMBER_PATH).Get<RagdollNumber>().UpdateNumber(id); }

void Ragdoll::SetNumberColor(Color color) { Child(NUMBER_PATH).Get<WorldText>().SetColor(color); }

void Ragdoll::HideNumber() { Child(NUMBER_PATH).SetActive(false); }

void Ragdoll::PlayHeadEmotion(int on) { Part(T_HEAD).Get<SkinSwitcher>().NeedSwitchEmotion(on); }

RagdollPart* Ragdoll::GetPartByType(int partType) const {
  // The table ends at type 12, so boxes are searched for among the live parts. Type 0 matches
  // nothing there and gives null.
  if (IsOwnPartType(partType)) return m_partsByType[partType].get();
  for (const auto& part : m_arrNotDeadPartOfRagdoll) {
    if (part->GetPartType() == partType) return part.get();
  }
  return nullptr;
}

Vec2 Ragdoll::GetPos() const { return mainBody().GetPosition(); }

RagdollParts Ragdoll::GetPartsOfRagdoll(bool withBoxes) const {
  RagdollParts parts = m_arrNotDeadPartOfRagdoll;
  if (!withBoxes) std::erase_if(parts, [](const auto& part) { return part->IsBoxPartType(); });
  return parts;
}

RagdollParts Ragdoll::GetPartsOfRagdollRandomOrder() const {
  RagdollParts parts = m_arrNotDeadPartOfRagdoll;
  // A Fisher-Yates shuffle from the back: of 3 parts, slot 2 swaps with one of 0 to 2, then slot 1
  // with 0 or 1.
  for (std::size_t left = parts.size(); left > 1; --left) std::swap(parts[left - 1], parts[Random::Index(left)]);
  return parts;
}

RagdollPart& Ragdoll::GetClosestPart(Vec2 position) const {
  const auto distance = [position](const RagdollPart& part) { return Distance(position, part.GetPosition()); };
  // Starting from the chest gives a result even when no part is alive, and the strict comparison
  // lets the chest keep a tie.
  RagdollPart* closest = &mainBody();
  for (const auto& part : m_arrPartOfRagdoll) {
    if (!part->isDead() && distance(*part) < distance(*closest)) closest = part.get();
  }
  return *closest;
}

Object& Ragdoll::GetOulineObject(int partType) const {
  const RagdollPart* part = GetPartByType(partType);
  // A dead box ends here too, since GetPartByType finds only live ones.
  if (!part) Fail("the dummy has no part of type {}", partType);
  return part->outlineObj();
}

std::vector<Object*> Ragdoll::GetOulineObjects() const {
  std::vector<Object*> outlines;
  for (const auto& part : m_arrNotDeadPartOfRagdoll) outlines.push_back(&part->outlineObj());
  return outlines;
}

void Ragdoll::AddExternalPart(RagdollPart& box) {
  box.SetRagdoll(*this);
  m_arrPartOfRagdoll.emplace_back(box);
  m_arrNotDeadPartOfRagdoll.emplace_back(box);
}

void Ragdoll::RemoveExternalPart(RagdollPart& box) {
  std::erase(m_arrPartOfRagdoll, &box);
  std::erase(m_arrNotDeadPartOfRagdoll, &box);
}

// Shrinks the live list at once, which invalidates iterators of a loop over aliveParts(). The part
// stays in allPart() and, if it is one of the twelve, in the table.
void Ragdoll::SetAsDead(RagdollPart& part) {
  std::erase(m_arrNotDeadPartOfRagdoll, &part);
  if (!part.IsBoxPartType()) SoundManager::PlayTornLimb(1);
}

}  // namespace zorvath
