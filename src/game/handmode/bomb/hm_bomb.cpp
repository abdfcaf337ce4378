/*
 * Leaves explosives behind from the hand. An attack pays, makes a copy at the held weapon's pose
 * and sets that copy going, while the held one stays. A lobbed copy explodes from its contact
 * callback on touching a live part; a sticky one is armed by a trigger and then counts its fuse in
 * Update. Either way the damage is dealt first, the shared blast is shown next, and the object
 * goes to HM_WeaponCreater last.
 */
#include "game/handmode/bomb/hm_bomb.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/achievements/hand_hooks.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/core/pool_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/handmode/hm_weapon_creater.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "game/weapons/environment/water/swimmer.h"
#include "game/weapons/lab/mine/mine.h"

namespace zorvath {
namespace {

constexpr float BLAST_SCALE = 1.3f;
constexpr float AXE_BONUS = 2;

// Bombs that go off together share one blast, as mines do.
void ShowExplosion(Vec2 position, bool killing) {
  // Only the effect and its sound are skipped here. The callers have dealt their damage by now, so
  // each bomb still hurts when several go off together.
  if (Game::m_timeoutLastMineExplosion <= Mine::TIMEOUT_EXPLOSION / 2) return;
  Game::m_timeoutLastMineExplosion = 0;
  const Ref<Object> blast = PoolManager::instance().SpawnEffect(PoolId::mineCenterExplosion, position, 0);
  blast->SetLocalScale(BLAST_SCALE);
  blast->SetLayerOfSubtree(killing ? "fatality" : "Default");
  SoundManager::PlayMineExplosion();
}

}  // namespace

REGISTER_COMPONENT(HM_Bomb);

void HM_Bomb::Declare(Fields& fields) {
  HM_BaseRangedWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_radius, m_trail, m_hitByAxeSprite);
}

void HM_Bomb::Attack() {
  // A copy in flight has m_inFlight set, so it can't pay for and throw copies of its own.
  if (m_inFlight || !IsCanBeBought()) return;
  Buy();
  Object& copy = HM_WeaponCreater::instance().CreateWeapon(HM_WeaponType::BOMB, true);
  copy.SetPose(Position(), object().Angle());
  auto& thrown = copy.Get<HM_Bomb>();
  // The copy takes the held bomb's target before RealAttack() asks for the throw force.
  thrown.UpdateAim(*m_target, true, false);
  thrown.RealAttack();
  Get<Animator>().Play("throw");
  SoundManager::PlaySoundWeapon(audioSource(), WeaponSoundType::HM_DAGGER_THROW);
}

void HM_Bomb::RealAttack() {
  m_needUpdatePosAndAim = false;
  m_inFlight = true;
  // The hand may reach into a wall.
  object().SetPosition(Game::CENTER_AREA.Clamp(Position()));
  Get<Body>().SetKinematic(false);
  Get<Body>().SetVelocity(GetThrowForce());
  Get<Collider>().SetEnabled(true);
  m_trail->SetActive(true);
  // Subscribed at the throw, so the bomb in the hand reports neither teleports nor water.
  Get<Teleportable>().arrived.Subscribe(*this, [this](const Passage&) { Achievement310::Progress(this); });
  Get<Swimmer>().waterChanged.Subscribe(*this, [this](bool inWater) { SetInWater(inWater); });
}

void HM_Bomb::HitByAxe(bool hit) {
  m_hitByAxe = hit;
  m_hitByAxeSprite->SetActive(hit);
}

void HM_Bomb::SetInWater(bool inWater) {
  // The exchange stores the new state and compares the old one, so a repeated report changes
  // nothing and every AddBomb() is matched by at most one RemoveBomb().
  if (std::exchange(m_inWater, inWater) == inWater) return;
  inWater ? Achievement257::AddBomb() : Achievement257::RemoveBomb();
}

void HM_Bomb::CoolDown() {
  HitByAxe(false);
  m_fromBlackHole = false;
}

void HM_Bomb::OnContactBegin(const Contact& contact) {
  OnContactStay(contact);
  // One bomb can touch several parts; once it is doomed, later contacts no longer set it off.
  if (RagdollPart* part = LivePartOf(contact.other); part && !IsDoomed()) Boom(*part);
}

void HM_Bomb::OnContactStay(const Contact& contact) {
  if (contact.other.object().HasTag("walls")) CoolDown();
}

void HM_Bomb::Boom(RagdollPart& part) {
  Ragdoll& ragdoll = part.GetRagdoll();
  // Cooling comes before the damage is worked out, so a box never takes the axe bonus. With
  // m_damage at 50, a struck bomb deals 100 to a body part but 50 to a box; the impulse stays the
  // same.
  if (part.IsBoxPartType()) {
    CoolDown();
  } else {
    if (ragdoll.m_isOnRocket) Achievement297::Progress();
    if (m_hitByAxe) Achievement250::Progress();
    if (m_fromBlackHole) Achievement275::Progress();
    if (Achievement264::HaveBomb(this)) Achievement265::Bomb();
  }
  const float damage = m_hitByAxe ? m_damage * AXE_BONUS : m_damage;
  Functions::ExplotionDamageAndImpulse(ragdoll, Position(), m_radius, m_damageImpulse, damage, GRANATOMET, &object());
  ShowExplosion(Position(), ragdoll.isDead());
  HM_WeaponCreater::instance().DestoryWeapon(object());
}

void HM_Bomb::OnDestroy() {
  Achievement264::RemoveBomb(this, true);
  // A bomb destroyed under water is taken off the count here; for a dry one this does nothing.
  SetInWater(false);
}

// A charge that is left hanging in the air. It sticks to the first part that touches it, and goes off a second later.
class HM_StickyBomb : public HM_BaseRangedWeapon {
 public:
  void Declare(Fields& fields) override {
    HM_BaseRangedWeapon::Declare(fields);
    DECLARE_FIELDS(fields, m_radius, m_timeToSBoom);
  }

  void OnTriggerEnter(Collider& other) override {
    RagdollPart* part = LivePartOf(other);
    if (!part || !Get<Collider>().IsEnabled()) return;
    // The first live part wins: with the collider off, further touches fail the check above and
    // can't move the charge or restart its fuse.
    Get<Collider>().SetEnabled(false);
    // As a child of the part it moves along with it, so the blast is centred where the part has
    // got to.
    object().SetParent(&part->object());
    Get<Animator>().Play("fuse");
    m_needBoom = true;
  }

  // The fuse counts the frames' time from the touch.
  void Update() override {
    HM_BaseRangedWeapon::Update();
    if (!m_needBoom || IsDoomed()) return;
    m_curTimeToBoom += Time::Delta();
    // With a fuse of 1 and frames of 0.4, the sum runs 0.4, 0.8, 1.2, and the third frame sets it
    // off.
    if (m_curTimeToBoom < m_timeToSBoom) return;
    m_curTimeToBoom = 0;
    m_needBoom = false;
    Boom();
  }

 private:
  // The held one stays in the hand, or in its formation, and a copy is left behind.
  void Attack() override {
    if (m_inFlight || !IsCanBeBought()) return;
    Buy();
    Object& copy = HM_WeaponCreater::instance().CreateWeapon(HM_WeaponType::STICKY_BOMB, true);
    copy.SetPose(Position(), object().Angle());
    copy.Get<HM_StickyBomb>().Place();
  }

  void Place() {
    m_needUpdatePosAndAim = false;
    m_inFlight = true;
    Get<Collider>().SetEnabled(true);
    Get<Animator>().Play("placed");
  }

  // One on a box can outlast the play.
  void Boom() {
    Ragdoll* ragdoll = Game::instance().GetRagdoll();
    // Without a dummy, or while building, the charge just disappears, with no damage or blast.
    if (ragdoll && Game::state() != GameState::build) {
      Functions::ExplotionDamageAndImpulse(*ragdoll, Position(), m_radius, m_damageImpulse, m_damage, MINE, nullptr);
      ShowExplosion(Position(), false);
    }
    HM_WeaponCreater::instance().DestoryWeapon(object());
  }

  float m_radius = 5;
  float m_timeToSBoom = 1, m_curTimeToBoom = 0;
  bool m_needBoom = false;
};

REGISTER_COMPONENT(HM_StickyBomb);

}  // namespace zorvath
