/*
 * Runs a spinning blade through building, play and its end. FitToPlacement derives the art, the
 * hub and the mirroring in one place, so creation, a new placement and a reversed spin all go
 * through it. In play SawPhysics passes the blade's contacts up to Touch, which filters them for
 * DoAttack; that makes the cut, shows the stains and leaves S_SHOT, so further touches wait until
 * that state returns. HideWeapon hands the blade over to its hinge, and ResetForBuildingMode
 * switches the hinge off again.
 */
#include "game/weapons/lab/saw/saw.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/clip_box.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/achievements/lab_hooks.h"
#include "game/core/sound/weapon_sound.h"
#include "game/grid/grid_element.h"
#include "game/handmode/balloon/hm_balloon.h"
#include "game/ragdoll/decal_manager.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/common/part_sensor.h"

namespace zorvath {
namespace {

constexpr float BLOOD_SCALE = 0.8f, HIT_VOLUME = 0.8f;
// The stand takes its stages by whole shares of the charges spent, and never goes past its last.
constexpr float BASE_STAIN_CAP = 0.99f;

// On the blade, which is a body of its own and so hears the contacts.
class SawPhysics : public Component {
 public:
  void OnContactBegin(const Contact& contact) override { object().GetAbove<Saw>().Touch(contact.other); }
  // A lasting contact counts as well, so a part that rests on the blade is cut again as soon as
  // Touch accepts it.
  void OnContactStay(const Contact& contact) override { OnContactBegin(contact); }
};

}  // namespace

REGISTER_COMPONENT(Saw);
REGISTER_COMPONENT(SawPhysics);

void Saw::Declare(Fields& fields) {
  MovableByPath::Declare(fields);
  DECLARE_FIELDS(fields, m_anim, m_dirrectionArrowAnim, m_handedArt, m_noRotation, m_rotationObj, m_centerArt,
                 m_wallArt, m_centerProgressor, m_wallProgressor, m_baseBlood, m_mask, m_sunkX);
}

// -- Building

void Saw::OnCreate() {
  MovableByPath::OnCreate();
  Get<GridElement>().OnPlacementChanged.Subscribe(*this, [this](Placement) { FitToPlacement(); });
  FitToPlacement();
}

void Saw::ChangeDirrection() {
  m_rotationSpeed = -m_rotationSpeed;
  FitToPlacement();
}

void Saw::FitToPlacement() {
  const bool onSurface = GetPlacement() != PLACEMENT_NONE && GetPlacement() != PLACEMENT_CENTER;
  m_centerArt->SetActive(!onSurface);
  m_wallArt->SetActive(onSurface);
  m_mask->SetEnabled(onSurface);
  m_centerProgressor->SetActive(!onSurface);
  m_wallProgressor->SetActive(onSurface);

  const Vec2 size = Get<GridElement>().Size();
  // The element's origin is its top left corner with y upwards: a 2 by 2 saw in the centre has its
  // hub at {1, -1}, and on a surface only x changes, to m_sunkX.
  const Vec2 hub{onSurface ? m_sunkX : size.x / 2, -size.y / 2};
  rigidbody().object().SetLocalPosition(hub);
  m_wallProgressor->SetLocalPosition(hub);
  // The spin is the room's, so the mirroring on the right wall must not show in the teeth, nor in the arrow.
  const bool mirrored = object().Scale().x < 0;
  // A speed of 300 on the mirrored side gives -1 here, and the parent's own -1 turns the teeth
  // back to the way they look elsewhere.
  const float hand = Sign(m_rotationSpeed) * (mirrored ? -1.f : 1.f);
  for (const Ref<Object>& art : m_handedArt) art->SetLocalScale({hand, 1});
  m_dirrectionArrowAnim->SetBool("clockwise", mirrored ? m_rotationSpeed >= 0 : m_rotationSpeed < 0);
  // Under the ceiling the arrow would point into it.
  m_rotationObj->SetLocalAngle(GetPlacement() == PLACEMENT_CEILING ? 180 : 0);
  // This has to follow the move of the hub, because it copies the blade's position.
  HoldUpright();
}

void Saw::HoldUpright() {
  m_noRotation->SetPosition(rigidbody().Position());
  m_noRotation->SetAngle(0);
}

void Saw::AfterUpdate() {
  MovableByPath::AfterUpdate();
  HoldUpright();
}

// -- Playing

void Saw::ResetForPlayMode() {
  rigidbody().SetAngularVelocity(m_rotationSpeed);
  m_anim->Play("spinning");
  BloodStages::PickVariantOnAll(rigidbody().object());
  MovableByPath::ResetForPlayMode();
}

void Saw::ResetForBuildingMode() {
  rigidbody().Get<HingeJoint>().SetEnabled(false);
  rigidbody().object().SetLayer("weapon");
  MovableByPath::ResetForBuildingMode();
  m_anim->Restart();
  BloodStages::ClearAll(object());
}

void Saw::Touch(Collider& other) {
  if (GetState() != S_SHOT || !HaveAmmo() || !IsAtWork(*this)) return;
  HM_Balloon::PopIfBalloon(other);
  if (RagdollPart* part = LivePartOf(other)) DoAttack(*part);
}

void Saw::DoAttack(RagdollPart& part) {
  Achievement25::Start();
  Achievement26::Start();
  Attack(part, 0);
  if (!HaveAmmo()) {
    // The cut that takes the last charge also ends the saw's travel.
    m_movingByGraph = false;
    Achievement181::Progress();
  }
  DecalManager::instance().SpawnAllBlood(&part, part.GetPosition(), rigidbody().object().Right(), BLOOD_SCALE);
  WeaponSound::PlaySaw(audioSource(), HIT_VOLUME);
  // The attack itself can take the saw out of work, and then S_AIM must not overwrite the state
  // that it left.
  if (!IsAtWork(*this)) return;

  const float spent = 1 - static_cast<float>(m_ammo) / static_cast<float>(m_maxAmmo);
  BloodStages::ShowShareOnAll(rigidbody().object(), spent);
  // With four stages, half the charges spent shows stage 2. All spent gives 0.99 * 4 = 3.96, so
  // stage 3, the last; a full share of 1 would ask for a stage 4 that does not exist.
  if (m_baseBlood) m_baseBlood->Show(static_cast<int>(std::min(spent, BASE_STAIN_CAP) * m_baseBlood->count()));
  m_anim->Play("biting");
  ChangeState(S_AIM);
}

// The motor gives out, and the blade hangs loose on its axle.
void Saw::HideWeapon() {
  // The hinge is on before the body stops being kinematic, so the blade is held from the moment
  // that forces act on it.
  rigidbody().Get<HingeJoint>().SetEnabled(true);
  rigidbody().object().SetLayer("weaponIgnoreWalls");
  rigidbody().SetKinematic(false);
  m_anim->Play("spent");
}

void Saw::OnTravelled(float distance) { Achievement149::Progress(distance); }

}  // namespace zorvath
