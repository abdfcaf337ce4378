/*
 * Places marks on the wall and limits how many stay. Blood, axe streaks and explosion marks come
 * from pools and pass through PlaceDecal, which appends them to a list with the oldest in front;
 * Update fades the surplus from that end. Shock shadows are created under a holder of their own,
 * outside the list and its cap. Whatever empties or hides pooled decals must also bring the list
 * into line.
 */
#include "game/ragdoll/decal_manager.h"

#include "engine/render/sprite.h"
#include "game/core/game.h"
#include "game/core/pool_manager.h"
#include "game/gui/skins/skin_manager.h"
#include "game/ragdoll/blood_decal.h"
#include "game/ragdoll/camera/mask_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

constexpr PoolId DECAL_POOLS[] = {PoolId::axeBloodDecal, PoolId::bloodDecal, PoolId::explosionDecal};
constexpr float PARTICLES_LIFE = 1;

// Each mark lies a little deeper than the last, so that overlapping ones keep their order.
constexpr float FIRST_DEPTH = 1, LAST_DEPTH = 3, DEPTH_STEP = 0.00001f;
// Added to a mark's depth of 1 to 3, this puts shock shadows at about 11 to 13, behind the other
// marks.
constexpr float SHOCK_DECAL_DEPTH = 10;
constexpr float AXE_BLOOD_DEPTH = 0;

Pool& PoolOf(PoolId id) { return PoolManager::instance().GetPool(id); }

bool IsBuilding() { return Game::state() == GameState::build; }

}  // namespace

REGISTER_COMPONENT(DecalManager);

void DecalManager::Declare(Fields& fields) { DECLARE_FIELDS(fields, m_shockDecal, m_boxSplashes, m_shockHolder); }

void DecalManager::Update() {
  // A decal leaves the list as its fade begins, so it is faded once and no longer counts towards
  // the cap. Entries that have become null are just dropped.
  for (; m_decalList.size() > MAX_DECALS; m_decalList.pop_front()) {
    if (m_decalList.front()) m_decalList.front()->BeginFade();
  }
}

void DecalManager::SpawnAllBlood(const RagdollPart* part, Vec2 position, Vec2 aim, float scaleMul, bool spawnDecal,
                                 bool spawnParticles) {
  if (IsBuilding()) return;
  if (spawnDecal) SpawnOnlyBloodDeal(position, AngleOf(aim), scaleMul);
  if (spawnParticles) SpawnBloodParticles(position, AngleOf(aim), part ? part->GetPartType() : 0);
  // The mask's picture of the stains is out of date once a decal is added.
  if (auto* mask = MaskManager::TryInstance()) mask->NeedGenerateMask();
}

void DecalManager::SpawnOnlyBloodDeal(Vec2 position, float angle, float scaleMul) {
  if (IsBuilding()) return;
  // A scaleMul of 0.4, as for a landed drop, gives sizes from 0.16 to 0.4.
  PlaceDecal(PoolOf(PoolId::bloodDecal), position, angle, Vec2(Random::Effects().Range(0.4f, 1) * scaleMul),
             NextDepth());
}

void DecalManager::SpawnBloodParticles(Vec2 position, float angle, int partType) {
  PoolManager& pools = PoolManager::instance();
  pools.Spawn(PoolId::bloodParticles, position, angle, PARTICLES_LIFE);
  if (partType == T_BOX_4 || SkinManager::instance().skinType() == SkinEnum::Robot) {
    pools.Spawn(PoolId::sparkParticles, position, angle, PARTICLES_LIFE);
  }
  // The offset from T_BOX_1 is the index, so the splashes must be in the order of the box types.
  // T_BOX_4 gives sparks instead of a splash.
  if (IsBoxType(partType) && partType != T_BOX_4) {
    m_boxSplashes[partType - T_BOX_1].Instantiate(position, angle, &object());
  }
}

void DecalManager::SpawnAxeBlood(Vec2 position, Vec2 aim, bool clockwise) {
  if (IsBuilding()) return;
  // Negated along x for a counter-clockwise swing, which mirrors the streak.
  const float size = Random::Effects().Range(0.4f, 1);
  // A streak lies at the blade's own depth, in front of every spot.
  PlaceDecal(PoolOf(PoolId::axeBloodDecal), position, AngleOf(aim), {clockwise ? size : -size, size}, AXE_BLOOD_DEPTH);
  SpawnBloodParticles(position, AngleOf(aim) - 90);
}

void DecalManager::SpawnExplotionDecal(Vec2 position, float scale) {
  const auto angle = static_cast<float>(Random::Effects().Int(0, 359));
  PlaceDecal(PoolOf(PoolId::explosionDecal), position, angle, Vec2(Random::Effects().Range(0.8f, 1) * scale),
             NextDepth());
}

void DecalManager::SpawnRagdollShockDecal(const Ragdoll& ragdoll) {
  const float alpha = Random::Effects().Range(0.4f, 0.6f);
  // Taken once, like alpha, so that the shadows of all parts match and read as one figure.
  const float depth = NextDepth() + SHOCK_DECAL_DEPTH;
  for (const auto& part : ragdoll.allPart()) {
    const SpriteImage picture = SkinManager::instance().skin().GetShockDecal(part->GetPartType());
    if (part->isDead() || !picture) continue;

    Object& shadow = m_shockDecal.Instantiate(part->GetPosition(), part->object().Angle(), m_shockHolder.get());
    // The x scale serves both axes; mirroring is copied separately through SetFlipX.
    shadow.SetLocalScale(part->object().LocalScale().x);
    shadow.SetLocalDepth(depth);
    Sprite& sprite = shadow.Get<Sprite>();
    sprite.SetImage(picture);
    sprite.SetFlipX(part->Get<Sprite>().FlipX());
    sprite.SetAlpha(alpha);
  }
}

void DecalManager::PlaceDecal(Pool& pool, Vec2 position, float angle, Vec2 scale, float depth) {
  Object& object = pool.GetObject(position, angle);
  object.SetLocalScale(scale);
  object.SetLocalDepth(depth);
  BloodDecal& decal = object.Get<BloodDecal>();
  // A pooled object may come back from a fade with its alpha near 0, so alpha is set anew at each
  // use, as are scale and depth.
  decal.SetAlpha(Random::Effects().Range(0.5f, 0.7f));
  m_decalList.emplace_back(decal);
}

float DecalManager::NextDepth() {
  // Going from 1 to 3 takes about 200,000 marks. After that the depth starts over, and new marks
  // lie in front of older ones.
  if (m_bloodZPos > LAST_DEPTH) m_bloodZPos = FIRST_DEPTH;
  return std::exchange(m_bloodZPos, m_bloodZPos + DEPTH_STEP);
}

void DecalManager::HideCenterBlood() {
  for (PoolId id : DECAL_POOLS) PoolOf(id).HideCenterDecals();
  ForgetHiddenDecals();
}

void DecalManager::HideAllCenterBlood() {
  for (PoolId id : DECAL_POOLS) PoolOf(id).HideAllDecals();
  ForgetHiddenDecals();
}

// A hidden decal is free in its pool: left in the list, it would be faded in the middle of its next use.
void DecalManager::ForgetHiddenDecals() {
  // The null test must come first, since the second test goes through the reference.
  std::erase_if(m_decalList, [](const auto& decal) { return !decal || !decal->object().IsSwitchedOn(); });
}

void DecalManager::DestroyAllBlood() {
  for (PoolId id : DECAL_POOLS) PoolOf(id).ResetAllPool();
  m_decalList.clear();
  // The shadows belong to no pool, so resetting the pools does not reach them.
  for (Object* shadow : m_shockHolder->Children()) shadow->Destroy();
}

}  // namespace zorvath
